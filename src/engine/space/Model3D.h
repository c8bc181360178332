// Shows a model at its object. Its parts are child objects, for clips and code to move, hide and fade.
#pragma once

#include "engine/space/Stage3D.h"

namespace zib {

class Model3D : public Component {
 public:
  explicit Model3D(std::shared_ptr<const ModelFile> file) : file(std::move(file)), look{this->file->colors} {}

  Transform3D& Part(std::string_view name) const;
  // One of the `colors` of its file.
  void SetColor(std::string_view name, Color color);
  // At rest, in the model's own space.
  const Bounds3D& Bounds() const { return file->bounds; }

  const std::shared_ptr<const ModelFile> file;
  Look3D look;
};

// A new object with a Transform3D and the model `name` of assets/models.
Model3D& AddModel(Object& parent, std::string_view name, const Object3DDef& def = {});

}  // namespace zib
