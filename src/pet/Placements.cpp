#include "pet/Placements.h"

#include "engine/animation/Tween.h"

namespace zib {

Placements::Placements(const Data& data) {
  for (const char* name :
       {"Living", "Kitchen", "Bathroom", "Bedroom", "Dressing", "BathTub", "BathTeeth", "MakeUp", "Intro"}) {
    const Data spot = data[name];
    spot.AllowOnly({"x", "y", "scale"});
    // Each is one number for every stage, or a list from stage 1 on; an unset stage reads like the first.
    const auto read = [&](std::string_view field, int stage) {
      return spot[field].IsArray() ? spot[field].Items(growth::adultForm)[std::max(stage, 1) - 1]
                                   : spot[field];
    };
    auto& stages = spots.emplace_back();
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
      stages[stage] = {{read("x", stage).Float(), read("y", stage).Float()}, read("scale", stage).Positive()};
    }
  }
}

void Placements::Put(Object& pet, Spot spot, int stage, float seconds) const {
  const Placement& target = Of(spot, stage);
  const TweenDef move{.duration = seconds, .ease = Ease::OutCubic};
  MoveTo(pet, target.at, move);
  ScaleTo(pet, Vec2{target.scale}, move);
}

}  // namespace zib
