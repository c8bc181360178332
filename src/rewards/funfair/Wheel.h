// The wheel of fortune: turns it, pays the segment under the pointer, and counts down to the next free spin.
#pragma once

#include "engine/animation/Ease.h"
#include "rewards/ExitPoints.h"
#include "shell/Countdown.h"
#include "wardrobe/Wardrobe.h"

namespace zib {

struct WheelSegment {
  enum class Prize { Diamonds, Coins, PotionEnergy, Stickers, Replay, Nothing };

  explicit WheelSegment(const Data& record);

  std::string name;
  std::string picture;
  Prize prize;
  int amount;
};

class Wheel : public Component {
 public:
  static constexpr int segmentCount = 8;
  static constexpr float segmentAngle = 360.f / segmentCount;

  Wheel(Wardrobe& wardrobe, const Data& tuning);

  void Spin();
  // Pays the experience for the spins made.
  void WheelExit();

  bool IsSpinning() const { return isSpin; }
  bool IsFree() const { return prefs.Int("WheelCount") == 0; }
  std::string TimeLeft() const { return timer.Text(); }
  // Degrees counter-clockwise.
  float Angle() const { return angle; }
  // Clockwise; the first is under the pointer at an angle of 0.
  const std::vector<WheelSegment>& Segments() const { return segments; }

  // A spin has begun or ended, or the countdown has moved.
  Signal<> changed;
  Signal<> turned;
  // The pointer has slipped into the next segment.
  Signal<> ticked;
  Signal<const WheelSegment&> stopped;
  Signal<> exited;

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }
  void OnPause(bool paused) override;

  void Init();
  Routine Turn();
  void TurnTo(float degrees);
  const WheelSegment& UnderPointer() const;
  void Reward(const WheelSegment& segment);
  void Pay(const WheelSegment& segment);
  void SetFree(bool isFree);
  void RunTimer();
  void WheelTimer();

  Wardrobe& wardrobe;
  Pet& pet;
  Preferences& prefs;
  std::vector<WheelSegment> segments;
  const Ease curve;
  const float timeSpin;
  const int leastSteps;
  const int mostSteps;
  const int waitTime;
  ExitPoints points;
  Countdown timer;
  bool isSpin = false;
  float angle = 0;
};

}  // namespace zib
