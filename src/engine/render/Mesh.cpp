/*
 * Lays a grid of points over a region of a material's canvas, bends it by weighted shapes and
 * hands the triangles to the renderer. The constructor makes points and cells first and then the
 * shapes, whose offsets match the points by index. Points are kept relative to the pivot with y
 * up, so adding the pivot gives the canvas position by which the picture is sampled. Drawing bends
 * a copy, so the points stay at rest from frame to frame.
 */
#include "engine/render/Mesh.h"

namespace zib {
namespace {

constexpr Vec2 flipY{1, -1};
constexpr int mostCells = 32;

}  // namespace

Mesh::Mesh(const Data& def, std::shared_ptr<Material> material)
    : material(std::move(material)), pivot(def["pivot"].Pair() * flipY) {
  def.AllowOnly({"region", "pivot", "grid", "shapes"});
  const auto region = def["region"].Items(4);
  const Vec2 corner{region[0].Float(), region[1].Float()};
  const Vec2 extent{region[2].Positive(), region[3].Positive()};
  glm::ivec2 count{1};
  if (const auto grid = def.Find("grid")) {
    count = {grid->Items(2)[0].Int(1, mostCells), grid->Items(2)[1].Int(1, mostCells)};
  }

  for (int y = 0; y <= count.y; ++y) {
    for (int x = 0; x <= count.x; ++x) {
      const int here = static_cast<int>(points.size());
      // A row holds count.x + 1 points. In a grid of 2 by 1, point 4 has point 1 above it, and its
      // cell is split into 0, 1, 4 and 0, 4, 3.
      const int above = here - count.x - 1;
      points.push_back((corner + extent * Vec2(x, y) / Vec2(count)) * flipY - pivot);
      if (x == 0 || y == 0) continue;
      cells.push_back({.area = {points[here - 1] + pivot, points[above] + pivot},
                       .triangles = {above - 1, above, here, above - 1, here, here - 1}});
    }
  }
  for (const Data& pulls : def.Items("shapes")) AddShape(pulls);
  columns = count.x;
}

void Mesh::AddShape(const Data& pulls) {
  Shape& shape = shapes.emplace_back(std::vector(points.size(), Vec2{0}));
  for (const Data& pull : pulls.Items()) {
    pull.AllowOnly({"at", "radius", "scale", "move"});
    // Measured like the points, from the pivot with y up, while region and pivot are read with y
    // down.
    const Vec2 center = pull["at"].Pair();
    const Vec2 radius = pull["radius"].Pair();
    if (radius.x <= 0 || radius.y <= 0) pull["radius"].Fail("must be above 0");
    const Vec2 growth = pull.Pair("scale", Vec2{1}) - 1.f;
    const Vec2 move = pull.Pair("move", Vec2{0});
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 fromCenter = points[i] - center;
      // Fades from 1 at the centre through 0.5 at half the radius to 0 at its edge and beyond.
      // OnDraw takes a zero offset as unbent.
      const float strength = (1 + std::cos(pi * Clamp01(Length(fromCenter / radius)))) / 2;
      shape.offsets[i] += (fromCenter * growth + move) * strength;
    }
  }
}

void Mesh::OnDraw(const DrawContext& context) {
  const Picture* picture = material->Flattened(context.renderer);
  if (!picture) return;
  std::vector<Vec2> bent = points;
  std::vector<bool> isMoved(points.size(), false);
  for (const Shape& shape : shapes) {
    if (shape.weight == 0) continue;
    for (std::size_t i = 0; i < points.size(); ++i) {
      bent[i] += shape.offsets[i] * (shape.weight / fullWeight);
      isMoved[i] = isMoved[i] || shape.offsets[i] != Vec2{0};
    }
  }
  std::vector<Corner> corners;
  corners.reserve(cells.size() * cells.front().triangles.size());
  const auto addQuad = [&](const Rect& drawn) {
    const auto corner = [&](Vec2 point) { return Corner{point - pivot, picture->UvAt(point)}; };
    const Corner low = corner(drawn.min), high = corner(drawn.max);
    const Corner right = corner({drawn.max.x, drawn.min.y}), left = corner({drawn.min.x, drawn.max.y});
    corners.insert(corners.end(), {left, high, right, left, right, low});
  };
  // A run of cells in a row that no shape bends is one flat quad.
  std::optional<Rect> run;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const Cell& cell = cells[c];
    const bool isFlat = std::ranges::none_of(cell.triangles, [&](int i) { return isMoved[i]; });
    // Most drawings fill only a part of their canvas.
    const bool isShown = cell.area.Overlaps(picture->bounds);
    // Must come before the skip below, or a run would bridge a hidden cell. A run also ends with
    // its row, since one rectangle cannot span the end of one row and the start of the next.
    if (run && (!isShown || !isFlat || c % columns == 0)) {
      addQuad(*run);
      run.reset();
    }
    if (!isShown) continue;
    if (isFlat) {
      run = run ? Rect{run->min, cell.area.max} : cell.area;
      continue;
    }
    // Only the position bends; the picture is still sampled at the point's place at rest, so it
    // stretches along.
    for (const int i : cell.triangles) corners.push_back({bent[i], picture->UvAt(points[i] + pivot)});
  }
  if (run) addQuad(*run);
  if (corners.empty()) return;
  context.renderer.AddTriangles(context, *picture->texture, corners, {material->color});
}

}  // namespace zib
