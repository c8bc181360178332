#include "app/HomeScene.h"

#include "home/RoomSets.h"
#include "pet/RoomNavigator.h"
#include "rewards/Trophy.h"
#include "rewards/screens/NoVideoPanel.h"
#include "rewards/screens/RateMenu.h"
#include "shell/Controller.h"
#include "wardrobe/Dresser.h"

namespace zib {
namespace {

void ConnectRooms(Pet& pet, RoomSets& sets) {
  pet.rooms->roomLeft.Connect(sets, [&sets](Room room) { sets.Destroy(room); });
  pet.rooms->roomEntered.Connect(sets, [&sets](Room room) { sets.Create(room); });
}

void ConnectRewards(Pet& pet, IDManager& rewards) {
  pet.marketVideoRequested.Connect(rewards,
                                   [&rewards](std::string_view key) { rewards.VideoRewardMarket(key); });
  pet.levelVideoRequested.Connect(rewards, [&rewards] { rewards.VideoRewardLevel(); });
  pet.potionOfferTaken.Connect(rewards, [&rewards] { rewards.VideoRewardPotion(); });
  pet.levelReached.Connect(rewards, [&rewards](int level) { rewards.LevelFunnel(level); });
  for (Signal<>* pause : {&pet.wentToBed, &pet.videoWanted})
    pause->Connect(rewards, [&rewards] { rewards.ShowAds(); });
}

void AddServices(Scene& scene, Pet& pet) {
  Hub& hub = pet.hub;
  Trophy& trophy = scene.Root().Add<Trophy>(hub.shell, Achievement::ReadAll(scene.GetEngine().resources));
  hub.achievementsWanted.Connect(trophy, [&trophy] { trophy.Reussites(); });

  RateManager& rate = scene.Root().Add<RateManager>(hub);
  pet.ratingWanted.Connect(rate, [&rate] { rate.RatePrompt(); });
  hub.ratingWanted.Connect(rate, [&rate] { rate.Rate(); });
  Dialog& rateMenu = BuildRateMenu(*hub.screen.panels, rate);
  hub.rateMenuWanted.Connect(rateMenu, [&rateMenu] { rateMenu.Open(); });
}

}  // namespace

void BuildHomeScene(Scene& scene, Shell& shell, PetState& petState) {
  Resources& resources = scene.GetEngine().resources;
  Hub& hub = BuildHub(scene, shell);
  RoomSets& sets = scene.Root().Add<RoomSets>(hub, resources.Read("data/rooms"));
  Pet& pet = BuildPet(hub, petState);
  const Clothes clothes(resources);
  Dress(pet.rig, Look::Load(shell.prefs, clothes), clothes);
  ConnectRooms(pet, sets);
  AddServices(scene, pet);
  // Last, so that its panel opens over any that asks for a video.
  ConnectRewards(pet, scene.Root().Add<IDManager>(pet, resources.Read("data/rewards"),
                                                  BuildNoVideoPanel(*hub.screen.panels)));

  // A player who has not said otherwise is treated as a child.
  constexpr int notAChild = 2;
  shell.controller->Init(shell.prefs.Int("IsCoppa") != notAChild);
  for (const Handle<Object>& object : hub.coppa) object->SetActive(!shell.isCoppa);
}

}  // namespace zib
