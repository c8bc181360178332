// Completes the missions, hides their objects, and leads the player to the items that they unlock.
#pragma once

#include <map>

#include "home/RoomSets.h"
#include "rewards/ExitPoints.h"
#include "rewards/PanelQueue.h"
#include "rewards/missions/MissionList.h"

namespace zib {

struct MissionsWidgets {
  Handle<Object> screen;
  std::function<void(int page)> showPage;
  std::function<Object&(const Mission&)> openDoneMenu;
  // The hidden objects, by mission.
  std::map<int, Handle<Object>> missionActive;
};

class MissionsManager : public Component {
 public:
  static constexpr int perPage = 8;
  static constexpr int pageCount = ItemList::missionCount / perPage;

  MissionsManager(Wardrobe& wardrobe, RoomSets& sets, PanelQueue& panels, MissionList missions);

  // Each is called after its counter has been raised. A mission that this completes is saved at once, and
  // announced on the missions screen when nothing else is going on.
  void Feed() { Check("feeder"); }
  void Travel() { Check("traveler"); }
  void Like() { Check("Travel_Like_Get"); }
  void Energy() { Check("sleeper"); }
  void Wash() { Check("washTumbit"); }
  void Share() { Check("photographer"); }
  void Wheel() { Check("wheelOfFortune"); }
  // Completes a hidden object's or an album's mission; the done panel opens where the player is.
  void GiveMissionReward(int mission);

  bool IsDone(int mission) const { return prefs.Int(missions[mission].Key()) != 0; }
  // How far its counter has come, up to the threshold.
  int Progress(const Mission& mission) const;
  MissionReward Reward(int mission) const { return RewardOf(wardrobe, mission); }
  std::string RewardName(int mission) const;

  // Draws which hidden objects show.
  void InitMissions();

  void Open();
  void Next() { ShowPage(missionsOrder + 1); }
  void Previous() { ShowPage(missionsOrder - 1); }

  // The done panel's button.
  void ShowReward(int mission);
  // Opens the wardrobe or the living room's decoration at that mission's item.
  void RewardMission(int mission);

  const MissionList missions;
  // Set by the screens' set-up.
  MissionsWidgets widgets;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Check(std::string_view counter);
  void Record(const Mission& mission);
  Object& Announce(const Mission& mission);
  void ShowPage(int page);
  void MissionExit();

  Wardrobe& wardrobe;
  Pet& pet;
  Preferences& prefs;
  RoomSets& sets;
  PanelQueue& panels;
  ExitPoints points;
  int missionsOrder = 0;
};

}  // namespace zib
