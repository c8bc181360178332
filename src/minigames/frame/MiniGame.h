// What a mini-game's set-up and its components are handed. The scene keeps it.
#pragma once

#include "engine/Engine.h"
#include "minigames/frame/Feedback.h"
#include "minigames/frame/LoaderGame.h"
#include "wardrobe/Clothes.h"

namespace zib {

struct MiniGame {
  // A drawing of art/Games/<game>/.
  std::string Picture(std::string_view name) const { return "Games/" + def.name + "/" + std::string(name); }

  const GameDef& def;
  Scene& scene;
  Shell& shell;
  GamesState& state;
  // For the rules; looks draw from the engine's `effectsRandom`.
  Random& random;
  // data/games/<game>.json.
  Data tuning;
  Clothes clothes;
  const SoundGame& sound;
  LoaderGame& frame;
  // The layers from the back; the frame's bar and panels lie over all three. `world` is the game's to move.
  Object& world;
  Object& hud;
  Feedback& feedback;
};

}  // namespace zib
