// A bare engine off screen, one pixel to a unit, and a journal in which a test notes what happened.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/EditedAssets.h"

namespace zib {

class EngineTest : public testing::Test {
 protected:
  static constexpr float frame = 0.025f;
  static constexpr glm::ivec2 screen{720, 1280};

  explicit EngineTest(const EditedAssets::Files& files = {}) : assets(files) {}

  Scene& GetScene() { return engine.CurrentScene(); }
  Object& Root() { return GetScene().Root(); }

  void Frame(float seconds = frame) {
    engine.Update(seconds);
    engine.EndFrame();
  }
  void Wait(float seconds) {
    for (int frames = RoundToInt(seconds / frame); frames > 0; --frames) Frame();
  }

  void Note(std::string_view word) { journal.append(journal.empty() ? "" : " ").append(word); }
  auto Noting(const std::string& word) {
    return [this, word](auto&&...) { Note(word); };
  }
  // The words noted since the last time.
  std::string Noted() { return std::exchange(journal, {}); }

  std::string journal;
  EditedAssets assets;
  Window window{{.size = screen, .offscreen = true}};
  Engine engine{{.assets = assets.Path(), .pixels = screen}};
};

}  // namespace zib
