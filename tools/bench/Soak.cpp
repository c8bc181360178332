#include "bench/Soak.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "bench/Scenarios.h"
#include "engine/core/FatalError.h"
#include "playtest/WayHome.h"

namespace zib {
namespace {

// The first round fills the caches. After it, the rounds of the second half may end with at most this much
// more resident memory than those of the first half; the allocator makes it wander by a few MB from round to
// round.
constexpr double growthBudgetMb = 4;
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
      if (scenario.opening) scenario.opening(game);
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
  std::vector<double> residentMb;
  for (int round = 1; played() < minutes || round <= 3; ++round) {
    const std::string missed = PlayRound(game);
    residentMb.push_back(ResidentMb());
    fmt::print("{:>6}{:>14.1f}{:>14.1f}{:>11.3f}{:>10}{}\n", round, played(), residentMb.back(),
               static_cast<double>(game.GetEngine().resources.TextureBytes()) / (1024.0 * 1024.0),
               game.ObjectCount(), missed);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(def.save);
  const auto half = residentMb.begin() + static_cast<std::ptrdiff_t>(residentMb.size() + 1) / 2;
  const double early = *std::max_element(residentMb.begin() + 1, half);
  const double late = *std::max_element(half, residentMb.end());
  fmt::print(
      "resident memory at most {:.1f} MB in the first half after the first round, {:.1f} MB in the second; "
      "the budget is {:.0f} MB more\n",
      early, late, growthBudgetMb);
  return late - early <= growthBudgetMb;
}

}  // namespace zib
