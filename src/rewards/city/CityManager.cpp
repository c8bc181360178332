/*
 * Opening the city puts its page in place of the room, loads the city's graphics and applies the
 * zoom; closing it destroys those graphics and brings the room back. The walkers are drawn at the
 * first opening and kept for the later ones. The slider's value sets the map's scale, and the
 * signs are scaled the other way.
 */
#include "rewards/city/CityManager.h"

#include <fmt/core.h>

#include <set>

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

constexpr int fewestDraws = 2;
constexpr int mostDraws = 9;

}  // namespace

CityManager::CityManager(Wardrobe& wardrobe, const Data& city, CityWidgets widgets)
    : wardrobe(wardrobe),
      pet(wardrobe.pet),
      widgets(std::move(widgets)),
      minScale(city["minScale"].Positive()),
      maxScale(city["maxScale"].Positive()),
      lookCount(static_cast<int>(city["looks"].Items().size())) {
  for (const Data& path : city["paths"].Items())
    paths.push_back(WalkingPath::Read(path, city["waitTime"].Pair()));
}

void CityManager::OnCreate() {
  widgets.zoom->changed.Connect(*this, [this] { OnSliderChange(); });
}

void CityManager::Open() {
  pet.rooms->OpenPage(*widgets.page, [this] { OnClosed(); });
  pet.rooms->ComeBackHere([this] { Open(); });
  pet.rooms->SetRoomSeen(false);
  pet.rooms->SetRoomBuilt(false);
  Loader& loader = pet.hub.loader;
  loader.CityGraphics();
  loader.FadeInScreen();
  loader.ColliderEnable();
  wardrobe.notifs->InitShopNotifs();
  Init();
  // The signal tells of changes, so the value that the slider already has is applied here.
  OnSliderChange();
}

void CityManager::OnClosed() {
  pet.hub.loader.graphics.Destroy(Graphics::City);
  pet.rooms->SetRoomSeen(true);
  pet.rooms->SetRoomBuilt(true);
  pet.hub.loader.FadeInScreen();
}

void CityManager::Init() {
  if (std::exchange(isInit, true)) return;
  Random& random = GetEngine().random;
  std::set<int> taken;
  for (int draws = random.Int(fewestDraws, mostDraws + 1); draws > 0; --draws) {
    const int randomPath = random.Int(0, static_cast<int>(paths.size()));
    // A path holds one walker at most, and a repeated draw is lost: draws of 3, 1 and 3 give two
    // walkers.
    if (!taken.insert(randomPath).second) continue;
    Object& walker = widgets.walkers->AddChild({.name = "city.walker", .at = paths[randomPath].locations[0]});
    const std::string look = fmt::format("City/{}/Tumbit", random.Int(1, lookCount + 1));
    walker.Add<NPCManager>(paths[randomPath], *GetScene().Instantiate(look, walker)->Get<ClipPlayer>());
  }
}

void CityManager::OnSliderChange() {
  const float scale = std::lerp(minScale, maxScale, widgets.zoom->Value());
  widgets.pan->SetScale(scale);
  // At a map scale of 2 a sign is scaled by 0.5, so its size on screen stays the same.
  for (const auto& sign : widgets.signs->Children()) sign->scale = Vec2{1 / scale};
}

}  // namespace zib
