/*
 * Sets up the missions: creates their manager, builds the pages, supplies the dialog for a
 * completed mission, and places the hidden objects in the rooms. The manager decides when a
 * mission is done and calls back through its widgets to open the dialog. In the other direction, a
 * tap on a hidden object or on the dialog's button calls the manager. Closures here keep
 * references to missions in the manager's list, which must outlive them.
 */
#include "rewards/missions/screens/Missions.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "rewards/missions/screens/MissionsPages.h"
#include "rewards/screens/PrizeParts.h"

namespace zib {
namespace {

constexpr Vec2 prizeAt{0, 20};

void AddDeed(Object& panel, const Mission& mission) {
  Object& strip = AddPill(panel, {20, 316}, {500, 96}, palette::hollow).GetObject();
  AddImage(strip, {.picture = mission.Picture(), .at = {-228, 4}});
  AddImage(strip, {.picture = "Atlas/Missions/done", .at = {-186, -34}});
  AddLabel(strip, {.name = "missionDone.number",
                   .text = panel.GetScene().GetEngine().localization.Text("Mission number", mission.number),
                   .at = {40, 25},
                   .box = {370, 30},
                   .style = {.size = 22, .color = palette::Main(Tone::Selected)}});
  AddLabel(strip, {.name = "missionDone.mission",
                   .text = Localized(panel, mission.Key()),
                   .at = {40, -12},
                   .box = {370, 46},
                   .style = {.size = 30}});
}

// The wall around the window, in a frame.
void AddSky(Object& panel, const MissionReward& reward) {
  constexpr Vec2 frame{330, 380};
  // The plate is 362 by 420 against a window of 330 by 380, which leaves a border of 16 at the
  // sides and 20 above and below, before the shift of 4.
  AddButtonPlate(panel, frame + Vec2{32, 40}, Tone::Reward, prizeAt - Vec2{0, 4});
  Object& view = panel.AddChild({.at = prizeAt});
  // The clip is centred on the view's own origin, so the wallpaper, which is larger than the
  // window, is cut off at the frame.
  view.clip = Rect::Around({0, 0}, frame);
  // Only for a reward without a category: its catalogue must be a DecorElement, or the cast throws
  // std::bad_cast.
  const std::string picture =
      dynamic_cast<const DecorElement&>(reward.catalogue).place.Template(reward.index);
  // At a scale of 0.52 the window takes in about 635 by 731 units of the picture.
  AddImage(view, {.picture = picture, .at = {0, -120}}).GetObject().scale = Vec2{0.52f};
}

// Makes a new dialog for each completed mission and returns its object, which the manager hands on
// to the panel queue.
Object& OpenDoneMenu(Wardrobe& wardrobe, MissionsManager& manager, const Mission& mission) {
  Object& panels = *wardrobe.pet.hub.screen.panels;
  Dialog& dialog = AddDialog(
      panels, {.name = "missionDone", .title = Localized(panels, "Mission done"), .size = {620, 880}});
  Object& panel = dialog.Panel();
  AddSunburst(panel, prizeAt, 520);
  const MissionReward reward = manager.Reward(mission.number);
  // A piece of clothing is shown on the pet, a sky in a frame.
  reward.category ? AddPetWearing(panel, prizeAt - Vec2{0, 200}, wardrobe, *reward.category, reward.index)
                  : AddSky(panel, reward);
  AddDeed(panel, mission);
  AddLabel(panel, {.name = "missionDone.reward",
                   .text = manager.RewardName(mission.number),
                   .at = {0, -232},
                   .box = {520, 56},
                   .style = {.size = 42}});
  Button& show = AddButton(panel, {.name = "missionDone.show",
                                   .at = {0, -342},
                                   .size = {380, 116},
                                   .tone = Tone::Reward,
                                   .icon = reward.catalogue.Icon(),
                                   .text = Localized(panel, "Show me")});
  Beckon(show.GetObject());
  show.clicked.Connect([&dialog, &manager, &mission] {
    // The dialog closes first, so that it does not stay open over the page where the reward is
    // shown.
    dialog.Close();
    manager.ShowReward(mission.number);
  });
  // Each call adds a dialog, so a closed one is destroyed; otherwise they would pile up among the
  // panels.
  dialog.closed.Connect([&dialog] { dialog.GetObject().Destroy(); });
  dialog.Open();
  return dialog.GetObject();
}

// Builds a tappable object that starts out hidden; InitMissions may show it later, through the
// handle kept in missionActive.
Object& AddHiddenObject(Object& parent, MissionsManager& manager, const Mission& mission,
                        const HidingPlace& place) {
  Button& button = AddButton(parent, {.name = fmt::format("hidden.{}", mission.number),
                                      .at = place.at,
                                      .size = Vec2{Button::leastSize},
                                      .tone = {}});
  Object& object = button.GetObject();
  object.Hide();
  // The flip is applied to a child and not to the button, and the clip plays on that child, so the
  // picture, its shadow and its motion are all mirrored together.
  Object& mirror = button.Face().AddChild();
  mirror.scale.x = place.isMirrored ? -1 : 1;
  if (place.motion == "Sit") AddImage(mirror, {.picture = "Atlas/Home/hiddenShadow", .at = {0, -40}});
  AddImage(mirror.AddChild({.name = "thing"}), {.picture = mission.Picture(), .size = Vec2{92}});
  AddImage(mirror, {.name = "glint", .picture = "Atlas/Home/glint", .at = {-14, 34}});
  // The object is hidden when the player is added, so the clip has to start when it is shown.
  mirror.Add<ClipPlayer>("Rewards", place.motion).playsWhenShown = true;
  button.clicked.Connect([&object, &manager, &mission] {
    // Hiding it at once prevents a second tap, which matters because GiveMissionReward does not
    // check whether the mission is already done.
    object.Hide();
    manager.GiveMissionReward(mission.number);
  });
  return object;
}

}  // namespace

void AddHiddenObjects(MissionsManager& manager, std::optional<Room> room, Object& parent) {
  for (const Mission& mission : manager.missions.all) {
    // An empty room equals only another empty one, so passing no room selects the objects of the
    // city. The first test keeps missions without a hiding place out of the comparison.
    if (mission.hidden && mission.hidden->room == room)
      manager.widgets.missionActive[mission.number] =
          AddHiddenObject(parent, manager, mission, *mission.hidden);
  }
}

MissionsManager& BuildMissions(Wardrobe& wardrobe, RoomSets& sets, PanelQueue& panels) {
  Pet& pet = wardrobe.pet;
  MissionsManager& manager = panels.GetObject().Add<MissionsManager>(
      wardrobe, sets, panels, MissionList(panels.GetEngine().resources.Read("data/missions"), wardrobe));
  BuildMissionsPages(pet, manager);
  // Must be set before a mission is announced, since Announce calls it without a check.
  manager.widgets.openDoneMenu = [&wardrobe, &manager](const Mission& mission) -> Object& {
    return OpenDoneMenu(wardrobe, manager, mission);
  };
  // This covers the rooms only; the objects of the city need a call to AddHiddenObjects with an
  // empty room.
  for (const Room room : allRooms) {
    // Under the room's controls, and under the bedroom's night.
    Object& menu = *pet.hub.screen.roomMenu[room];
    Object& layer = menu.AddChild();
    layer.MoveBehind(*menu.Children().front());
    AddHiddenObjects(manager, room, layer);
  }
  return manager;
}

}  // namespace zib
