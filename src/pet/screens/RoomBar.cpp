/*
 * Builds the bottom bar, one column for each room, and returns the gauges so that their owner can
 * fill them. A press only asks for a room through a callback; the highlight follows the signal
 * that a room was entered. It therefore also stays right when a room is opened by other means. The
 * pet's own bar makes the navigator first, since the columns need its current room and its signal.
 */
#include "pet/screens/RoomBar.h"

#include "engine/animation/Tween.h"
#include "pet/RoomNavigator.h"

namespace zib {
namespace {

constexpr Vec2 buttonSize{152, 112};
constexpr float columnWidth = 172;

// Sets the whole look for either state, so calling it twice with the same value does no harm.
// OutBack carries the lift slightly past its end before it settles.
void ShowSelected(Object& look, bool isSelected) {
  look.Get<Image>()->SetPicture(ButtonPicture(isSelected ? Tone::Selected : Tone::Plain));
  const TweenDef lift{.duration = 0.25f, .ease = Ease::OutBack};
  MoveTo(look, {0, isSelected ? 9 : 0}, lift);
  ScaleTo(look, Vec2{isSelected ? 1.12f : 1}, lift);
}

struct Column {
  Room room;
  std::string name;
  std::string need;
};

NeedGauge BuildColumn(Object& parent, const Column& def, const std::function<void(Room)>& open,
                      bool isSelected, Signal<Room>& entered) {
  const auto& [room, name, need] = def;
  // The room's enum value decides the place: 0 lands at (0 - 1.5) * 172 = -258, then come -86, 86
  // and 258. The four columns are thus centred on the bar.
  Object& column = parent.AddChild({.at = {(static_cast<float>(room) - 1.5f) * columnWidth, -530}});
  // The callback and the room are copied, because the definition is a temporary that is gone once
  // the column is built.
  Button& button = AddButton(
      column, {.name = "room." + name, .size = buttonSize, .tone = {}, .onClick = [open, room = room] {
                 open(room);
               }});
  button.sound = "Ui/swish";
  Object& look = AddButtonPlate(button.Face(), buttonSize, Tone::Plain).GetObject();
  AddImage(look, {.picture = "Atlas/Home/" + name, .at = {0, 4}});
  ShowSelected(look, isSelected);
  // Each column hears of each room entered, so the new one rises and the old one drops without
  // either knowing the other.
  entered.Connect([&look, room = room](Room shown) { ShowSelected(look, shown == room); });

  constexpr Vec2 gaugeSize{buttonSize.x, 32};
  ProgressBar& bar = AddProgressBar(column, {.at = {0, -82}, .size = gaugeSize});
  Label& label = AddLabel(bar.GetObject(), {.name = "need." + need, .box = gaugeSize, .style = {.size = 23}});
  Object& marker =
      AddImage(bar.GetObject(),
               {.name = "need." + need + ".changed", .picture = "Atlas/Home/sparkles", .at = {64, 14}})
          .GetObject();
  // Invisible through alpha and not hidden, so the object stays active and can be faded in.
  marker.alpha = 0;
  return {bar, label, marker};
}

}  // namespace

NeedGauges BuildRoomBar(Pet& pet) {
  Object& bar = *pet.hub.screen.roomBar;
  RoomNavigator& rooms = *(pet.rooms = bar.Add<RoomNavigator>(pet));
  return AddRoomBar(
      bar, rooms.Current(), [&rooms](Room room) { rooms.Open(room); }, rooms.roomEntered);
}

NeedGauges AddRoomBar(Object& bar, Room current, std::function<void(Room)> open, Signal<Room>& entered) {
  // The panel goes in first, behind the columns.
  AddPanel(bar, {0, -592}, {Display::width + 16, 272});
  const auto column = [&](const Column& def) {
    return BuildColumn(bar, def, open, def.room == current, entered);
  };
  return {.food = column({Room::Kitchen, "kitchen", "food"}),
          .joy = column({Room::Living, "living", "joy"}),
          .energy = column({Room::Bedroom, "bedroom", "energy"}),
          .life = column({Room::Bathroom, "bathroom", "life"})};
}

}  // namespace zib
