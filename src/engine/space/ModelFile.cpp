/*
 * Reads a model's description into a tree of parts, each with a mesh of coloured triangles, and
 * shares the result by path. Colours come first, because faces store places in that list; it only
 * grows while shapes are read, so places already handed out stay right. ReadPart then recurses
 * through the parts, ReadShapes sets down the copies of each shape, and ReadFaces builds a shape's
 * triangles or borrows those of another model.
 */
#include "engine/space/ModelFile.h"

#include <fmt/core.h>

namespace zib {
namespace {

using Face = Mesh3D::Face;

constexpr int mostCopies = 100;

Object3DDef ReadPlace(const Data& def) {
  return {.name = def.String("name", ""),
          .at = ReadVec3(def, "at", Vec3{0}),
          .rotation = ReadVec3(def, "rotation", Vec3{0}),
          .scale = ReadVec3(def, "scale", Vec3{1}),
          .hidden = def.Bool("hidden", false)};
}

Mat4 MatrixOf(const Object3DDef& place) { return Placement(place.at, place.rotation, place.scale); }

std::vector<Mat4> CopiesOf(const Data& shape) {
  std::vector copies{MatrixOf(ReadPlace(shape))};
  if (const auto repeat = shape.Find("repeat")) {
    repeat->AllowOnly({"count", "at", "rotation", "scale"});
    // The count includes the first copy, and each step applies to the copy before it, in the
    // part's space. A shape at x 1 with a count of 3 and a step of x 2 stands at 1, 3 and 5; a
    // step that rotates carries the copies round the part's origin.
    for (int more = (*repeat)["count"].Int(1, mostCopies) - 1; more > 0; --more)
      copies.push_back(MatrixOf(ReadPlace(*repeat)) * copies.back());
  }
  if (shape.Bool("mirror", false)) {
    // Walks a snapshot, since the list grows meanwhile. Each copy, repeats included, gets a twin
    // on the other side of the part's x = 0, so 3 become 6.
    for (const Mat4& copy : std::vector(copies)) copies.push_back(MatrixOf({.scale = {-1, 1, 1}}) * copy);
  }
  return copies;
}

Face Placed(Face face, const Mat4& place) {
  auto& [a, b, c] = face.corners;
  for (Vec3& corner : face.corners) corner = Mapped(place, corner);
  // A mirroring placement reverses the order of the corners, which would turn the normal inwards.
  // Swapping two of them turns it back, and their blends must go along to keep each colour at its
  // corner.
  if (glm::determinant(place) < 0) {
    std::swap(b, c);
    std::swap(face.blend[1], face.blend[2]);
  }
  face.normal = Normalized(glm::cross(b - a, c - a));
  return face;
}

}  // namespace

std::shared_ptr<const ModelFile> ModelFile::Load(Resources& resources, std::string_view name) {
  const std::string path = fmt::format("models/{}", name);
  return resources.Share<ModelFile>(
      path, [&] { return std::make_shared<ModelFile>(resources, resources.Read(path)); });
}

ModelFile::ModelFile(const Resources& resources, const Data& file) {
  file.AllowOnly({"colors", "shapes", "parts"});
  ReadColors(file);
  root = ReadPart(resources, file, Mat4{1});
}

// The first to name a colour decides it, so a model recolours those that it borrows.
void ModelFile::ReadColors(const Data& file) {
  for (const Data& color : file.Members("colors")) {
    if (std::ranges::count(colorNames, color.Key())) continue;
    colorNames.push_back(color.Key());
    colors.push_back(color.Rgba());
  }
}

std::size_t ModelFile::ColorOf(const Data& name) {
  const std::size_t index = std::ranges::find(colorNames, name.String()) - colorNames.begin();
  // A name that isn't found gives the list's size, which is just where a new entry lands. A
  // literal colour is stored under its own text, so its next use finds the same entry.
  if (index < colors.size()) return index;
  if (!name.String().starts_with('#')) name.Fail("is not a colour of this model");
  colorNames.push_back(name.String());
  colors.push_back(name.Rgba());
  return index;
}

ModelFile::Part ModelFile::ReadPart(const Resources& resources, const Data& def, const Mat4& parentToModel) {
  Part part{.place = ReadPlace(def), .mesh = {.faces = ReadShapes(resources, def)}};
  // Needed only for the model's bounds: the mesh stays in the part's own space, so that the part
  // can move later.
  const Mat4 toModel = parentToModel * MatrixOf(part.place);
  for (const Face& face : part.mesh.faces) {
    for (const Vec3 corner : face.corners) {
      part.mesh.bounds.Include(corner);
      if (colors[face.colors[0]].a == 1) bounds.Include(Mapped(toModel, corner));
    }
  }
  for (const Data& child : def.Items("parts")) {
    child.AllowOnly({"name", "at", "rotation", "scale", "hidden", "shapes", "parts"});
    part.parts.push_back(ReadPart(resources, child, toModel));
  }
  return part;
}

std::vector<Face> ModelFile::ReadShapes(const Resources& resources, const Data& owner) {
  std::vector<Face> all;
  for (const Data& shape : owner.Items("shapes")) {
    shape.AllowOnly({"box",    "ball", "cylinder", "ring",  "prism",  "sheet", "disc",  "model",
                     "height", "core", "sides",    "bevel", "taper",  "lean",  "rough", "color",
                     "glows",  "at",   "rotation", "scale", "repeat", "mirror"});
    const std::vector<Face> faces = ReadFaces(resources, shape);
    for (const Mat4& copy : CopiesOf(shape)) {
      for (const Face& face : faces) all.push_back(Placed(face, copy));
    }
  }
  return all;
}

std::vector<Face> ModelFile::ReadFaces(const Resources& resources, const Data& shape) {
  if (const auto name = shape.Find("model")) {
    // Takes the borrowed file's top-level shapes, not its parts. They arrive already placed within
    // that model, and ReadShapes then places them again as this shape asks.
    const Data borrowed = resources.Read("models/" + name->String());
    ReadColors(borrowed);
    return ReadShapes(resources, borrowed);
  }
  const auto names = shape["color"].IsArray() ? shape["color"].Items(2) : std::vector(2, shape["color"]);
  const std::array pair{ColorOf(names[0]), ColorOf(names[1])};
  const bool glows = shape.Bool("glows", false);
  std::vector<Face> faces;
  // The normal stays empty here, as Placed works it out from the final corners.
  for (const Facet& facet : BuildPrimitive(shape)) faces.push_back({facet, {}, pair, glows});
  return faces;
}

}  // namespace zib
