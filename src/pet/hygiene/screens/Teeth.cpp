/*
 * Builds the close-up of the mouth: brushing zones, eyes and tartar on the pet, hover zones and
 * tools on the page. The tools are told apart by the names of their colliders; the brush works
 * through TriggerBrush, the laser through OnLaser. Opening swaps the room for a plain wall, loads
 * the teeth graphics and then starts TeethManager's visit; closing undoes each of these.
 * BuildTartar stands apart because TeethManager takes its spots when it is constructed.
 */
#include "pet/hygiene/screens/Teeth.h"

#include "pet/AnimationManager.h"
#include "pet/RoomNavigator.h"
#include "pet/hygiene/TriggerBrush.h"
#include "pet/hygiene/screens/CareParts.h"

namespace zib {
namespace {

// Where the placement "BathTeeth" puts the open mouth at every stage.
constexpr Vec2 mouthAt{0, -90};
constexpr Vec2 mouthSize{520, 320};

// Acts once as the laser enters, not for as long as it stays.
void OnLaser(Collider2D& collider, std::function<void()> hit) {
  collider.entered.Connect([hit = std::move(hit)](const Contact2D& contact) {
    if (contact.name == tool::laser) hit();
  });
}

void BuildBrushZones(Pet& pet, const Data& defs) {
  for (const Data& def : defs.Members()) {
    // The key becomes part of the object's name, from which TriggerBrush reads its row. A key
    // without "Up" counts as lower, and each row needs a zone with "Right" in its key, or it can
    // never be finished.
    Collider2D& collider = AddPetCollider(pet.rig, def, "teeth." + def.Key());
    Object& zone = collider.GetObject();
    // Tartar must show through the foam.
    zone.MoveBehind(*zone.Parent()->Children().front());
    zone.Add<TriggerBrush>(pet, BrushZone{.collider = collider,
                                          .foam = zone.AddChild().Add<Foam>(collider.def.size),
                                          .bubble = zone.AddChild().Add<Particles>("Toothpaste"),
                                          .shine = zone.AddChild().Add<Particles>("Shine")});
  }
}

// Hidden outside the close-up, so that the rooms have no live collider.
std::vector<Handle<Object>> BuildEyes(Pet& pet, const Data& defs) {
  std::vector<Handle<Object>> eyes;
  for (const auto& [name, side] : {std::pair{"eyeLeft", Side::Left}, {"eyeRight", Side::Right}}) {
    Collider2D& eye = AddPetCollider(pet.rig, defs[name], std::string("teeth.") + name);
    OnLaser(eye, [&pet, side] { pet.animation->TeethEye(side); });
    eye.GetObject().Hide();
    eyes.emplace_back(eye.GetObject());
  }
  return eyes;
}

void BuildHoverZones(Pet& pet, Object& page) {
  using enum TeethZone;
  const std::pair<TeethZone, Vec2> zones[] = {
      {LeftUp, {-1, 1}}, {RightUp, {1, 1}}, {LeftDown, {-1, -1}}, {RightDown, {1, -1}}, {Center, {0, 0}}};
  for (const auto& [zone, corner] : zones) {
    // A corner zone is a quarter of the mouth, 260 by 160, so LeftUp lies at (-130, -10). The
    // centre is 130 by 80 and overlaps the inner ends of all four.
    const Vec2 size = mouthSize / (zone == Center ? 4.f : 2.f);
    page.AddChild({.at = mouthAt + corner * size / 2.f})
        .Add<TouchArea>(TouchAreaDef{.size = size, .isControl = false})
        .hovered.Connect([&pet, zone](bool isOver) { pet.animation->TeethHover(zone, isOver); });
  }
}

// Each tool works from its tip back to the finger, since a child aims with either.
void BuildTools(Pet& pet, Object& page) {
  CareTool& brush = AddTool(pet, page,
                            {.name = "teeth.brush",
                             .model = "Brush",
                             .at = {-150, -500},
                             .grip = {300, 220},
                             .part = tool::brush,
                             .shape = {.size = {170, 50}, .center = {42, 0}, .isSwept = true},
                             .sound = "Ui/pop"});
  // Letting go of the brush needs no answer, unlike the laser, whose sound must be stopped.
  brush.held.Connect([&pet](bool isHeld) {
    if (isHeld) pet.teeth->OnPressBrush();
  });

  CareTool& laser = AddTool(pet, page,
                            {.name = "teeth.laser",
                             .model = "Laser",
                             .at = {176, -500},
                             .grip = {300, 220},
                             .part = tool::laser,
                             .shape = {.size = {170, 44}, .center = {62, 0}, .isSwept = true}});
  // The sparks sit on the part that CareTool shows and hides, so they are seen only while the
  // laser is held.
  Particles& sparks = laser.GetObject().Find(tool::laser)->Add<Particles>("Laser");
  laser.held.Connect([&pet, &sparks](bool isHeld) {
    if (!isHeld) return pet.teeth->OnReleaseLaser();
    sparks.Play();
    pet.teeth->OnPressLaser();
  });
}

// The close-up has a wall of its own: the room would be out of scale, and costly to draw under the big face.
void ShowCloseUp(Pet& pet, const std::vector<Handle<Object>>& parts, bool on) {
  for (const Handle<Object>& part : parts) part->SetActive(on);
  pet.hub.screen.roomBG[Room::Bathroom]->SetActive(!on);
}

void OpenTeeth(Pet& pet, Object& page, const std::vector<Handle<Object>>& closeUp) {
  // The list is copied, since this runs on leaving, long after the call has returned.
  pet.rooms->OpenPage(page, [&pet, closeUp] {
    ShowCloseUp(pet, closeUp, false);
    pet.hub.loader.graphics.Destroy(Graphics::Teeth);
    pet.teeth->TeethExit();
  });
  ShowCloseUp(pet, closeUp, true);
  pet.hub.loader.graphics.Load(Graphics::Teeth);
  pet.hub.screenOpened.Raise(Screen::WashTeeth);
  pet.teeth->TeethEnter();
}

}  // namespace

std::vector<Handle<Object>> BuildTartar(Pet& pet, const Data& teeth) {
  Particles& pop = pet.hub.screen.effects->AddChild().Add<Particles>("Tartar");
  std::vector<Handle<Object>> spots;
  for (const Data& def : teeth["spots"].Items()) {
    // Taken before the spot is added, so it equals the spot's place in the list, by which
    // RemoveDirt finds it. Names count from 1: index 0 is "teeth.spot1".
    const int index = static_cast<int>(spots.size());
    Collider2D& collider = AddPetCollider(pet.rig, def, "teeth.spot" + std::to_string(index + 1));
    // Refers to the object and not to the handle in the list, so it stays valid for the callback
    // below when the list grows.
    Object& spot = *spots.emplace_back(collider.GetObject());
    Object& look = AddImage(spot, {.picture = "Atlas/Care/tartar", .size = collider.def.size}).GetObject();
    // Every second spot is mirrored, so neighbours in the list do not look alike.
    look.scale.x = index % 2 == 0 ? 1 : -1;
    look.Add<ClipPlayer>("Care", "Wobble").playsWhenShown = true;
    OnLaser(collider, [&pet, &pop, &spot, index] {
      // One burst serves all the spots. It lives on the effects layer because RemoveDirt hides the
      // spot, and a burst beneath it would vanish too.
      pop.GetObject().SetWorldPosition(spot.WorldPosition());
      pop.Play();
      pet.teeth->RemoveDirt(index);
    });
  }
  // With no spots, TeethManager would have no valid index to draw when tartar appears.
  if (spots.empty()) teeth["spots"].Fail("must hold a spot");
  return spots;
}

void BuildTeeth(Pet& pet, const Data& teeth) {
  Object& page = AddCarePage(pet, "teeth");
  AddImage(page, {.picture = "Background/Teeth/counter"});
  BuildHoverZones(pet, page);
  BuildTools(pet, page);
  BuildBrushZones(pet, teeth["zones"]);

  std::vector<Handle<Object>> closeUp = BuildEyes(pet, teeth["eyes"]);
  // The wall starts hidden and stands behind the pet. It joins the eyes in the list, so that
  // ShowCloseUp switches them together.
  closeUp.emplace_back(AddImage(page, {.picture = "Background/Teeth/wall", .hidden = true}).GetObject())
      ->MoveBehind(*pet.rig.character);

  // The action takes a copy of the list, which must therefore be complete by now.
  AddWaysIn(pet, {.name = "bathroom.teeth",
                  .icon = "Atlas/Home/teeth",
                  .at = {280, -366},
                  .furniture = "bathroom.sink",
                  .furnitureBox = {{180, -240}, {360, 90}},
                  .open = [&pet, &page, closeUp] { OpenTeeth(pet, page, closeUp); }});
}

}  // namespace zib
