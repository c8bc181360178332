/*
 * Turns a loaded model file into a tree of objects. AddModel makes the root object and its model,
 * then BuildPart walks the file's parts, giving each a child object and, where it has faces, a
 * view that hands its mesh to the stage. The views of a model share its one look, so a changed
 * colour shows on all its parts at their next draw.
 */
#include "engine/space/Model3D.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/FatalError.h"

namespace zib {
namespace {

class PartView : public Component {
 public:
  PartView(Model3D& model, const Mesh3D& mesh, const Transform3D& transform)
      : model(model), mesh(mesh), transform(transform), stage(model.GetScene().Shared<Stage3D>()) {}

 private:
  void OnDraw(const DrawContext& context) override {
    // The mesh lies in the file that the model holds and the look in the model itself, so nothing
    // is added once the handle is empty.
    if (model) stage.Add({&mesh, &model->look, transform.ToWorld(), context.alpha});
  }

  Handle<Model3D> model;
  const Mesh3D& mesh;
  const Transform3D& transform;
  Stage3D& stage;
};

void BuildPart(Model3D& model, const ModelFile::Part& part, Transform3D& transform) {
  Object& object = transform.GetObject();
  if (!part.mesh.faces.empty()) object.Add<PartView>(model, part.mesh, transform);
  for (const ModelFile::Part& child : part.parts) BuildPart(model, child, AddObject3D(object, child.place));
}

}  // namespace

Transform3D& Model3D::Part(std::string_view name) const {
  const Object* part = GetObject().Find(name);
  if (!part) throw FatalError(fmt::format("a model has no part \"{}\"", name));
  return TransformOf(*part);
}

void Model3D::SetColor(std::string_view name, Color color) {
  const auto found = std::ranges::find(file->colorNames, name);
  if (found == file->colorNames.end()) throw FatalError(fmt::format("a model has no colour \"{}\"", name));
  // The file fills names and colours in step, so a name's place is also its colour's. The look has
  // its own copy, which leaves other models of the same file as they are.
  look.colors[found - file->colorNames.begin()] = color;
}

Model3D& AddModel(Object& parent, std::string_view name, const Object3DDef& def) {
  Transform3D& transform = AddObject3D(parent, def);
  auto& model = transform.GetObject().Add<Model3D>(ModelFile::Load(transform.GetEngine().resources, name));
  BuildPart(model, model.file->root, transform);
  return model;
}

}  // namespace zib
