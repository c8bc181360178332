/*
 * Loops a hand through coming down, pressing, lifting and resting. The whole pose is worked out
 * from `time`, so enabling the object again starts a clean loop.
 */
#include "minigames/parts/GestureHint.h"

#include "engine/animation/Ease.h"
#include "engine/scene/Scene.h"

namespace zib {
namespace {

constexpr float moveTime = 0.2f;
constexpr float restTime = 0.15f;
constexpr float rippleTime = 0.45f;
constexpr Vec2 lifted{16, -30};

float DownTime(Gesture gesture) {
  // In the order of `Gesture`, so a new gesture needs its entry at the same place.
  constexpr std::array seconds{0.12f, 1.2f, 0.5f, 1.8f};
  return seconds.at(static_cast<std::size_t>(gesture));
}

}  // namespace

// On real time, since a game may stand still while it shows its hint.
void GestureHint::OnLateUpdate() {
  const float down = DownTime(gesture);
  time = std::fmod(time + GetScene().RealDeltaTime(), down + 2 * moveTime + restTime);
  const float sincePress = time - moveTime;
  // Is 1 in the air and 0 while pressing. For a hold it falls to 0 at 0.2 s, stays there until 1.4
  // s, and is back at 1 by 1.6 s.
  const float lift = Eased(Ease::InOutSine, Clamp01(std::max(-sincePress, sincePress - down) / moveTime));
  const float progress = Clamp01(sincePress / down);
  // A drag reaches its full travel halfway through the press and is back at the start by its end.
  const Vec2 tip =
      travel * Eased(Ease::InOutSine, gesture == Gesture::Drag ? PingPong(2 * progress, 1) : progress);

  hand->position = tip + lifted * lift;
  hand->scale = Vec2{Mix(0.9f, 1.05f, lift)};
  // A swipe's hand fades as it lifts, which hides its jump back to the start.
  hand->alpha = gesture == Gesture::Swipe ? 1 - lift : 1;

  // Before the press a spread of 1 makes the ripple fully transparent.
  const float spread = sincePress < 0 ? 1 : std::fmod(sincePress / rippleTime, 1.f);
  ripple->position = tip;
  ripple->scale = Vec2{Mix(0.3f, 1.1f, spread)};
  ripple->alpha = (1 - spread * spread) * (1 - lift / 2);
}

}  // namespace zib
