/*
 * Turns the missions' data into a list with one entry for each number, and finds the item that
 * each unlocks. The constructor looks up every reward at load time, so a mission without one is
 * refused then and not when a player completes it. It needs the clothes and sky catalogues of the
 * wardrobe to be in place already.
 */
#include "rewards/missions/MissionList.h"

#include <fmt/core.h>

#include "engine/core/FatalError.h"
#include "wardrobe/Catalogue.h"
#include "wardrobe/DressingRoom.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

// An empty result means the city; any other name that is not a room's is refused.
std::optional<Room> ReadRoom(const Data& place) {
  constexpr PerRoom<std::string_view> names{{"Living", "Kitchen", "Bathroom", "Room"}};
  for (const Room room : allRooms) {
    if (place.String() == names[room]) return room;
  }
  if (place.String() != "City") place.Fail("is neither a room nor the city");
  return {};
}

Mission ReadMission(const Data& record, int number) {
  record.AllowOnly({"counter", "reaches", "hiddenIn", "at", "mirrored", "motion", "always"});
  Mission mission{.number = number, .isAlwaysShown = record.Bool("always", false)};
  if (const std::optional<Data> counter = record.Find("counter")) {
    mission.counter = counter->String();
    mission.threshold = record["reaches"].Int(1);
  }
  if (const std::optional<Data> place = record.Find("hiddenIn")) {
    mission.hidden = {.room = ReadRoom(*place),
                      .at = record["at"].Pair(),
                      .isMirrored = record.Bool("mirrored", false),
                      .motion = record["motion"].String()};
  }
  return mission;
}

// Clothes are searched before skies, and the first match wins. The index counts within the
// catalogue returned beside it.
std::optional<MissionReward> FindReward(const Wardrobe& wardrobe, int mission) {
  for (const Category category : allCategories) {
    const Catalogue& clothes = (*wardrobe.dressing)[category];
    if (const auto index = clothes.items.Find(&Item::surprise, mission))
      return MissionReward{clothes, *index, category};
  }
  const Catalogue& skies = *wardrobe.notifs->livingSky;
  if (const auto index = skies.items.Find(&Item::surprise, mission)) return MissionReward{skies, *index, {}};
  return {};
}

}  // namespace

// The lower limit for rarest is read from commonest, so commonest must stay declared before it in
// the struct.
MissionList::MissionList(const Data& file, const Wardrobe& wardrobe)
    : points(file["points"].Int(0)),
      commonest(file["commonest"].Int(1)),
      rarest(file["rarest"].Int(commonest)) {
  const Data records = file["missions"];
  // Numbers start at 1 and none is skipped, because operator[] looks up number - 1. A number
  // without a record still gets an entry, with neither counter nor hiding place.
  for (int number = 1; number <= ItemList::missionCount; ++number) {
    const std::optional<Data> record = records.Find(std::to_string(number));
    all.push_back(record ? ReadMission(*record, number) : Mission{.number = number});
    if (!FindReward(wardrobe, number))
      records.Fail(fmt::format("mission {} is the reward of no item in data/catalogues", number));
  }
}

MissionReward RewardOf(const Wardrobe& wardrobe, int mission) {
  if (auto reward = FindReward(wardrobe, mission)) return *reward;
  throw FatalError(fmt::format("data/catalogues: no item is the reward of mission {}", mission));
}

}  // namespace zib
