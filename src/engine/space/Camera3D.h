// Shows the 3D world from its object, looking along +z. The picture takes that object's turn in the drawing.
#pragma once

#include "engine/space/Atmosphere.h"
#include "engine/space/Transform3D.h"

namespace zib {

class Stage3D;

// Measured on the shortest screen; a taller one sees more above and below.
struct Lens {
  // Degrees from the bottom to the top.
  float fieldOfView = 60;
  // Half the height seen, for a camera without perspective; 0 for one with.
  float orthographicSize = 0;
  float nearest = 1;
  float farthest = 500;
};

class Camera3D : public Component {
 public:
  explicit Camera3D(const Lens& lens = {}, const Atmosphere& atmosphere = {})
      : lens(lens), atmosphere(atmosphere) {}

  // Where a point in front of the camera appears, in the UI's units.
  Vec2 ToScreen(Vec3 world) const;
  // The same from (0, 0) to (1, 1) over the shortest screen, so that rules play alike on all.
  Vec2 ToViewport(Vec3 world) const;
  // Whether any of a box of the world may be on the screen.
  bool Sees(const Bounds3D& world) const;

  // From the world, with the camera moved to the origin, to -1..1 over the game's part of the window.
  Mat4 Projection() const;

  Lens lens;
  Atmosphere atmosphere;

 private:
  void OnCreate() override;
  void OnDraw(const DrawContext& context) override;

  Handle<Stage3D> stage;
};

// How much of a box may lie within -1..1 once it is projected: none of it, perhaps a part, or the whole.
enum class Sight { none, part, whole };
Sight SightOf(const Bounds3D& box, const Mat4& projection);

}  // namespace zib
