#include "bench/Soak.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "bench/Scenarios.h"
#include "engine/core/FatalError.h"
#include "playtest/WayHome.h"

namespace zib {
namespace {

// The first round fills the caches; after it, a round may end with this much more resident memory than it.
constexpr double growthBudgetMb = 8;
constexpr int homeTries = 40;
constexpr int triesPerWay = 4;

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Back to the living room by touch, the likeliest way out first.
void GoHome(Playtest& game) {
  std::map<std::string, int, std::less<>> tried;
  for (int tries = 0; tries < homeTries; ++tries) {
    if (IsInLivingRoom(game)) return;
    const std::vector<Playtest::Control> controls = game.Controls();
    const Playtest::Control* chosen = nullptr;
    for (const char* way : waysOut) {
      for (const Playtest::Control& control : controls) {
        if (!chosen && control.name.ends_with(way) && tried[control.name] < triesPerWay) chosen = &control;
      }
    }
    if (!chosen) {
      game.Wait(1);
      continue;
    }
    ++tried[chosen->name];
    game.Tap(chosen->name).Wait(0.6);
  }
  throw FatalError(
      fmt::format("no way back to the living room from {}", game.GetEngine().CurrentScene().Name()));
}

// Each screen that needs no keys of its own, reached, shown and left again. Answers those that could not be
// reached from where the last one left the player.
std::string PlayRound(Playtest& game) {
  std::string missed;
  for (const Scenario& scenario : Scenarios()) {
    if (!scenario.keys.empty() || scenario.relaunches) continue;
    try {
      if (!scenario.game.empty()) game.Load(scenario.game);
      scenario.reach(game);
      game.Render(scenario.seconds);
      const auto step = [&] { game.Tap("item.next"); };
      for (int k = 0; k < scenario.browseSteps; ++k) step();
      if (scenario.browseAll) scenario.browseAll(game, step);
    } catch (const PlaytestError& error) {
      missed += fmt::format("  {} ({})", scenario.name, error.what());
    }
    // Some screens are reached with the videos off; and what went to the platform is the driver's to keep.
    game.outside.hasVideos = true;
    game.Events();
    try {
      GoHome(game);
    } catch (const FatalError& error) {
      throw FatalError(fmt::format("after {}, {}", scenario.name, error.what()));
    }
  }
  return missed;
}

}  // namespace

bool Soak(glm::ivec2 size, double minutes) {
  const PlaytestDef def{.save = std::filesystem::temp_directory_path() / fmt::format("zib-soak-{}", getpid()),
                        .size = size};
  if (!std::filesystem::create_directory(def.save))
    throw FatalError(fmt::format("{} is in the way", def.save.string()));
  Playtest(def).Relaunch(0, PastFirstRun());
  Playtest game(def);
  const auto start = game.outside.now;
  const auto played = [&] { return std::chrono::duration<double>(game.outside.now - start).count() / 60; };
  fmt::print("{:>6}{:>14}{:>14}{:>11}{:>10}  {}\n", "round", "game minutes", "resident MB", "textures",
             "objects", "missed");
  double firstMb = 0, lastMb = 0;
  for (int round = 1; played() < minutes; ++round) {
    const std::string missed = PlayRound(game);
    lastMb = ResidentMb();
    if (round == 1) firstMb = lastMb;
    fmt::print("{:>6}{:>14.1f}{:>14.1f}{:>11.3f}{:>10}{}\n", round, played(), lastMb,
               static_cast<double>(game.GetEngine().resources.TextureBytes()) / (1024.0 * 1024.0),
               game.ObjectCount(), missed);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(def.save);
  const double growth = lastMb - firstMb;
  fmt::print("after the first round, resident memory grew by {:.1f} MB; the budget is {:.0f} MB\n", growth,
             growthBudgetMb);
  return growth <= growthBudgetMb;
}

}  // namespace zib
