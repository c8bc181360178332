// The stick: it grows upright from its pivot, falls flat as a bridge, and swings down when it holds nothing.
#pragma once

#include "minigames/frame/MiniGame.h"

namespace zib {

// Its object is the pivot.
class NinjaStickStickController : public Component {
 public:
  // `cane` is drawn with its tip at the bottom, and is `caneLength` long.
  NinjaStickStickController(const SoundGame& sound, float growth, Image& cane, float caneLength)
      : sound(sound), growth(growth), cane(cane), caneLength(caneLength) {}

  void ToScale();
  void StopScale();
  void Fall();
  void Reset();

  float TipX() const { return GetObject().position.x + length; }

  Signal<> laid;

 private:
  void OnStart() override { Reset(); }
  void OnUpdate() override;
  void SetLength(float newLength);

  const SoundGame& sound;
  float growth;
  Handle<Image> cane;
  float caneLength;
  float length = 0;
  bool isScaling = false;
};

}  // namespace zib
