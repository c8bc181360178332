/*
 * Builds the home scene from the hub upwards: pet, wardrobe, home and city come first, then the
 * rewards and what depends on them. The subsystems are built one after another and joined here by
 * signals, so that a lower one such as the pet can set off a reward without knowing who answers.
 * What must outlast the scene is in HomeState, which App owns and passes in.
 */
#include "app/HomeScene.h"

#include "album/photo/screens/PhotoStudio.h"
#include "album/stickers/screens/AlbumScreen.h"
#include "app/FirstRun.h"
#include "home/Home.h"
#include "minigames/GameList.h"
#include "minigames/screens/GamesScreen.h"
#include "rewards/Trophy.h"
#include "rewards/city/screens/CityScreen.h"
#include "rewards/city/screens/TravelScreen.h"
#include "rewards/daily/screens/DailyGifts.h"
#include "rewards/funfair/screens/Funfair.h"
#include "rewards/missions/screens/Missions.h"
#include "rewards/packs/screens/PackMenu.h"
#include "rewards/screens/NoVideoPanel.h"
#include "rewards/screens/RateMenu.h"

namespace zib {
namespace {

// A request goes out by name, and the reward comes back through the signal kept under the
// catalogue's customName, which reaches that catalogue alone.
void ConnectFreeItems(Wardrobe& wardrobe, IDManager& rewards) {
  wardrobe.freeItemWanted.Connect(rewards,
                                  [&rewards](std::string_view name) { rewards.VideoRewardCustom(name); });
  for (const Handle<Catalogue>& catalogue : wardrobe.catalogues)
    rewards.itemPurchased[catalogue->def.customName].Connect(*catalogue,
                                                             [catalogue] { catalogue->ItemPurchased(); });
}

void ConnectRewards(Pet& pet, IDManager& rewards) {
  pet.marketVideoRequested.Connect(rewards,
                                   [&rewards](std::string_view key) { rewards.VideoRewardMarket(key); });
  pet.levelVideoRequested.Connect(rewards, [&rewards] { rewards.VideoRewardLevel(); });
  pet.potionOfferTaken.Connect(rewards, [&rewards] { rewards.VideoRewardPotion(); });
  pet.levelReached.Connect(rewards, [&rewards](int level) { rewards.LevelFunnel(level); });
  // Going to bed and asking for a video are answered alike.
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

void AddFunfair(Wardrobe& wardrobe, IDManager& rewards, CityManager& city, MissionsManager& missions) {
  // The funfair gets just the name, scene and leaderboard of each game, not its GameDef.
  std::vector<ChallengeGame> games;
  for (const GameDef& game : GameList()) games.push_back({game.name, game.Scene(), game.Leaderboard()});
  const Funfair funfair = BuildFunfair(wardrobe, rewards, games);
  city.entered[Building::Casino].Connect(funfair.open);
  // Leaving the wheel, not entering the casino, is what missions are told of.
  funfair.wheel.exited.Connect(missions, [&missions] { missions.Wheel(); });
}

void ConnectMissions(CityManager& city, MissionsManager& missions) {
  city.entered[Building::Missions].Connect(missions, [&missions] { missions.Open(); });
  AddHiddenObjects(missions, std::nullopt, city.Map());
}

// The calendar waits until the player is back from choosing a collar.
void ConnectFirstGift(TutoManager& tutorial, BonusManager& bonus, PanelQueue& panels) {
  tutorial.dailyBonusWanted.Connect(bonus, [&bonus, &panels] {
    // The hold must come before Start, or the calendar could open before the queue is held. It
    // lasts until the tutorial signals that it is finished.
    panels.isHeld = true;
    bonus.Start();
  });
  tutorial.finished.Connect(panels, [&panels] { panels.isHeld = false; });
}

void ConnectAlbum(AlbumManager& album, ShopMenu& shop, CityManager& city) {
  // The shop tile and the building in the city share one way in.
  const auto open = [&album] { album.AlbumOpen(); };
  shop.AddTile({.name = "album", .tone = Tone::Reward, .badge = Badge::Album, .open = open, .isWide = true});
  city.entered[Building::Album].Connect(album, open);
}

void ConnectPhoto(PhotoManager& photo, CityManager& city) {
  city.entered[Building::Photo].Connect(photo, [&photo] { photo.Open(Studio::Paid); });
}

}  // namespace

// The order follows the needs of each step: the city takes the wardrobe, the missions take the
// home's sets and the panel queue, and the album and photo studio take the missions. Moving a step
// up means checking that its arguments already exist.
void BuildHomeScene(Scene& scene, Shell& shell, HomeState& state) {
  Resources& resources = scene.GetEngine().resources;
  Hub& hub = BuildHub(scene, shell);
  Pet& pet = BuildPet(hub, state.pet);
  Wardrobe& wardrobe = BuildWardrobe(pet, state.wardrobe);
  const Home home = BuildHome(wardrobe);
  CityManager& city = BuildCity(wardrobe);
  AddServices(scene, pet);
  // Last, so that its panel opens over any that asks for a video.
  IDManager& rewards =
      scene.Root().Add<IDManager>(pet, resources.Read("data/rewards"), BuildNoVideoPanel(*hub.screen.panels));
  ConnectRewards(pet, rewards);
  ConnectFreeItems(wardrobe, rewards);
  BuildGamesScreen(pet, rewards);
  // One queue serves the missions, the album and the daily gifts, so holding it for the tutorial
  // concerns all three.
  PanelQueue& panels = scene.Root().Add<PanelQueue>(pet);
  MissionsManager& missions = BuildMissions(wardrobe, home.sets, panels);
  ConnectMissions(city, missions);
  BuildTravel(wardrobe, city, missions);
  BuildCoinPacks(pet);
  AddFunfair(wardrobe, rewards, city, missions);
  ConnectAlbum(BuildAlbum(pet, state.album, missions, panels), home.shop, city);
  ConnectPhoto(BuildPhotoStudio(pet, home.sets, missions, rewards), city);
  BonusManager& bonus = BuildDailyGifts(wardrobe, rewards, panels);
  // AddFirstRun is an argument here, so the hints find their buttons after all the builders above
  // have run, and the tutorial is then tied to the calendar.
  ConnectFirstGift(AddFirstRun(wardrobe), bonus, panels);
}

}  // namespace zib
