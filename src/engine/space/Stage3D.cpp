#include "engine/space/Stage3D.h"

#include <array>

#include "engine/Engine.h"
#include "engine/space/Camera3D.h"

namespace zib {
namespace {

// A face is fully lit well before it looks straight at the sun, and goes on darkening round the back.
constexpr float litFrom = 0.8f;
constexpr float darkFrom = -0.45f;
// How much richer a colour gets in the shade, where it would otherwise turn grey.
constexpr float deepening = 0.45f;

glm::vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

// A colour of a model, from 0 to 255, as it is and as it looks in the sun and in the shade.
struct Tones {
  glm::vec4 own, lit, shaded;

  glm::vec4 Of(const Mesh3D::Face& face, float sunshine) const {
    return face.glows ? own : Mix(shaded, lit, sunshine);
  }
};

std::vector<Tones> TonesOf(const Look3D& look, float alpha, const Atmosphere& air) {
  std::vector<Tones> tones;
  tones.reserve(look.colors.size());
  for (const Color bare : look.colors) {
    const Color color = Mix(bare, look.coat, look.coat.a).WithAlpha(bare.a * Clamp01(alpha));
    const glm::vec4 own = Channels(color) * 255.f;
    const Vec3 hue = Vec3{own} / std::max({own.r, own.g, own.b, 1.f});
    tones.push_back({own, own * Channels(air.light),
                     own * Channels(air.shade) * glm::vec4(Mix(Vec3{1}, hue, deepening), 1)});
  }
  return tones;
}

// Which edges of the view a triangle's corners lie beyond, one bit for each: those of all of them, and of
// any.
struct Sides {
  unsigned ofAll = ~0u;
  unsigned ofAny = 0;
};

Sides SidesOf(const std::array<Vec3, 3>& corners, const Mat4& projection) {
  Sides sides;
  for (const Vec3 corner : corners) {
    const glm::vec4 seen = projection * glm::vec4(corner, 1);
    unsigned beyond = 0;
    for (int axis = 0; axis < 3; ++axis) {
      beyond |= (seen[axis] < -seen.w ? 1u : 0u) << (2 * axis);
      beyond |= (seen[axis] > seen.w ? 1u : 0u) << (2 * axis + 1);
    }
    sides.ofAll &= beyond;
    sides.ofAny |= beyond;
  }
  return sides;
}

// How far ahead the nearest of a box lies, once `toWorld` has placed it.
float NearestAhead(const Bounds3D& box, const Mat4& toWorld, Vec3 forward) {
  const Vec3 along = glm::transpose(glm::mat3(toWorld)) * forward;
  return glm::dot(forward, Mapped(toWorld, box.Center())) - glm::dot(glm::abs(along), box.Size() / 2.f);
}

void AddFaces(const Stage3D::Entry& entry, const Mat4& projection, glm::vec4 eye, const Atmosphere& air,
              Canvas3D::Triangles& into) {
  if (glm::determinant(entry.toWorld) == 0) return;
  const Mat4 toLocal = glm::inverse(entry.toWorld);
  const glm::mat3 turnNormal = glm::transpose(glm::mat3(toLocal));
  const glm::vec4 localEye = toLocal * eye;
  const Vec3 sun = Normalized(air.sun);
  const std::vector<Tones> tones = TonesOf(*entry.look, entry.alpha, air);
  const Mat4 toView = projection * entry.toWorld;
  // Most models lie wholly in view, and then none of their triangles need asking.
  const bool isWhole = SightOf(entry.mesh->bounds, toView) == Sight::whole;

  for (const Mesh3D::Face& face : entry.mesh->faces) {
    if (glm::dot(face.normal, Vec3{localEye} - face.corners[0] * localEye.w) <= 0) continue;
    const Sides sides = isWhole ? Sides{.ofAll = 0} : SidesOf(face.corners, toView);
    // Wholly beyond one edge, it cannot be seen.
    if (sides.ofAll != 0) continue;
    const std::array<Vec3, 3> corners = {Mapped(entry.toWorld, face.corners[0]),
                                         Mapped(entry.toWorld, face.corners[1]),
                                         Mapped(entry.toWorld, face.corners[2])};
    const float facing = glm::dot(glm::normalize(turnNormal * face.normal), sun);
    const float sunshine = Clamp01((facing - darkFrom) / (litFrom - darkFrom));
    const glm::vec4 from = tones[face.colors[0]].Of(face, sunshine);
    const glm::vec4 to = tones[face.colors[1]].Of(face, sunshine);
    const bool isClear = entry.look->colors[face.colors[0]].a < 1 || entry.look->colors[face.colors[1]].a < 1;
    auto& list = isClear            ? into.clear
                 : entry.alpha < 1  ? into.fading
                 : sides.ofAny != 0 ? into.cut
                                    : into.solid;
    for (int i = 0; i < 3; ++i) {
      list.push_back({corners[i], entry.look->takesFog ? 1.f : 0.f, Mix(from, to, face.blend[i]) + 0.5f});
    }
  }
}

// A run of entries is worth handing to another thread when it holds this many faces.
constexpr std::size_t facesForAHand = 1500;

std::array<std::vector<Canvas3D::Vertex>*, 4> ListsOf(Canvas3D::Triangles& triangles) {
  return {&triangles.cut, &triangles.solid, &triangles.fading, &triangles.clear};
}

}  // namespace

void Stage3D::OnCreate() {
  Resources& resources = GetEngine().resources;
  canvas = resources.Share<Canvas3D>(
      "shaders", [&] { return std::make_shared<Canvas3D>(resources.Root() / "shaders"); });
}

int Stage3D::Draw(const Camera3D& camera) {
  const Mat4 cameraToWorld = TransformOf(camera).ToWorld();
  const Canvas3D::View view{camera.Projection(), cameraToWorld[3], Normalized(cameraToWorld[2])};
  // Measured from the camera, the corners stay exact however far a game has travelled.
  for (Entry& entry : entries) entry.toWorld[3] -= glm::vec4(view.eye, 0);
  // Left out: what is off the view, and what lies wholly beyond the fog, which would only paint the sky
  // over what is behind it.
  std::erase_if(entries, [&](const Entry& entry) {
    return SightOf(entry.mesh->bounds, view.projection * entry.toWorld) == Sight::none ||
           (entry.look->takesFog &&
            NearestAhead(entry.mesh->bounds, entry.toWorld, view.forward) >= camera.atmosphere.fog.y);
  });
  std::ranges::stable_sort(
      entries, {}, [&](const Entry& entry) { return glm::dot(Vec3{entry.toWorld[3]}, view.forward); });

  const glm::vec4 eye =
      camera.lens.orthographicSize > 0 ? glm::vec4(-view.forward, 0) : glm::vec4(0, 0, 0, 1);
  LightFaces(view.projection, eye, camera.atmosphere);
  entries.clear();
  // Solid things go from near to far, to spare the pixels that they hide; the others must go the other way.
  std::ranges::reverse(triangles.fading);
  std::ranges::reverse(triangles.clear);
  return canvas->Draw(triangles, view, camera.atmosphere, GetEngine().display);
}

// In runs of entries, one for each hand, which then follow each other in the lists as the entries do.
void Stage3D::LightFaces(const Mat4& projection, glm::vec4 eye, const Atmosphere& air) {
  Workers& workers = GetEngine().workers;
  std::size_t faces = 0;
  for (const Entry& entry : entries) faces += entry.mesh->faces.size();
  const int count = std::clamp(static_cast<int>(faces / facesForAHand), 1, workers.Hands());
  runs.resize(count);
  // Run r lights the entries from starts[r] up to starts[r + 1]: about as many faces as each other run.
  std::vector<std::size_t> starts(count + 1, entries.size());
  starts[0] = 0;
  std::size_t passed = 0;
  for (std::size_t i = 0, run = 1; i < entries.size(); ++i) {
    for (; run < runs.size() && passed * runs.size() >= faces * run; ++run) starts[run] = i;
    passed += entries[i].mesh->faces.size();
  }
  workers.Run(count, [&](int run) {
    for (auto* list : ListsOf(runs[run])) list->clear();
    for (std::size_t i = starts[run]; i < starts[run + 1]; ++i)
      AddFaces(entries[i], projection, eye, air, runs[run]);
  });
  const auto lists = ListsOf(triangles);
  for (auto* list : lists) list->clear();
  for (Canvas3D::Triangles& run : runs) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
      lists[i]->insert(lists[i]->end(), ListsOf(run)[i]->begin(), ListsOf(run)[i]->end());
    }
  }
}

}  // namespace zib
