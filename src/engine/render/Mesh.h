// A grid cut from a material's canvas, which blend shapes can bend.
#pragma once

#include <array>
#include <optional>

#include "engine/render/Material.h"
#include "engine/resources/Data.h"
#include "engine/scene/Component.h"

namespace zib {

class Mesh : public Component {
 public:
  static constexpr float fullWeight = 100;

  Mesh(const Data& def, std::shared_ptr<Material> material);

  const Material& GetMaterial() const { return *material; }
  int ShapeCount() const { return static_cast<int>(shapes.size()); }
  // Throws std::out_of_range for an unknown shape, a negative one included. The weight is not
  // clamped, so 200 doubles the offsets.
  void SetShapeWeight(int shape, float weight) { shapes.at(shape).weight = weight; }
  float ShapeWeight(int shape) const { return shapes.at(shape).weight; }

 private:
  struct Cell {
    // On the canvas.
    Rect area;
    // Indices into `points`, three for each of the two triangles.
    std::array<int, 6> triangles;
  };
  struct Shape {
    // One per point, in the same order, at full weight.
    std::vector<Vec2> offsets;
    float weight = 0;
  };

  void OnDraw(const DrawContext& context) override;
  void AddShape(const Data& pulls);

  std::shared_ptr<Material> material;
  Vec2 pivot;
  // Cells in a row, by which OnDraw finds where a row starts.
  int columns = 1;
  std::vector<Vec2> points;
  std::vector<Cell> cells;
  std::vector<Shape> shapes;
};

}  // namespace zib
