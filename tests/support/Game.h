// The real game on a save of its own, for tests that play it.
#pragma once

#include <gmock/gmock.h>

#include "playtest/Playtest.h"
#include "support/TempDir.h"

namespace zib {

// A new player's first launch; with `keys`, the next launch after they were written into that save.
class Game : private TempDir, public Playtest {
 public:
  explicit Game(const Keys& keys = {}, PlaytestDef def = {}) : Playtest(On(Path(), std::move(def))) {
    if (!keys.empty()) Relaunch(0, keys);
  }
  ~Game() {
    if (!allowsMissing) {
      EXPECT_THAT(GetEngine().resources.Missing(), testing::IsEmpty());
    }
  }

  using TempDir::Path;

  // The names of the events of one kind since the last time that any were asked for.
  std::vector<std::string> Events(std::string_view kind) {
    std::vector<std::string> names;
    for (const PlatformEvent& event : Playtest::Events()) {
      if (event.kind == kind) names.push_back(event.name);
    }
    return names;
  }

  bool allowsMissing = false;

 private:
  static PlaytestDef On(const std::filesystem::path& save, PlaytestDef def) {
    def.save = save;
    def.drawsFirstFrame = false;
    return def;
  }
};

}  // namespace zib
