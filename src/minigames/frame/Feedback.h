// Shows the player what a move was worth: floating gains, bursts of stars and the flash of a mistake.
#pragma once

#include "engine/ui/Kit.h"

namespace zib {

// Places are in the screen's units, as `Object::WorldPosition` gives them. Nothing here sounds or scores.
class Feedback : public Component {
 public:
  // "+2" in a burst of stars.
  void Points(int amount, Vec2 at);
  // "+1" beside a coin.
  void Coins(int amount, Vec2 at);
  // "+2" or "-10" beside a clock.
  void Seconds(int amount, Vec2 at);
  // Any short text, after a picture if one is given.
  void Float(std::string text, Vec2 at, Tone tone = Tone::Reward, std::string picture = {});
  // An effect of data/particles.
  void Burst(Vec2 at, std::string effect = "GamePoint");
  // The screen's edges flush red.
  void Mistake();
};

// Rattles and comes back to rest. Colliders follow their objects, so shake only what is for show.
void Shake(Object& object, Vec2 reach = {14, 0});

}  // namespace zib
