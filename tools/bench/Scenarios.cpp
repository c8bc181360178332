#include "bench/Scenarios.h"

namespace zib {

std::vector<Scenario> Scenarios() {
  return {
      {.name = "living room"},
      {.name = "options", .reach = [](Playtest& game) { game.Wait(2).Tap("top.options"); }},
      {.name = "level-up",
       .reach =
           [](Playtest& game) {
             game.Relaunch(0, {{"BarLevel", 150}}).Wait(2);
           },
       .seconds = 3},
      {.name = "ceremony",
       .reach =
           [](Playtest& game) {
             game.Relaunch(0, {{"Level", 4}, {"LevelProgress", 1}}).Wait(5);
           },
       .seconds = 4.5},
      {.name = "level menu",
       .reach =
           [](Playtest& game) {
             game.Relaunch(0, {{"Level", 18}}).Wait(2).Tap("top.level");
           }},
      {.name = "kitchen",
       .reach =
           [](Playtest& game) { game.Wait(2).Tap("room.kitchen").Wait(1).Drag("food.item", "pet.mouth"); }},
      {.name = "market",
       .reach =
           [](Playtest& game) {
             game.Wait(2).Tap("room.kitchen").Tap("kitchen.market").Tap("market.previous");
           }},
      {.name = "video",
       .reach = [](Playtest& game) { game.Wait(2).GetApp().GetVideos().Show(); },
       .seconds = 4.5},
  };
}

}  // namespace zib
