#include "album/photo/PhotoManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "pet/AnimationManager.h"
#include "pet/BarManager.h"
#include "pet/CharacterManager.h"
#include "pet/RoomNavigator.h"
#include "pet/levels/LevelManager.h"

namespace zib {
namespace {

constexpr std::string_view fileName = "Zib";
// The picture goes alone, without words of the game's.
constexpr std::string_view message;
constexpr std::string_view subject;

}  // namespace

PhotoManager::PhotoManager(Pet& pet, RoomSets& sets, MissionsManager& missions, PhotoList list)
    : list(std::move(list)), pet(pet), prefs(pet.shell.prefs), sets(sets), missions(missions) {}

void PhotoManager::Open(Studio opened) {
  studio = opened;
  if (pet.rooms->Current() != Room::Living) pet.rooms->Open(Room::Living);
  pet.rooms->OpenPage(*widgets.page, [this] { PhotoExit(); });
  pet.hub.screenOpened.Raise(Screen::Photo);
  pet.hub.loader.graphics.Load(Graphics::Purikura);
  pet.hub.loader.ColliderEnable();
  // Asleep, the pet is otherwise seen only in the bedroom.
  pet.character->PetSleepShow();
  CreateBg(0);
  CreateSticker(0);
  InitPhoto();
}

bool PhotoManager::PurchasePhoto() {
  if (!pet.hub.loader.SpendCoins(list.price)) return false;
  prefs.SetInt("Photo_Shot", 1);
  pet.hub.sound.Bonus();
  InitPhoto();
  return true;
}

bool PhotoManager::Screehshot() {
  if (studio == Studio::Paid && !HasShot()) return false;
  Run(TakePhoto());
  return true;
}

Routine PhotoManager::TakePhoto() {
  for (const Handle<Object>& control : widgets.menu) control->Hide();
  prefs.SetInt("photographer", 1);
  isLevelUp = 1;
  if (studio == Studio::Paid) pet.bar->BarJoy({.add = list.joy});
  // A shot held in the free studio goes too.
  prefs.SetInt("Photo_Shot", 0);
  co_await EndOfFrame{};
  tex = GetEngine().CaptureScreen();
  for (const Handle<Object>& control : widgets.menu) control->Show();
  photoTaken.Raise();
}

std::optional<std::filesystem::path> PhotoManager::Share() {
  if (!tex) return std::nullopt;
  std::optional<std::filesystem::path> file = pet.shell.sharing.Share({.size = tex->size,
                                                                       .pixels = tex->pixels,
                                                                       .fileName = fileName,
                                                                       .message = message,
                                                                       .subject = subject});
  if (file) ShareReward();
  return file;
}

void PhotoManager::ShareReward() {
  if (IsShareRewardPaid()) return;
  pet.hub.loader.DiamondsImmediate({.add = list.shareDiamonds});
  prefs.SetInt("Facebook_Share", 1);
  InitPhoto();
}

DecorElement& PhotoManager::Element(std::string_view name) const {
  for (const Handle<DecorElement>& element : sets.Elements(Room::Living)) {
    if (element->place.element == name) return *element;
  }
  throw std::out_of_range(fmt::format("the living room has no {}", name));
}

void PhotoManager::ClearLiving() {
  for (const Handle<DecorElement>& element : sets.Elements(Room::Living)) element->Destroy();
}

// Only the floor, the carpet and the wall are kept, so that the pet stands alone in the photo.
void PhotoManager::CreateBg(int chosen) {
  backdrop = chosen;
  ClearLiving();
  DestroyBg();
  if (chosen == 0) {
    for (const std::string_view element : {"Sky", "Ground", "Carpet"}) Element(element).Create();
  } else {
    const zib::Backdrop& shown = list.backdrops.at(chosen - 1);
    for (const auto& [element, item] : shown.items) Element(element).Place(item);
    if (!shown.picture.empty()) prefabBg = GetScene().Instantiate(shown.picture, Element("Sky").Anchor());
  }
  // Built, so that leaving the room takes it down like any other.
  pet.shell.isRoomCreated[Room::Living] = true;
}

void PhotoManager::DestroyBg() {
  if (prefabBg) prefabBg->Destroy();
  GetEngine().resources.UnloadUnused();
}

void PhotoManager::CreateSticker(int chosen) {
  prop = chosen;
  DestroySticker();
  // The last element's place, which is empty in the studio: over the carpet and behind the pet.
  if (chosen != 0)
    prefabSticker =
        GetScene().Instantiate(fmt::format("Photos/Stickers/Sticker_{}", chosen), Element("Right").Anchor());
}

void PhotoManager::DestroySticker() {
  if (prefabSticker) prefabSticker->Destroy();
  GetEngine().resources.UnloadUnused();
}

void PhotoManager::Pose(int chosen) {
  if (chosen == pose || !CanPose()) {
    pose = 0;
    return pet.animation->SelfieExit();
  }
  pose = chosen;
  pet.animation->Selfie(chosen);
}

void PhotoManager::PhotoExit() {
  if (pose != 0) Pose(pose);
  DestroyBg();
  DestroySticker();
  PhotoRelease();
  pet.hub.loader.graphics.Destroy(Graphics::Purikura);
  ClearLiving();
  pet.shell.isRoomCreated[Room::Living] = false;
  sets.Create(Room::Living);
  left.Raise();
  if (!pet.state.needs.isSleeping) LevelUp();
  // Its announcement takes the player to the missions, which would end the visit.
  missions.Share();
}

void PhotoManager::LevelUp() { pet.level->BarLevel(list.points * std::exchange(isLevelUp, 0)); }

}  // namespace zib
