// The real game on a save of its own, for tests that play it.
#pragma once

#include <gmock/gmock.h>

#include "playtest/Playtest.h"
#include "support/TempDir.h"

namespace zib {

class Game : private TempDir, public Playtest {
 public:
  // In the living room: a player past the first run, with `keys` written into the starting state.
  explicit Game(const Keys& keys = {}, PlaytestDef def = {}) : Playtest(On(Path(), std::move(def))) {
    outside.events.clear();
    Relaunch(0, PastFirstRun(keys));
  }
  // The very first launch, on an empty save.
  static Game NewPlayer(PlaytestDef def = {}) { return {std::move(def), std::nullopt}; }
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

  // The pictures that an object and all within it show.
  std::vector<std::string> PicturesOn(std::string_view object) {
    std::vector<std::string> paths;
    const std::function<void(const Object&)> visit = [&](const Object& each) {
      if (const Image* image = each.Get<Image>()) paths.push_back(image->Path());
      for (const auto& child : each.Children()) visit(*child);
    };
    visit(*GetEngine().CurrentScene().Root().Find(object));
    return paths;
  }

  bool allowsMissing = false;

 private:
  Game(PlaytestDef def, std::nullopt_t /*keys*/) : Playtest(On(Path(), std::move(def))) {}

  static PlaytestDef On(const std::filesystem::path& save, PlaytestDef def) {
    def.save = save;
    def.drawsFirstFrame = false;
    return def;
  }
};

}  // namespace zib
