// What the bath and the teeth are both put together from: ways in, a page, tools, and colliders on the pet.
#pragma once

#include "engine/physics/Collider2D.h"
#include "pet/Pet.h"
#include "pet/hygiene/CareTool.h"

namespace zib {

struct WayInDef {
  std::string name;
  std::string icon;
  Vec2 at;
  // The piece of furniture that leads there too, as far as the pet never covers it.
  std::string furniture;
  Rect furnitureBox;
  std::function<void()> open;
};
// Either way wakes the pet first.
void AddWaysIn(Pet& pet, const WayInDef& def);

// Starts closed. While it is open, no finger reaches the pet's touch zones. Its way back is "<name>.back".
Object& AddCarePage(Pet& pet, const std::string& name);

struct ToolDef {
  std::string name;
  // Its name in models/CareTools.json, and that of the clip that takes it up.
  std::string model;
  Vec2 at;
  Vec2 grip;
  // The part of the model that does the work, and its shape.
  std::string_view part;
  Collider2DDef shape;
  // Played when it is taken up, unless it makes a sound of its own.
  std::string sound;
};
CareTool& AddTool(Pet& pet, Object& page, const ToolDef& def);

// A record of data/hygiene.json, as a new child of the pet's part that it names.
Collider2D& AddPetCollider(const PetRig& rig, const Data& def, std::string name);

}  // namespace zib
