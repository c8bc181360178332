// Draws lit triangles before the sky, off screen and enlarged, and shrinks that into the window for smooth
// edges.
#pragma once

#include "engine/render/Display.h"
#include "engine/space/Atmosphere.h"

namespace zib {

class Canvas3D {
 public:
  struct Vertex {
    // From the camera, along the world's axes.
    Vec3 position;
    float takesFog;
    glm::vec<4, std::uint8_t> color;
  };
  struct Triangles {
    std::vector<Vertex> solid;
    // Of solid things that reach past the edges of the view, which the renderer must cut.
    std::vector<Vertex> cut;
    // Of solid things on their way in or out, which still hide their own insides.
    std::vector<Vertex> fading;
    // Shadows, glass and glows, which hide nothing.
    std::vector<Vertex> clear;
  };
  struct View {
    Mat4 projection;
    Vec3 eye, forward;
  };

  explicit Canvas3D(const std::filesystem::path& shaders);
  ~Canvas3D();

  // Answers with the number of draw calls.
  int Draw(const Triangles& triangles, const View& view, const Atmosphere& air, const Display& display);

 private:
  void BindTarget(glm::ivec2 newSize);
  void SetAtmosphere(const View& view, const Atmosphere& air, const Rect& screen) const;
  void DrawSky(const Atmosphere& air, const Rect& screen);
  void DrawList(const std::vector<Vertex>& list);
  void Shrink(const Display& display);

  unsigned program = 0;
  unsigned shrinker = 0;
  unsigned vertexArray = 0;
  unsigned buffer = 0;
  unsigned coverArray = 0;
  unsigned coverBuffer = 0;
  unsigned framebuffer = 0;
  unsigned color = 0;
  unsigned depth = 0;
  glm::ivec2 size{0};
  int drawCalls = 0;
};

}  // namespace zib
