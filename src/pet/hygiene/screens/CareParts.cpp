/*
 * Holds the building steps that the bath and the teeth share. A way in is a pair of buttons with
 * one action, a page is a hidden layer with a blocker and a way back, and a tool is a puppet under
 * a drag area whose working part carries the collider.
 */
#include "pet/hygiene/screens/CareParts.h"

#include "engine/animation/Puppet.h"
#include "engine/ui/Draggable.h"
#include "pet/CharacterManager.h"
#include "pet/RoomNavigator.h"

namespace zib {

void AddWaysIn(Pet& pet, const WayInDef& def) {
  Object& menu = *pet.hub.screen.roomMenu[Room::Bathroom];
  // Copies the action, since the buttons outlive the definition passed in.
  const auto enter = [&pet, open = def.open] {
    pet.character->AwakeIfSleep();
    open();
  };
  AddButton(menu, {.name = def.furniture,
                   .at = def.furnitureBox.Center(),
                   .size = def.furnitureBox.Size(),
                   .tone = {},
                   .onClick = enter});
  AddButton(menu, {.name = def.name,
                   .at = def.at,
                   .size = Vec2{124},
                   .tone = Tone::Second,
                   .icon = def.icon,
                   .onClick = enter});
}

Object& AddCarePage(Pet& pet, const std::string& name) {
  Object& page = pet.hub.screen.pages->AddChild({.name = name, .hidden = true});
  AddBlocker(page, {});
  AddBackButton(page, name + ".back", [&pet] { pet.rooms->Back(); });
  return page;
}

CareTool& AddTool(Pet& pet, Object& page, const ToolDef& def) {
  Object& object = page.AddChild({.name = def.name, .at = def.at});
  // Dragging, swaying and the clip that takes the tool up each get an object of their own, so they
  // do not overwrite one another's motion.
  Object& sway = object.AddChild();
  Object& model = sway.AddChild();
  BuildPuppet(model, page.GetScene().GetEngine().resources.Read("models/CareTools")[def.model],
              {{"tools", pet.hub.loader.graphics.tools}});
  sway.Add<ClipPlayer>("Care", "Sway").playsWhenShown = true;
  // Exists only once the puppet is built, and `part` must name one of its parts. CareTool reads
  // whether the tool is held from this object being active.
  Object& collider = *model.Find(def.part);
  collider.Add<Collider2D>(def.shape);
  return object.Add<CareTool>(object.Add<Draggable>(def.grip), model.Add<ClipPlayer>("Care", def.model),
                              collider, def.sound);
}

Collider2D& AddPetCollider(const PetRig& rig, const Data& def, std::string name) {
  def.AllowOnly({"part", "at", "size", "round"});
  // As a child of the part, the collider follows the pet's movements, and `at` is measured from
  // that part.
  Object& object =
      rig.Part(def["part"].String())->AddChild({.name = std::move(name), .at = def["at"].Pair()});
  return object.Add<Collider2D>(
      Collider2DDef{.size = def["size"].Pair(), .isRound = def.Bool("round", true)});
}

}  // namespace zib
