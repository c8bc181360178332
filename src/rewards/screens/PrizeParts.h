// What the panels that hand over a prize have in common.
#pragma once

#include "wardrobe/Wardrobe.h"

namespace zib {

// Slowly turning rays, to go behind a prize.
Object& AddSunburst(Object& parent, Vec2 at, float size);
// Hops now and then, for as long as it is shown.
void Beckon(Object& object);
// The player's pet, about 400 high, cheering in that item.
void AddPetWearing(Object& parent, Vec2 feet, const Wardrobe& wardrobe, Category category, int index);

}  // namespace zib
