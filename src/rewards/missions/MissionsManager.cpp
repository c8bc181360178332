/*
 * Watches the counters, records each mission once its threshold is reached, and queues its
 * announcement. A completion is saved at once, while the panel waits its turn in the queue and may
 * open the missions screen first. Points are earned as missions are recorded and paid when the
 * missions screen is left.
 */
#include "rewards/missions/MissionsManager.h"

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

// Long enough to see the meal swallowed or the foam rinsed off.
constexpr float announceDelay = 1;

}  // namespace

// The parameter has been moved from by the time points is set up, so the points are read through
// this->missions, which has to be declared before it.
MissionsManager::MissionsManager(Wardrobe& wardrobe, RoomSets& sets, PanelQueue& panels, MissionList missions)
    : missions(std::move(missions)),
      wardrobe(wardrobe),
      pet(wardrobe.pet),
      prefs(pet.shell.prefs),
      sets(sets),
      panels(panels),
      points(pet, this->missions.points) {}

void MissionsManager::OnCreate() {
  pet.mealEaten.Connect(*this, [this] { Feed(); });
  pet.longSleepCounted.Connect(*this, [this] { Energy(); });
  pet.washed.Connect(*this, [this] { Wash(); });
}

// No hidden objects are drawn here while the tutorial is on.
void MissionsManager::OnStart() {
  if (!pet.shell.isTutoEnable) InitMissions();
}

void MissionsManager::Check(std::string_view counter) {
  for (const Mission& mission : missions.all) {
    // The done flag keeps a counter that goes on rising past its threshold from completing the
    // mission again.
    if (mission.counter != counter || Progress(mission) < mission.threshold || IsDone(mission.number))
      continue;
    // Recording comes before the delay, so the mission stays done even if the game is closed
    // before the announcement. The closures may refer to the mission, as the list is const and its
    // entries never move.
    Record(mission);
    After("Announce", announceDelay, [this, &mission] {
      panels.Add([this, &mission]() -> Object& {
        if (!widgets.screen->IsActive()) Open();
        // Eight missions fill a page: mission 8 is on page 0 and mission 9 on page 1.
        ShowPage((mission.number - 1) / perPage);
        return Announce(mission);
      });
    });
  }
}

void MissionsManager::GiveMissionReward(int mission) {
  Record(missions[mission]);
  panels.Add([this, mission]() -> Object& { return Announce(missions[mission]); });
}

void MissionsManager::Record(const Mission& mission) {
  points.Earn();
  // The flag is set before the badges are told to refresh, so that they count this mission as
  // done.
  prefs.SetInt(mission.Key(), 1);
  prefs.Flush();
  pet.badgesWentStale.Raise();
}

Object& MissionsManager::Announce(const Mission& mission) {
  pet.hub.sound.Reward();
  pet.hub.particle.Play();
  return widgets.openDoneMenu(mission);
}

int MissionsManager::Progress(const Mission& mission) const {
  return std::clamp(prefs.Int(mission.counter), 0, mission.threshold);
}

std::string MissionsManager::RewardName(int mission) const {
  const MissionReward reward = Reward(mission);
  return Localized(GetObject(), reward.catalogue.items[reward.index].itemName);
}

void MissionsManager::InitMissions() {
  // The chance improves with the level: with a rarest of 10 and a commonest of 3, level 4 gives 6,
  // and any level from 7 on gives 3.
  const int missionChance = missions.MissionChance(pet.state.level.currentLevel);
  for (const auto& [mission, object] : widgets.missionActive) {
    if (IsDone(mission)) continue;
    if (missions[mission].isAlwaysShown || GetEngine().random.Int(0, missionChance) == 0) object->Show();
  }
}

void MissionsManager::Open() {
  pet.rooms->OpenPage(*widgets.screen, [this] { MissionExit(); });
  pet.rooms->SetRoomSeen(false);
  pet.hub.loader.ColliderEnable();
  pet.hub.screenOpened.Raise(Screen::Missions);
  ShowPage(missionsOrder);
}

void MissionsManager::ShowPage(int page) {
  // Adding pageCount first keeps the remainder from going negative: with 4 pages, -1 leads to page
  // 3, and 4 to page 0.
  missionsOrder = (page + pageCount) % pageCount;
  widgets.showPage(missionsOrder);
}

void MissionsManager::MissionExit() {
  pet.rooms->SetRoomSeen(true);
  points.Pay();
}

void MissionsManager::ShowReward(int mission) {
  pet.hub.sound.Bonus();
  RewardMission(mission);
}

// The points for leaving the missions screen may bring a level-up, which would close the reward's page.
void MissionsManager::RewardMission(int mission) {
  const MissionReward reward = Reward(mission);
  if (reward.category) {
    wardrobe.dressing->DressingOpen(*reward.category, reward.index);
    panels.WaitFor(*wardrobe.dressing->dressingPage);
  } else {
    sets.DecoLivingOpen(reward.index);
    panels.WaitFor(*sets.decoPages[Room::Living]);
  }
}

}  // namespace zib
