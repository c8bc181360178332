/*
 * Builds the bath page once and opens it on demand. The patches hang on the pet's parts and the
 * tools on the page, and TriggerBubbleBath, which sits on the page, joins them: it is live only
 * while the page shows. Opening borrows the room's tub and glides it to the middle; leaving
 * returns it and pays the experience. The steps are announced through bathStepTaken along the way.
 */
#include "pet/hygiene/screens/Bath.h"

#include "engine/animation/Tween.h"
#include "pet/AnimationManager.h"
#include "pet/RoomNavigator.h"
#include "pet/hygiene/DirtManager.h"
#include "pet/hygiene/TriggerBubbleBath.h"
#include "pet/hygiene/TriggerShower.h"
#include "pet/hygiene/screens/CareParts.h"

namespace zib {
namespace {

// Brings the tub from its place in the room to the middle of the floor.
constexpr Vec2 tubOffset{240, -200};
constexpr float tubScale = 1.6f;
// Wide and long enough to reach all of the pet from where the shower hangs.
constexpr Collider2DDef stream{.size = {380, 760}, .center = {0, -380}};

std::vector<BathPatch> BuildPatches(const PetRig& rig, const Data& defs) {
  std::vector<BathPatch> patches;
  for (const Data& def : defs.Members()) {
    Collider2D& collider = AddPetCollider(rig, def, "bath." + def.Key());
    // Hidden until TriggerBubbleBath is enabled, so the pet has no bath colliders in the rooms.
    collider.GetObject().Hide();
    patches.push_back({collider, collider.GetObject().Add<Foam>(collider.def.size)});
  }
  return patches;
}

// Answers its water.
Particles& BuildShower(Pet& pet, Object& page) {
  // The stream is centred half its height below its origin, so it spans from 0 down to -760. Held
  // by the finger, this collider is the one that rinses.
  CareTool& shower = AddTool(pet, page,
                             {.name = "bath.shower",
                              .model = "Shower",
                              .at = {0, 440},
                              .grip = {260, 190},
                              .part = tool::shower,
                              .shape = stream});
  // A second collider of the same shape, under the name to which the pet reacts when water first
  // reaches it. It can be found only after AddTool has built the model.
  Object& spout = *shower.GetObject().Find(tool::water);
  Particles& water = spout.Add<Particles>("Shower");
  TriggerShower& trigger = spout.Add<TriggerShower>(pet, water, spout.Add<Collider2D>(stream));
  // The tool also reports false when the page closes, which stops the water and its sound.
  shower.held.Connect(trigger, [&trigger](bool isHeld) { trigger.OnPress(isHeld); });
  return water;
}

// Answers its bubbles.
Particles& BuildSponge(Pet& pet, Object& page) {
  CareTool& sponge = AddTool(pet, page,
                             {.name = "bath.sponge",
                              .model = "Sponge",
                              .at = {250, -250},
                              .grip = {200, 180},
                              .part = tool::sponge,
                              .shape = {.size = Vec2{96}, .isRound = true, .isSwept = true},
                              .sound = "Ui/pop"});
  sponge.Grip().dragged.Connect([&pet](Vec2) { pet.bathStepTaken.Raise(BathStep::SpongeDragged); });
  sponge.Grip().dragEnded.Connect([&pet] { pet.bathStepTaken.Raise(BathStep::SpongeDropped); });
  return sponge.GetObject().Add<Particles>("Bubbles");
}

// The room lends its own tub, so it is the one that the player chose and shows only once.
void OpenBath(Pet& pet, Object& page, Object& tubPlace) {
  Object& room = *pet.hub.screen.roomBG[Room::Bathroom];
  Object& tub = *room.Find("Bathtub");
  // Runs on leaving. The tub goes back to the room here, or the bathroom would be without it.
  pet.rooms->OpenPage(page, [&pet, &room, &tub] {
    tub.SetParent(room);
    pet.dirt->BathExit();
    pet.bathStepTaken.Raise(BathStep::Left);
  });
  tub.SetParent(tubPlace);
  // The last visit left the place at the end of its glide. Starting again from 0 and scale 1, it
  // moves to (240, -200) and grows to 1.6.
  tubPlace.position = Vec2{0};
  tubPlace.scale = Vec2{1};
  const TweenDef glide{.duration = AnimationManager::moveTime, .ease = Ease::OutCubic};
  MoveTo(tubPlace, tubOffset, glide);
  ScaleTo(tubPlace, Vec2{tubScale}, glide);
  pet.animation->Place(Spot::BathTub);
  pet.hub.screenOpened.Raise(Screen::Bathtub);
  pet.bathStepTaken.Raise(BathStep::Entered);
}

}  // namespace

void BuildBath(Pet& pet, const Data& body) {
  Object& page = AddCarePage(pet, "bath");
  BathWidgets widgets{.patches = BuildPatches(pet.rig, body["patches"]), .water = BuildShower(pet, page)};
  widgets.splash = pet.rig.Part("head")->AddChild().Add<Particles>("Splash");
  Object& tubPlace = page.AddChild();
  widgets.bubble = BuildSponge(pet, page);
  // Comes last, since the widgets are moved into the component and must be complete by then.
  page.Add<TriggerBubbleBath>(pet, std::move(widgets));

  AddWaysIn(pet, {.name = "bathroom.bath",
                  .icon = "Atlas/Home/bath",
                  .at = {-280, -366},
                  .furniture = "bathroom.tub",
                  .furnitureBox = {{-360, -250}, {-170, 20}},
                  .open = [&pet, &page, &tubPlace] { OpenBath(pet, page, tubPlace); }});
}

}  // namespace zib
