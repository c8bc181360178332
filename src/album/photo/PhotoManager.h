// The photo studio: backdrops and a prop around the pet, the shot that it sells, the shutter and the sharing.
#pragma once

#include "album/photo/PhotoList.h"
#include "engine/render/Capture.h"
#include "home/RoomSets.h"
#include "rewards/missions/MissionsManager.h"

namespace zib {

// Reached from the city, a photo takes a shot bought beforehand; reached from home, it is free.
enum class Studio { Paid, Free };

struct PhotoWidgets {
  Handle<Object> page;
  // What the shutter leaves out of the photo.
  std::vector<Handle<Object>> menu;
};

class PhotoManager : public Component {
 public:
  PhotoManager(Pet& pet, RoomSets& sets, MissionsManager& missions, PhotoList list);

  void Open(Studio opened);
  // Raised whenever a shot is bought or won, or the share reward paid.
  void InitPhoto() { refreshed.Raise(); }
  // False when the coins are short.
  [[nodiscard]] bool PurchasePhoto();
  // Takes the photo on the frame's end, without the controls; false without a shot in the paid studio.
  bool Screehshot();
  // Saves the photo and answers the file, or none when that failed. The first that works pays.
  std::optional<std::filesystem::path> Share();
  void PhotoRelease() { tex.reset(); }

  // 0 is the player's own living room; the others are numbered from 1.
  void CreateBg(int chosen);
  // 0 takes the prop away.
  void CreateSticker(int chosen);
  void Pose(int chosen);
  bool CanPose() const { return !pet.state.modes.isSleeping && pet.state.teeth.IsAnyDirt(); }

  Studio Mode() const { return studio; }
  bool HasShot() const { return prefs.Int("Photo_Shot") != 0; }
  bool IsShareRewardPaid() const { return prefs.Int("Facebook_Share") != 0; }
  const std::optional<Capture>& Photo() const { return tex; }
  int Backdrop() const { return backdrop; }
  int Prop() const { return prop; }
  int PoseShown() const { return pose; }

  const PhotoList list;
  PhotoWidgets widgets;

  Signal<> refreshed;
  Signal<> photoTaken;
  Signal<> left;

 private:
  Routine TakePhoto();
  void ShareReward();
  void DestroyBg();
  void DestroySticker();
  void ClearLiving();
  void PhotoExit();
  void LevelUp();
  DecorElement& Element(std::string_view name) const;

  Pet& pet;
  Preferences& prefs;
  RoomSets& sets;
  MissionsManager& missions;
  Studio studio = Studio::Free;
  std::optional<Capture> tex;
  Handle<Object> prefabBg;
  Handle<Object> prefabSticker;
  // A photo was taken since experience was last paid.
  int isLevelUp = 0;
  int backdrop = 0;
  int prop = 0;
  int pose = 0;
};

}  // namespace zib
