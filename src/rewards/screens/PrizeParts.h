// What the panels that hand over a prize have in common.
#pragma once

#include "wardrobe/Wardrobe.h"

namespace zib {

// A gain, as "+25".
inline std::string Plus(int amount) { return "+" + std::to_string(amount); }

// Slowly turning rays, to go behind a prize.
Object& AddSunburst(Object& parent, Vec2 at, float size);
// Hops now and then, for as long as it is shown.
void Beckon(Object& object);
// The same without leaning, for a wide button, which would look crooked.
void Swell(Object& object);
// The mark on the way to something that waits.
Object& AddDot(Object& parent, std::string name, Vec2 at);
// The player's pet, waving in all that it wears; about 560 high at a scale of 1.
PetRig AddPlayersPet(Object& parent, Vec2 feet, float scale, const Wardrobe& wardrobe);
// The player's pet, about 400 high, cheering in that item.
void AddPetWearing(Object& parent, Vec2 feet, const Wardrobe& wardrobe, Category category, int index);

}  // namespace zib
