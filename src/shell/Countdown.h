// A saved count of seconds that runs down while the player is there and while they are away.
#pragma once

#include "shell/Shell.h"

namespace zib {

class Countdown {
 public:
  Countdown(Shell& shell, std::string key) : shell(shell), key(std::move(key)) {}

  void Set(int seconds);
  // Goes on from the saved count, less the time away.
  void Resume(int fullLength);
  // Takes off one second, which is saved only now and then.
  void Tick();
  // Saves the count to the second, so that a pause neither loses nor repeats any.
  void Save() { Set(timer); }

  bool IsOver() const { return timer <= 0; }
  // As 08:59:59.
  std::string Text() const;

 private:
  Shell& shell;
  std::string key;
  int timer = 0;
};

}  // namespace zib
