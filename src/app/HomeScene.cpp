#include "app/HomeScene.h"

#include "home/RoomSets.h"
#include "pet/RoomNavigator.h"
#include "shell/Controller.h"

namespace zib {
namespace {

void ConnectRooms(Pet& pet, RoomSets& sets) {
  pet.rooms->roomLeft.Connect(sets, [&sets](Room room) { sets.Destroy(room); });
  pet.rooms->roomEntered.Connect(sets, [&sets](Room room) { sets.Create(room); });
}

void DressInStartingLook(const PetRig& rig, Resources& resources) {
  rig.skin->SetTexture("_Skin", resources.LoadPicture("Character/Skins/Skins1"));
  rig.eyes->SetTexture("_MainTex", resources.LoadPicture("Character/Eyes/Eyes1"));
}

}  // namespace

void BuildHomeScene(Scene& scene, Shell& shell, PetState& petState) {
  Resources& resources = scene.GetEngine().resources;
  Hub& hub = BuildHub(scene, shell);
  RoomSets& sets = scene.Root().Add<RoomSets>(hub, resources.Read("data/rooms"));
  Pet& pet = BuildPet(hub, petState);
  DressInStartingLook(pet.rig, resources);
  ConnectRooms(pet, sets);

  // A player who has not said otherwise is treated as a child.
  constexpr int notAChild = 2;
  shell.controller->Init(shell.prefs.Int("IsCoppa") != notAChild);
}

}  // namespace zib
