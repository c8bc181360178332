// A low-poly model as its file in assets/models describes it: a tree of parts and the colours they share.
#pragma once

#include "engine/resources/Resources.h"
#include "engine/space/Primitives.h"
#include "engine/space/Transform3D.h"

namespace zib {

struct Mesh3D {
  struct Face : Facet {
    Vec3 normal;
    // Places in the model's list of colours.
    std::array<std::size_t, 2> colors;
    // Keeps its colour in any light.
    bool glows;
  };

  std::vector<Face> faces;
  Bounds3D bounds;
};

class ModelFile {
 public:
  struct Part {
    Object3DDef place;
    Mesh3D mesh;
    std::vector<Part> parts;
  };

  // `name` is the file's path under models/.
  static std::shared_ptr<const ModelFile> Load(Resources& resources, std::string_view name);

  ModelFile(const Resources& resources, const Data& file);

  // Around all its parts at rest, without what is see-through.
  Bounds3D bounds;
  Part root;
  std::vector<std::string> colorNames;
  std::vector<Color> colors;

 private:
  void ReadColors(const Data& file);
  std::size_t ColorOf(const Data& name);
  Part ReadPart(const Resources& resources, const Data& def, const Mat4& parentToModel);
  std::vector<Mesh3D::Face> ReadShapes(const Resources& resources, const Data& owner);
  std::vector<Mesh3D::Face> ReadFaces(const Resources& resources, const Data& shape);
};

}  // namespace zib
