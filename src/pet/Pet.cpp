#include "pet/Pet.h"

#include "pet/AnimationManager.h"
#include "pet/BarManager.h"
#include "pet/CharacterManager.h"
#include "pet/food/screens/Kitchen.h"
#include "pet/food/screens/MarketStand.h"
#include "pet/hygiene/DirtManager.h"
#include "pet/hygiene/TeethManager.h"
#include "pet/hygiene/screens/Bath.h"
#include "pet/hygiene/screens/Teeth.h"
#include "pet/levels/screens/Levels.h"
#include "pet/screens/Bedroom.h"
#include "pet/screens/PetStage.h"
#include "pet/screens/RoomBar.h"

namespace zib {

Pet& BuildPet(Hub& hub, PetState& state) {
  Scene& scene = hub.loader.GetScene();
  Resources& resources = scene.GetEngine().resources;
  Pet& pet = scene.Keep<Pet>(hub, hub.shell, state, BuildPetRig(*hub.screen.stage));
  Object& rules = scene.Root().AddChild({.name = "Pet"});
  // A hidden pet makes no sound.
  hub.voice.GetObject().SetParent(*pet.rig.character);

  // The order matters: the dirt and the teeth take the time away first, then the character loads the bars
  // from them, and only then does the animation control have the last word on where the pet stands.
  const Data hygiene = resources.Read("data/hygiene");
  pet.dirt = rules.Add<DirtManager>(pet, CleaningRules(hygiene["body"]));
  pet.teeth =
      rules.Add<TeethManager>(pet, CleaningRules(hygiene["teeth"]), BuildTartar(pet, hygiene["teeth"]));
  pet.bar = rules.Add<BarManager>(pet, NeedSpeeds(resources.Read("data/needs")), BuildRoomBar(pet));
  pet.character = rules.Add<CharacterManager>(pet, BuildSleepMarker(pet));
  pet.animation =
      rules.Add<AnimationManager>(pet, Placements(resources.Read("data/placements")), BuildTouchZones(pet));
  BuildLevels(pet);
  BuildMarket(pet);
  BuildKitchen(pet);
  BuildBath(pet, hygiene["body"]);
  BuildTeeth(pet, hygiene["teeth"]);
  BuildBedroom(pet);

  hub.loader.gameLoading.Connect([&pet] {
    pet.bar->Quit();
    pet.animation->Quit();
    pet.bar->Play();
  });
  return pet;
}

}  // namespace zib
