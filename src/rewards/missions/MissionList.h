// The missions: what completes each, from assets/data/missions.json, and the item that it unlocks.
#pragma once

#include "wardrobe/Wardrobe.h"

namespace zib {

// Where a hidden object waits to be found.
struct HidingPlace {
  // Without one, it is in the city.
  std::optional<Room> room;
  Vec2 at{0};
  bool isMirrored = false;
  // The clip that gives it away.
  std::string motion;
};

// One that has neither a counter nor a hiding place is completed by an album.
struct Mission {
  int number = 0;
  std::string counter;
  int threshold = 0;
  std::optional<HidingPlace> hidden;
  bool isAlwaysShown = false;

  // Its done flag, and the key of its text.
  std::string Key() const { return "Mission" + std::to_string(number); }
  std::string Picture() const { return "Missions/" + Key(); }
};

struct MissionList {
  // Refuses a file with a mission that would unlock no item of the wardrobe or of the living room's sky.
  MissionList(const Data& file, const Wardrobe& wardrobe);

  const Mission& operator[](int number) const { return all.at(static_cast<std::size_t>(number - 1)); }
  // An object shows with a chance of one in this.
  int MissionChance(int level) const { return std::clamp(rarest - level, commonest, rarest); }

  std::vector<Mission> all;
  int points;
  int commonest;
  int rarest;
};

struct MissionReward {
  const Catalogue& catalogue;
  int index;
  // Without one, it is a sky for the living room.
  std::optional<Category> category;
};

// Throws FatalError when no item is that mission's reward.
MissionReward RewardOf(const Wardrobe& wardrobe, int mission);

}  // namespace zib
