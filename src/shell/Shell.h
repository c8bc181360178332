// The platform's services, and what the shell remembers for the whole run, across scenes.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/StoreReview.h"
#include "platform/Videos.h"

namespace zib {

class Controller;

// In the order in which they are tested when one must be chosen.
enum class Room { Living, Kitchen, Bathroom, Bedroom };
inline constexpr std::array allRooms{Room::Living, Room::Kitchen, Room::Bathroom, Room::Bedroom};

template <typename T>
struct PerRoom : std::array<T, allRooms.size()> {
  T& operator[](Room room) { return this->at(static_cast<std::size_t>(room)); }
  const T& operator[](Room room) const { return this->at(static_cast<std::size_t>(room)); }
};

struct Shell : Platform {
  // The version of the saved data as a whole, and of the experience points within it.
  static constexpr float version = 1.8f;
  static constexpr int levelProgressUpdateVers = 2;

  Videos& videos;
  StoreReview& review;
  Settings settings;
  Handle<Controller> controller;

  // Seconds away, as last measured; negative when the clock was set back.
  float timeDiff = 0;
  bool newDay = false;

  // Taller than 17:9.
  bool isWideScreen = false;
  int sessionStartHour = 0;
  // The player is a child, or has not said otherwise.
  bool isCoppa = true;

  // Set by the folders above, and read here as well.
  bool isTutoEnable = false;
  bool isWaitingLevelUp = false;
  // The daily gift's day in its calendar.
  int bonusDay = 0;
  PerRoom<bool> isRoomCreated{};
};

}  // namespace zib
