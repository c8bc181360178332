// Where the pet stands, and how large it is shown, in each room and view at each growth stage.
#pragma once

#include <array>

#include "engine/resources/Data.h"
#include "engine/scene/Object.h"
#include "shell/Growth.h"

namespace zib {

// The first four are the rooms, in their order.
enum class Spot { Living, Kitchen, Bathroom, Bedroom, Dressing, BathTub, BathTeeth, MakeUp, Intro };

class Placements {
 public:
  struct Placement {
    Vec2 at{0};
    float scale = 1;
  };

  explicit Placements(const Data& data);

  const Placement& Of(Spot spot, int stage) const {
    return spots.at(static_cast<std::size_t>(spot)).at(stage);
  }
  // Takes the pet there in that time.
  void Put(Object& pet, Spot spot, int stage, float seconds) const;

 private:
  std::vector<std::array<Placement, growth::adultForm + 1>> spots;
};

}  // namespace zib
