// The sticker album: turns its pages, hands out the won stickers to be stuck, and pays for a full page.
#pragma once

#include "album/stickers/AlbumList.h"
#include "album/stickers/AlbumState.h"
#include "rewards/missions/MissionsManager.h"

namespace zib {

struct AlbumWidgets {
  Handle<Object> screen;
  // The waiting holder.
  Handle<Object> container;
  // Replaces the page on screen by the one shown, with the stickers that are stuck on it.
  std::function<void()> showPage;
  std::function<void()> showBonus;
  std::function<void(Sticker)> placeWaiting;
  // Answers what is on screen for as long as the cheer lasts.
  std::function<Object&()> cheerBonus;
};

class AlbumManager : public Component {
 public:
  AlbumManager(Pet& pet, AlbumState& state, MissionsManager& missions, PanelQueue& panels, AlbumList albums);

  void AlbumOpen();
  // Invites the player to the draws that are pending; without any, to stick what was won.
  void Init();
  void Next() { TurnTo(albumOrder % albums.Count() + 1); }
  void Previous() { TurnTo(albumOrder > 1 ? albumOrder - 1 : albums.Count()); }
  void TurnTo(int album);
  // Puts the first won sticker into the waiting holder, if that is empty.
  void CheckNewStickers();
  // The waiting sticker has left its holder for its slot.
  void Stick(Sticker sticker);

  int Page() const { return albumOrder; }
  int NewStickerCount() const { return prefs.Int("Stickers_Won"); }
  StickerState StateOf(Sticker sticker) const { return StickerState{prefs.Int(sticker.StateKey())}; }
  void SetState(Sticker sticker, StickerState to) { prefs.SetInt(sticker.StateKey(), static_cast<int>(to)); }
  int StuckCount() const;
  bool IsBonusPaid() const { return prefs.Int(BonusKey()) != 0; }

  const AlbumList albums;
  // Set by the screen's set-up, when it is first wanted.
  AlbumWidgets widgets;

  Signal<> screenWanted;
  Signal<> drawsOffered;
  Signal<> left;

 private:
  void OnCreate() override;

  std::string BonusKey() const;
  void CheckAlbumBonus();
  void GiveBonus();
  void AlbumExit();

  Pet& pet;
  Preferences& prefs;
  AlbumState& state;
  MissionsManager& missions;
  PanelQueue& panels;
  int albumOrder = 1;
};

}  // namespace zib
