/*
 * Builds the bedroom's lamp, light button, night picture and potion offer, and ties them to the
 * pet's sleep. Two switches do the same thing, and one refresh function brings the room in line
 * with the state after a press or when the bedroom is shown.
 */
#include "pet/screens/Bedroom.h"

#include "pet/AnimationManager.h"
#include "pet/BarManager.h"
#include "pet/Lamp.h"
#include "pet/RoomNavigator.h"

namespace zib {
namespace {

// Returns the clip player and not the card, because Lamp works the offer through its animation.
// The offer starts hidden, and taking it only raises a signal.
ClipPlayer& BuildPotionOffer(Pet& pet, Object& menu) {
  Object& offer = menu.AddChild({.name = "potion", .at = {0, 424}, .anchor = Anchor::Top, .hidden = true});
  Object& card = AddPanel(offer, {0, 0}, {440, 168});
  AddImage(card, {.picture = "Food/PotionEnergy", .at = {-134, 6}, .size = Vec2{136}});
  AddButton(card, {.name = "potion.take",
                   .at = {66, 2},
                   .size = {250, 100},
                   .tone = Tone::Go,
                   .icon = "Atlas/Home/energy",
                   .text = Localized(menu, "Free"),
                   .onClick = [&pet] { pet.potionOfferTaken.Raise(); }});
  return offer.Add<ClipPlayer>("Home", "Room_Potions");
}

}  // namespace

void BuildBedroom(Pet& pet) {
  Object& menu = *pet.hub.screen.roomMenu[Room::Bedroom];
  // Added before the lamp and the light, so that the night does not cover the switches.
  Object& night =
      AddImage(menu, {.name = "bedroom.night", .picture = "Background/Night/night", .hidden = true})
          .GetObject();
  night.Add<ClipPlayer>("Home", "Nightfall").playsWhenShown = true;
  Button& lamp = AddButton(menu, {.name = "bedroom.lamp", .at = {285, -30}, .size = {150, 210}, .tone = {}});
  Button& light = AddButton(menu, {.name = "bedroom.light",
                                   .at = {288, -372},
                                   .size = Vec2{112},
                                   .tone = Tone::Second,
                                   .icon = "Atlas/Home/moon"});
  pet.lamp = menu.Add<Lamp>(pet, night, BuildPotionOffer(pet, menu));

  // Runs only on events, after pet.lamp is set. It keeps a reference to the light's icon, so the
  // button must be made with one. The icon shows what a press brings: the sun during sleep, the
  // moon otherwise.
  const auto refresh = [&pet, &icon = *light.Face().Find("icon")->Get<Image>()] {
    pet.lamp->LampOnOff();
    pet.lamp->CheckEnergy();
    icon.SetPicture(pet.state.needs.isSleeping ? "Atlas/Home/sun" : "Atlas/Home/moon");
  };
  pet.rooms->roomShown.Connect([refresh](Room room) {
    if (room == Room::Bedroom) refresh();
  });
  for (Button* lightSwitch : {&lamp, &light}) {
    lightSwitch->sound = "Ui/lamp";
    lightSwitch->clicked.Connect([&pet, refresh] {
      // The refresh comes last, because it reads the sleeping state that the press has just acted
      // on.
      pet.bar->Sleep();
      pet.animation->SleepAnimation();
      refresh();
    });
  }
}

}  // namespace zib
