// The scenes and screens that the benchmark measures, and the touches that lead to each.
#pragma once

#include "playtest/Playtest.h"

namespace zib {

struct Scenario {
  std::string_view name;
  // Written into the save of a player past the first run, before the launch that is measured.
  Playtest::Keys keys;
  // The reach launches the game again with keys of its own, so a long session leaves this screen out.
  bool relaunches = false;
  std::function<void(Playtest&)> reach = [](Playtest&) {};
  double seconds = 5;
  // How often the item card's arrow is tapped afterwards, to find the slowest step.
  int browseSteps = 0;
  // Then leads through catalogues, calling `step` for each browse step, and back to where it began, where
  // the texture memory should be what it was.
  std::function<void(Playtest&, const std::function<void()>& step)> browseAll;
  // A mini-game's scene: entering it from the home scene and leaving it again are timed too.
  std::string game;
  // The touches, after the reach, that open the screen: they are timed until its first frame is drawn.
  std::function<void(Playtest&)> opening;
};

std::vector<Scenario> Scenarios();

}  // namespace zib
