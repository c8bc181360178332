// The box stacker: drops the crates, pays for their landings, and rebuilds the tower for a continue.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "minigames/stacker/BoxSpawner.h"
#include "minigames/stacker/StackerCamera.h"

namespace zib {

// For a landing at that score.
constexpr int LandingCoins(bool isPerfect, int score) { return isPerfect ? 2 : score % 2 == 0 ? 1 : 0; }

class StackerGameController : public Component {
 public:
  // `makeBox` builds a hidden box of a random look.
  StackerGameController(MiniGame& game, BoxSpawner& boxSpawner, StackerCamera& mainCamera,
                        ClipPlayer& perfect, std::function<Box&()> makeBox)
      : game(game),
        boxSpawner(boxSpawner),
        mainCamera(mainCamera),
        perfect(perfect),
        makeBox(std::move(makeBox)) {}

  void Play();
  std::span<const Handle<Box>> Dropped() const { return {boxObjects.data(), dropped}; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void AddBox();
  Box& GetBoxObject();
  void SetTower();
  void Land(const Box& box, bool isPerfect);
  void GameOver(const Box& box);
  Routine Continue();

  MiniGame& game;
  BoxSpawner& boxSpawner;
  StackerCamera& mainCamera;
  ClipPlayer& perfect;
  std::function<Box&()> makeBox;
  std::vector<Handle<Box>> boxObjects;
  std::size_t dropped = 0;
  // How far under the airship the tower can still topple.
  float looseDepth = 0;
  // From the fall of a box into the sea until the rebuilt column stands.
  bool hasMissed = false;
};

}  // namespace zib
