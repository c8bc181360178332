#include "pet/screens/RoomBar.h"

#include "engine/animation/Tween.h"
#include "pet/RoomNavigator.h"

namespace zib {
namespace {

constexpr Vec2 buttonSize{152, 112};
constexpr float columnWidth = 172;

void ShowSelected(Object& look, bool isSelected) {
  look.Get<Image>()->SetPicture(ButtonPicture(isSelected ? Tone::Selected : Tone::Plain));
  const TweenDef lift{.duration = 0.25f, .ease = Ease::OutBack};
  MoveTo(look, {0, isSelected ? 9 : 0}, lift);
  ScaleTo(look, Vec2{isSelected ? 1.12f : 1}, lift);
}

NeedGauge BuildColumn(Pet& pet, Room room, const std::string& name, const std::string& need) {
  RoomNavigator& rooms = *pet.rooms;
  Object& column =
      pet.hub.screen.roomBar->AddChild({.at = {(static_cast<float>(room) - 1.5f) * columnWidth, -530}});
  Button& button =
      AddButton(column, {.name = "room." + name, .size = buttonSize, .tone = {}, .onClick = [&rooms, room] {
                           rooms.Open(room);
                         }});
  button.sound = "Ui/swish";
  Object& look = AddButtonPlate(button.Face(), buttonSize, Tone::Plain).GetObject();
  AddImage(look, {.picture = "Atlas/Home/" + name, .at = {0, 4}});
  ShowSelected(look, room == rooms.Current());
  rooms.roomEntered.Connect([&look, room](Room entered) { ShowSelected(look, entered == room); });

  constexpr Vec2 gaugeSize{buttonSize.x, 32};
  ProgressBar& bar = AddProgressBar(column, {.at = {0, -82}, .size = gaugeSize});
  Label& label = AddLabel(bar.GetObject(), {.name = "need." + need, .box = gaugeSize, .style = {.size = 23}});
  Object& marker =
      AddImage(bar.GetObject(),
               {.name = "need." + need + ".changed", .picture = "Atlas/Home/sparkles", .at = {64, 14}})
          .GetObject();
  marker.alpha = 0;
  return {bar, label, marker};
}

}  // namespace

NeedGauges BuildRoomBar(Pet& pet) {
  Object& bar = *pet.hub.screen.roomBar;
  pet.rooms = bar.Add<RoomNavigator>(pet);
  AddPanel(bar, {0, -592}, {Display::width + 16, 272});
  return {.food = BuildColumn(pet, Room::Kitchen, "kitchen", "food"),
          .joy = BuildColumn(pet, Room::Living, "living", "joy"),
          .energy = BuildColumn(pet, Room::Bedroom, "bedroom", "energy"),
          .life = BuildColumn(pet, Room::Bathroom, "bathroom", "life")};
}

}  // namespace zib
