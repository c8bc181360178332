// A bar that runs down from the scene's start and ends the game when empty. A continue fills it again.
#pragma once

#include "minigames/frame/MiniGame.h"

namespace zib {

class TimeBar : public Component {
 public:
  TimeBar(MiniGame& game, ProgressBar& slider, Object& timeOut, int timeTotalGame)
      : game(game), slider(slider), timeOut(timeOut), timeTotalGame(timeTotalGame) {}

  // A share of the whole bar; a negative one is a penalty.
  void Add(float share);
  float Value() const { return slider->Value(); }
  // How long that share of the bar lasts at the present level.
  int SecondsIn(float share) const;

  // Each frame takes (√level / 100 + 0.01) / timeTotalGame off the bar.
  int level = 0;
  // The notice shows, and the frame's offer will follow.
  Signal<> timedOut;

 private:
  void OnStart() override;
  Routine TimerStart();
  float Step() const;
  void SetValue(float value);

  MiniGame& game;
  Handle<ProgressBar> slider;
  Handle<Object> timeOut;
  int timeTotalGame;
};

}  // namespace zib
