/*
 * Puts the player's dressed pet into a game and drives its animator. A lasting pose is sent as the
 * number POSE with a trigger of that name, and a reaction as a trigger alone. AddGamePet dresses
 * the rig and sets its age before the component starts. A pose chosen before then is only
 * remembered, and OnStart shows it once it has scaled the pet.
 */
#include "minigames/frame/GamePet.h"

#include "shell/Growth.h"
#include "wardrobe/Dresser.h"

namespace zib {
namespace {

// Cue casts a name's index straight to PetPose, so the order must be that of the enum. The two
// reaction arrays follow PetReaction in the same way.
constexpr std::array poseNames{"Idle",  "Run",   "Jump",  "Fly",   "Fall", "Dizzy",
                               "Cheer", "Climb", "Carry", "Think", "Wave"};
constexpr std::array reactionNames{"Flap", "Land", "Happy", "Hurt"};
constexpr std::array reactionTriggers{"FLAP", "LAND", "HAPPY", "HURT"};

template <std::size_t size>
std::optional<std::size_t> IndexOf(const std::array<const char*, size>& names, std::string_view name) {
  const auto* found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names.begin());
}

}  // namespace

void GamePet::SetPose(PetPose newPose) {
  // The same pose again does nothing, so a game may set it in every frame without restarting it.
  if (std::exchange(pose, newPose) != newPose && IsStarted()) ShowPose();
}

void GamePet::ShowPose() {
  // Poses are sent from 1 up: Idle is 1 and Run is 2.
  rig.clip->SetFloat("POSE", static_cast<float>(pose) + 1);
  Trigger("POSE");
}

void GamePet::React(PetReaction reaction) {
  Trigger(reactionTriggers.at(static_cast<std::size_t>(reaction)));
}

void GamePet::Cue(std::string_view name) {
  if (const auto pose = IndexOf(poseNames, name)) SetPose(static_cast<PetPose>(*pose));
  if (const auto reaction = IndexOf(reactionNames, name)) React(static_cast<PetReaction>(*reaction));
}

bool GamePet::IsCue(std::string_view name) {
  return IndexOf(poseNames, name) || IndexOf(reactionNames, name);
}

void GamePet::Trigger(std::string_view name) {
  // A trigger that the animator has not used yet is taken back, or it would still fire after the
  // new one. Only the view of the name is kept, so names must outlive the call, as the literals
  // passed here do.
  rig.clip->ResetTrigger(std::exchange(lastTrigger, name));
  rig.clip->SetTrigger(name);
}

// The animator has started by now, and has stood the rig upright in the proportions of its age.
void GamePet::OnStart() {
  constexpr float crownShare = 0.88f;
  Vec2 crown{0};
  // Carries the tuft's origin up through each parent into the character's own space. If it ends
  // 400 from the character's origin, a height of 200 gives a scale of 200 * 0.88 / 400 = 0.44.
  for (const Object* part = rig.tuft.Get(); part != rig.character.Get(); part = part->Parent())
    crown = part->ToParent() * crown;
  rig.character->scale = Vec2{height * crownShare / Length(crown)};
  ShowPose();
}

GamePet& AddGamePet(const MiniGame& game, Object& parent, const GamePetDef& def) {
  return AddGamePet(parent, game.shell.prefs, game.clothes, def);
}

GamePet& AddGamePet(Object& parent, const Preferences& prefs, const Clothes& clothes, const GamePetDef& def) {
  Object& object = parent.AddChild({.name = def.name, .at = def.at});
  const PetRig rig = BuildPetRig(object, "models/GamePetMachine");
  Dress(rig, Look::Load(prefs, clothes), clothes);
  // Must be set before the start, because OnStart measures the pet in the proportions of this age.
  rig.clip->SetFloat("GROW", static_cast<float>(growth::Stored(prefs)));
  rig.Part("shadow")->SetActive(def.hasShadow);
  GamePet& pet = object.Add<GamePet>(rig, def.height);
  pet.SetPose(def.pose);
  return pet;
}

}  // namespace zib
