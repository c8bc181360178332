// The light, the sky and the fog of a 3D scene.
#pragma once

#include "engine/space/Math3D.h"

namespace zib {

struct Atmosphere {
  // Any of the fields below; the others keep their values.
  static Atmosphere Read(const Data& def);

  // Towards the sun. Faces are multiplied by a colour between `shade` and `light`.
  Vec3 sun{-0.5f, 0.8f, -0.35f};
  Color light = Color::Hex(0xffffff);
  Color shade = Color::Hex(0xbab2e6);
  // The sky goes from the one to the other between the two heights of `skySpan`, in the UI's units.
  Color skyLow = Color::Hex(0xe2f6ff);
  Color skyHigh = Color::Hex(0x6cc4ff);
  Vec2 skySpan{-640, 640};
  // Things fade into the sky between these distances ahead of the camera,
  Vec2 fog{1e5f, 2e5f};
  // and on the way down from the first of these heights in the world to the second.
  Vec2 mist{-1e5f, -2e5f};
};

}  // namespace zib
