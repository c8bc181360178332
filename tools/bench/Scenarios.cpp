#include "bench/Scenarios.h"

namespace zib {

std::vector<Scenario> Scenarios() {
  return {
      {.name = "living room"},
      {.name = "options", .reach = [](Playtest& game) { game.Wait(2).Tap("top.options"); }},
      {.name = "video",
       .reach = [](Playtest& game) { game.Wait(2).GetApp().GetVideos().Show(); },
       .seconds = 4.5},
  };
}

}  // namespace zib
