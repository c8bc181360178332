// The player's own pet in a mini-game: dressed, of one height at every age, and with poses for playing.
#pragma once

#include "minigames/frame/MiniGame.h"
#include "pet/PetRig.h"

namespace zib {

// In the order of models/GamePetMachine.json. Run, Jump and Fly face right; a `scale.x` of -1 turns them.
enum class PetPose { Idle, Run, Jump, Fly, Fall, Dizzy, Cheer, Climb, Carry, Think, Wave };
enum class PetReaction { Flap, Land, Happy, Hurt };

struct GamePetDef {
  std::string name = "game.pet";
  // Where its feet are.
  Vec2 at{0};
  // From its feet to the tips of its ears.
  float height = 200;
  PetPose pose = PetPose::Idle;
  bool hasShadow = true;
};

// No pose moves its object, which is the game's to place, turn and scale.
class GamePet : public Component {
 public:
  GamePet(PetRig rig, float height) : rig(std::move(rig)), height(height) {}

  // Kept until the next one.
  void SetPose(PetPose newPose);
  // Played once, and then the pose again.
  void React(PetReaction reaction);
  // A pose or a reaction by its name, such as "Run" or "Happy"; a name that is neither does nothing.
  void Cue(std::string_view name);
  static bool IsCue(std::string_view name);

  const PetRig rig;

 private:
  void OnStart() override;
  void ShowPose();
  void Trigger(std::string_view name);

  float height;
  PetPose pose = PetPose::Idle;
  std::string_view lastTrigger;
};

GamePet& AddGamePet(const MiniGame& game, Object& parent, const GamePetDef& def);
// Outside a game, as in the reward videos.
GamePet& AddGamePet(Object& parent, const Preferences& prefs, const Clothes& clothes, const GamePetDef& def);

}  // namespace zib
