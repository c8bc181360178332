#include "minigames/frame/GamePet.h"

#include "shell/Growth.h"
#include "wardrobe/Dresser.h"

namespace zib {

void GamePet::SetPose(PetPose newPose) {
  if (std::exchange(pose, newPose) != newPose && IsStarted()) ShowPose();
}

void GamePet::ShowPose() {
  rig.clip->SetFloat("POSE", static_cast<float>(pose) + 1);
  Trigger("POSE");
}

void GamePet::React(PetReaction reaction) {
  constexpr std::array triggers{"FLAP", "LAND", "HAPPY", "HURT"};
  Trigger(triggers.at(static_cast<std::size_t>(reaction)));
}

void GamePet::Trigger(std::string_view name) {
  rig.clip->ResetTrigger(std::exchange(lastTrigger, name));
  rig.clip->SetTrigger(name);
}

// The animator has started by now, and has stood the rig upright in the proportions of its age.
void GamePet::OnStart() {
  constexpr float crownShare = 0.88f;
  Vec2 crown{0};
  for (const Object* part = rig.tuft.Get(); part != rig.character.Get(); part = part->Parent())
    crown = part->ToParent() * crown;
  rig.character->scale = Vec2{height * crownShare / Length(crown)};
  ShowPose();
}

GamePet& AddGamePet(const MiniGame& game, Object& parent, const GamePetDef& def) {
  Object& object = parent.AddChild({.name = def.name, .at = def.at});
  const PetRig rig = BuildPetRig(object, "models/GamePetMachine");
  Dress(rig, Look::Load(game.shell.prefs, game.clothes), game.clothes);
  rig.clip->SetFloat("GROW", static_cast<float>(growth::Stored(game.shell.prefs)));
  rig.Part("shadow")->SetActive(def.hasShadow);
  GamePet& pet = object.Add<GamePet>(rig, def.height);
  pet.SetPose(def.pose);
  return pet;
}

}  // namespace zib
