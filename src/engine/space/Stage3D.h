// Collects the meshes that a frame shows, and lights those that the camera sees into a few lists of
// triangles.
#pragma once

#include "engine/space/Canvas3D.h"
#include "engine/space/ModelFile.h"

namespace zib {

class Camera3D;

struct Look3D {
  std::vector<Color> colors;
  // Covers every colour as far as its alpha says, as soot or frost would.
  Color coat{1, 1, 1, 0};
  // Not for the sun and the clouds, which are part of the sky.
  bool takesFog = true;
};

// Ask the scene for it: `scene.Shared<Stage3D>()`.
class Stage3D : public Component {
 public:
  // What it points to must last until the frame is drawn.
  struct Entry {
    const Mesh3D* mesh;
    const Look3D* look;
    Mat4 toWorld;
    float alpha = 1;
  };

  void Add(const Entry& entry) { entries.push_back(entry); }
  // Answers with the number of draw calls.
  int Draw(const Camera3D& camera);

 private:
  void OnCreate() override;
  void OnUpdate() override { entries.clear(); }
  void LightFaces(const Mat4& projection, glm::vec4 eye, const Atmosphere& air);

  std::vector<Entry> entries;
  Canvas3D::Triangles triangles;
  // What each thread lit, to be joined into `triangles`.
  std::vector<Canvas3D::Triangles> runs;
  std::shared_ptr<Canvas3D> canvas;
};

}  // namespace zib
