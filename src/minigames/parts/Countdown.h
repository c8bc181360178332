// The clock of the games that are played against thirty seconds. It starts over by itself at a continue.
#pragma once

#include "minigames/frame/MiniGame.h"

namespace zib {

class Countdown : public Component {
 public:
  static constexpr int fullCount = 30;

  // `firstTick` is the wait from `Begin` to the first second that is taken off.
  Countdown(MiniGame& game, Label& label, Object& timeOut, float firstTick)
      : game(game), label(label), timeOut(timeOut), firstTick(firstTick) {}

  // From the full count, which the label takes up at the first tick.
  void Begin();
  // Only the time-out stops the clock. No button ends one of these games early: the frame's pause holds the
  // count, and its home and restart buttons leave the scene.
  void End() { Cancel("Timer"); }
  // The count has no bounds; at 0 or below, the next tick times the game out.
  void Add(int seconds);
  int Count() const { return timer; }

  // The count stands still, as during a fall, until this is cleared or the count begins again.
  bool isHeld = false;
  // The notice shows, and the frame's offer will follow.
  Signal<> timedOut;

 private:
  void OnCreate() override;
  void Timer();
  void Show();

  MiniGame& game;
  Handle<Label> label;
  Handle<Object> timeOut;
  float firstTick;
  int timer = fullCount;
};

}  // namespace zib
