// A pair of pipes, which scrolls past while the pet flies and comes round again at a new height.
#pragma once

#include "minigames/flappy/Flappy.h"

namespace zib {

class FlappyPipes : public Component {
 public:
  FlappyPipes(const Flappy& flappy, Random& random) : flappy(flappy), random(random) {}

 private:
  static constexpr float wrapAt = 700;
  static constexpr int heightRange = 250;

  void OnUpdate() override {
    if (!flappy.IsFlying()) return;
    const float step = flappy.tuning.speed * DeltaTime();
    float x = GetObject().position.x - step;
    if (x < -wrapAt) {
      height = random.Int(-heightRange, heightRange);
      x = wrapAt - step;
    }
    GetObject().position = {x, height};
  }

  const Flappy& flappy;
  Random& random;
  int height = 0;
};

}  // namespace zib
