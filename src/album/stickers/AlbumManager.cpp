/*
 * Keeps the album's current page, the saved state of its stickers and the payment of its bonuses,
 * and reaches the screen only through `widgets`. Opening turns to the current page, then offers
 * the pending draws or, with none left, places a won sticker in the holder. A sticker that is
 * stuck comes back through Stick, which places the next one. The count of stuck stickers stays in
 * the shared state until an exit pays experience for it.
 */
#include "album/stickers/AlbumManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "pet/levels/LevelManager.h"

namespace zib {

AlbumManager::AlbumManager(Pet& pet, AlbumState& state, MissionsManager& missions, PanelQueue& panels,
                           AlbumList albums)
    : albums(std::move(albums)),
      pet(pet),
      prefs(pet.shell.prefs),
      state(state),
      missions(missions),
      panels(panels) {}

// Draws below none in the save are none: counted from there, a pack bought or a level reached would be lost.
void AlbumManager::OnCreate() {
  if (NewStickerCount() < 0) prefs.SetInt("Stickers_Won", 0);
}

void AlbumManager::AlbumOpen() {
  // Whoever answers screenWanted has to fill in `widgets` before Raise returns, as the next line
  // already uses the screen.
  if (!widgets.screen) screenWanted.Raise();
  pet.rooms->OpenPage(*widgets.screen, [this] { AlbumExit(); });
  pet.rooms->SetRoomSeen(false);
  pet.rooms->SetRoomBuilt(false);
  pet.hub.loader.ColliderEnable();
  pet.hub.screenOpened.Raise(Screen::Album);
  // The page has to stand before Init, which may place a sticker and light its slot there.
  TurnTo(albumOrder);
  Init();
}

void AlbumManager::Init() { NewStickerCount() > 0 ? drawsOffered.Raise() : CheckNewStickers(); }

void AlbumManager::TurnTo(int album) {
  albumOrder = album;
  widgets.showPage();
  NewStickerCount() > 0 ? widgets.showBonus() : CheckAlbumBonus();
  GetEngine().resources.UnloadUnused();
}

void AlbumManager::CheckNewStickers() {
  if (!widgets.container->Children().empty()) return;
  CheckAlbumBonus();
  const auto waiting = std::ranges::find(albums.stickers, StickerState::Waiting,
                                         [this](Sticker sticker) { return StateOf(sticker); });
  if (waiting != albums.stickers.end()) widgets.placeWaiting(*waiting);
}

void AlbumManager::Stick(Sticker sticker) {
  // Saved first, or the search in CheckNewStickers would find this sticker still waiting and place
  // it again.
  SetState(sticker, StickerState::Stuck);
  ++state.isLevelUp;
  CheckNewStickers();
}

int AlbumManager::StuckCount() const {
  return static_cast<int>(std::ranges::count_if(albums.stickers, [this](Sticker sticker) {
    return sticker.album == albumOrder && StateOf(sticker) == StickerState::Stuck;
  }));
}

std::string AlbumManager::BonusKey() const { return fmt::format("Album{}_Bonus", albumOrder); }

void AlbumManager::CheckAlbumBonus() {
  if (!IsBonusPaid() && StuckCount() == AlbumList::stickerCount) GiveBonus();
  widgets.showBonus();
}

void AlbumManager::GiveBonus() {
  const Album& album = albums[albumOrder];
  pet.hub.sound.Bonus();
  if (album.mission != 0) missions.GiveMissionReward(album.mission);
  pet.hub.loader.DiamondsImmediate({.add = album.bonus});
  prefs.SetInt(BonusKey(), 1);
  panels.WaitFor(widgets.cheerBonus());
}

void AlbumManager::AlbumExit() {
  left.Raise();
  pet.rooms->SetRoomBuilt(true);
  pet.rooms->SetRoomSeen(true);
  GetEngine().resources.UnloadUnused();
  // While the pet sleeps nothing is paid, and the count stays for a later exit. Otherwise three
  // stickers pay 3 * pointsPerSticker, and the exchange to 0 keeps them from being paid twice.
  if (!pet.state.needs.isSleeping)
    pet.level->BarLevel(albums.pointsPerSticker * std::exchange(state.isLevelUp, 0));
}

}  // namespace zib
