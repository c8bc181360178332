/*
 * Turns a shape's description into triangles. For a solid, one function lays out the hoops, then
 * Solid distorts them, skins the gaps between neighbours, caps open ends and blends the colours by
 * height. Sheets and discs are flat, face upwards only and skip the distortion. Skin pairs points
 * by index, so the hoops of a solid need equal counts, and their direction is what makes the
 * triangles face outwards.
 */
#include "engine/space/Primitives.h"

namespace zib {
namespace {

// Every solid is a skin over a stack of hoops, each with as many points, which run from +x towards +z.
using Hoop = std::vector<Vec3>;
using Hoops = std::vector<Hoop>;

constexpr int mostSides = 48;

int Sides(const Data& shape, int fallback) {
  return shape.Find("sides") ? shape["sides"].Int(3, mostSides) : fallback;
}

// `width` and `height` are shares of half the size, so 1 reaches the outside and a width of 0
// shrinks the hoop to a point. The half step centres a flat side on +x, which gives four sides a
// box's orientation.
Hoop Oval(Vec3 size, float width, float height, int sides) {
  Hoop hoop;
  for (int i = 0; i < sides; ++i) {
    const Vec2 around = Direction(360 * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides)) * width;
    hoop.push_back(Vec3{around.x, height, around.y} * size / 2.f);
  }
  return hoop;
}

Hoop Oblong(Vec2 half, float y, float cut) {
  Hoop hoop;
  for (const Vec2 sign : {Vec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
    // Each corner yields two points, and which of them comes first alternates to keep the hoop
    // running one way. With a half of (2, 1) and a cut of 0.2, the first corner gives (2, 0.8) and
    // (1.8, 1). A cut of 0 puts both in one place but keeps the count at eight.
    const Vec2 first = sign.x == sign.y ? Vec2{0, cut} : Vec2{cut, 0};
    for (const Vec2 corner : {half - first, half - (cut - first)})
      hoop.emplace_back(corner.x * sign.x, y, corner.y * sign.y);
  }
  return hoop;
}

Hoops Box(Vec3 size, float bevel) {
  const Vec2 half{size.x / 2, size.z / 2};
  const float top = size.y / 2;
  return {Oblong(half - bevel, -top, 0), Oblong(half, bevel - top, bevel), Oblong(half, top - bevel, bevel),
          Oblong(half - bevel, top, 0)};
}

Hoops Ball(Vec3 size, int sides) {
  Hoops hoops;
  const int rows = sides * 2 / 3;
  for (int row = 0; row <= rows; ++row) {
    const Vec2 rise = Direction(180.f * static_cast<float>(row) / static_cast<float>(rows) - 90);
    // The poles get a width of exactly 0, which the rounded cosine might miss, so that their
    // points coincide.
    hoops.push_back(Oval(size, row % rows == 0 ? 0 : rise.x, rise.y, sides));
  }
  return hoops;
}

Hoops Cylinder(Vec3 size, float bevel, int sides) {
  const float cap = 1 - 2 * bevel / size.x;
  const float wall = 1 - 2 * bevel / size.y;
  return {Oval(size, cap, -1, sides), Oval(size, 1, -wall, sides), Oval(size, 1, wall, sides),
          Oval(size, cap, 1, sides)};
}

// Its tube is as thick as the ring is high.
Hoops Ring(Vec3 size, int sides) {
  constexpr int tubeSides = 6;
  Hoops hoops;
  for (int i = 0; i <= tubeSides; ++i) {
    // The remainder makes the last hoop exactly the first, by which Solid knows that the tube is
    // closed. For a ring 4 across and 1 high, widths run from 1 outside to 0.5 inside: radii of 2
    // and 1, a tube 1 thick.
    const Vec2 around = Direction(360.f * static_cast<float>(i % tubeSides) / tubeSides);
    hoops.push_back(Oval(size, 1 + (around.x - 1) * size.y / size.x, around.y, sides));
  }
  return hoops;
}

Hoops Prism(const Data& outline, float height) {
  Hoops hoops(2);
  float area = 0;
  for (const Data& point : outline.Items()) {
    hoops[0].emplace_back(point.Pair().x, -height / 2, point.Pair().y);
    hoops[1].emplace_back(point.Pair().x, height / 2, point.Pair().y);
  }
  const std::size_t count = hoops[0].size();
  if (count < 3) outline.Fail("must have three points or more");
  // Sums twice the signed area, positive when the outline runs from +x towards +z. An outline
  // drawn the other way is reversed in both hoops alike, so their points stay paired.
  for (std::size_t i = 0; i < count; ++i) area += glm::cross(hoops[0][(i + 1) % count], hoops[0][i]).y;
  if (area < 0) std::ranges::for_each(hoops, std::ranges::reverse);
  return hoops;
}

// Narrows and leans the solid towards its top, and dents it in the same way on every load.
void Distort(Hoops& hoops, const Data& shape, float height) {
  const Vec2 taper = shape.Pair("taper", Vec2{1});
  const Vec2 lean = shape.Pair("lean", Vec2{0});
  const float rough = shape.Float("rough", 0);
  for (Hoop& hoop : hoops) {
    for (Vec3& point : hoop) {
      // Runs from 0 at the bottom to 1 at the top. With a taper of 0.5 and a lean of 1 along x, a
      // point at x 1 goes to 1.5 at the top and to 1.25 halfway up.
      const float up = height > 0 ? point.y / height + 0.5f : 1;
      point = point * Mix(Vec3{1}, Vec3{taper.x, 1, taper.y}, up) + Vec3{lean.x, 0, lean.y} * up;
      // Seeded by the point's position, so points that coincide move together. Otherwise doubled
      // corners would tear open, and a ring's first and last hoops would no longer match.
      Random dent(RoundToInt(glm::dot(point, Vec3{127, 311, 743})));
      point += InsideUnitSphere(dent) * rough;
    }
  }
}

void AddFacet(std::vector<Facet>& facets, Vec3 a, Vec3 b, Vec3 c) {
  constexpr float leastArea = 1e-7f;
  // Drops triangles without area, which have no normal. They come up routinely: at a ball's poles,
  // at doubled corners, where a bevel is 0 and at the ends of a convex fan.
  if (glm::length(glm::cross(b - a, c - a)) > leastArea) facets.push_back({{a, b, c}});
}

// A hoop with a dent, such as a star, needs a fan from its middle.
void AddCap(std::vector<Facet>& facets, Hoop hoop, bool isTop, bool isConvex) {
  // In its own order a hoop's fan faces down, as a bottom needs; a top has to be turned over.
  if (isTop) std::ranges::reverse(hoop);
  Vec3 middle{0};
  for (const Vec3 point : hoop) middle += point / static_cast<float>(hoop.size());
  for (std::size_t i = 0; i < hoop.size(); ++i)
    AddFacet(facets, isConvex ? hoop[0] : middle, hoop[i], hoop[(i + 1) % hoop.size()]);
}

std::vector<Facet> Skin(const Hoops& hoops) {
  std::vector<Facet> facets;
  for (std::size_t row = 0; row + 1 < hoops.size(); ++row) {
    const Hoop &low = hoops[row], &high = hoops[row + 1];
    for (std::size_t i = 0; i < low.size(); ++i) {
      const std::size_t next = (i + 1) % low.size();
      AddFacet(facets, low[i], high[i], high[next]);
      AddFacet(facets, low[i], high[next], low[next]);
    }
  }
  return facets;
}

template <typename Blend>
std::vector<Facet> Blended(std::vector<Facet> facets, Blend blendAt) {
  for (Facet& facet : facets) {
    for (int i = 0; i < 3; ++i) facet.blend[i] = Clamp01(blendAt(facet.corners[i]));
  }
  return facets;
}

std::vector<Facet> Solid(Hoops hoops, const Data& shape, float height) {
  Distort(hoops, shape, height);
  std::vector<Facet> facets = Skin(hoops);
  if (hoops.front() != hoops.back()) {
    AddCap(facets, hoops.front(), false, !shape.Find("prism"));
    AddCap(facets, hoops.back(), true, !shape.Find("prism"));
  }
  // Measured after the distortion, so a dent shifts the colour a little, and Blended clamps what
  // sticks out.
  return Blended(facets, [&](Vec3 point) { return point.y / height + 0.5f; });
}

std::vector<Facet> Sheet(Vec2 size) {
  std::vector<Facet> facets;
  AddCap(facets, Oblong(size / 2.f, 0, 0), true, true);
  return Blended(facets, [&](Vec3 point) { return point.z / size.y + 0.5f; });
}

std::vector<Facet> Disc(Vec2 across, float core, int sides) {
  const Vec3 size{across.x, 1, across.y};
  // The rim comes first and the core's edge second, which makes the skin face up. A core of 1
  // leaves no skin, only the cap; a core of 0 leaves no cap.
  const Hoops hoops{Oval(size, 1, 0, sides), Oval(size, core, 0, sides)};
  std::vector<Facet> facets = Skin(hoops);
  AddCap(facets, hoops.back(), true, true);
  // Goes from 0 at the rim to 1 at the core's edge, and clamping keeps it at 1 further in. A core
  // of 1 would divide by 0, so it takes the second colour throughout.
  return Blended(facets,
                 [&](Vec3 point) { return core < 1 ? (1 - 2 * glm::length(point / size)) / (1 - core) : 1; });
}

}  // namespace

std::vector<Facet> BuildPrimitive(const Data& shape) {
  const float bevel = shape.Float("bevel", 0);
  const auto solid = [&](std::string_view kind, auto hoopsOf, auto... details) {
    const Vec3 size = ReadVec3(shape[kind]);
    // The hoops and the blend divide by these sizes.
    if (std::min({size.x, size.y, size.z}) <= 0) shape[kind].Fail("must be above 0 in every direction");
    return Solid(hoopsOf(size, details...), shape, size.y);
  };
  // The first kind found in this order decides, even if the shape names several.
  if (shape.Find("box")) return solid("box", Box, bevel);
  if (shape.Find("ball")) return solid("ball", Ball, Sides(shape, 8));
  if (shape.Find("cylinder")) return solid("cylinder", Cylinder, bevel, Sides(shape, 8));
  if (shape.Find("ring")) return solid("ring", Ring, Sides(shape, 12));
  if (const auto outline = shape.Find("prism"))
    return Solid(Prism(*outline, shape["height"].Positive()), shape, shape["height"].Float());
  if (const auto size = shape.Find("sheet")) return Sheet(size->Pair());
  if (const auto size = shape.Find("disc"))
    return Disc(size->Pair(), shape.Float("core", 1), Sides(shape, 10));
  shape.Fail("must be a box, ball, cylinder, ring, prism, sheet, disc or model");
}

}  // namespace zib
