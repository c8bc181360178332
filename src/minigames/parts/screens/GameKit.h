// The parts that mini-games are put together from, beside those of the UI kit.
#pragma once

#include "minigames/frame/GamePet.h"
#include "minigames/parts/Countdown.h"
#include "minigames/parts/GestureHint.h"
#include "minigames/parts/ScrollingLayer.h"
#include "minigames/parts/TimeBar.h"
#include "minigames/parts/WhenDown.h"

namespace zib {

// "game.area": the whole screen, over the world and under whatever is added to the hud after it.
TouchArea& AddPlayArea(MiniGame& game);

// Both lie under the score, as far down as y = 440 on the shortest screen, and bring their time-out notice.
Countdown& AddCountdown(MiniGame& game, float firstTick = 0);
TimeBar& AddTimeBar(MiniGame& game, int timeTotalGame);
// "Time's up!" across the screen, hidden; it pops in whenever it is shown.
Object& AddTimeOutNotice(MiniGame& game);

// For a pet that would be seen beside itself, once it looks over the game-over panel.
void HideAtGameOver(MiniGame& game, Object& object);

struct GestureHintDef {
  std::string name = "game.hint";
  Gesture gesture = Gesture::Tap;
  // Where the fingertip comes down.
  Vec2 at{0};
  Vec2 travel{0};
  Anchor anchor = Anchor::Center;
  bool hidden = false;
};
GestureHint& AddGestureHint(Object& parent, const GestureHintDef& def);

struct ScrollingLayerDef {
  std::string picture;
  Vec2 at{0};
  // From one copy to the next: along x or along y.
  Vec2 period{720, 0};
  // 1 moves with the ground, and 0 not at all.
  float parallax = 1;
  float speed = 0;
};
// Enough copies to fill the screen; `parent` should stand still.
ScrollingLayer& AddScrollingLayer(Object& parent, const ScrollingLayerDef& def);

}  // namespace zib
