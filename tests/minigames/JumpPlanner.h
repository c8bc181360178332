// Finds the taps that carry the escape's runner along one stretch to its corner, with room to spare.
#pragma once

#include <optional>
#include <set>

#include "minigames/escape/PathGenerator.h"

namespace zib {

class JumpPlanner {
 public:
  // `stretch` is what lies on the line ahead of the runner, who stands at `feet`, as far as the corner.
  JumpPlanner(const EscapeTuning& tuning, std::vector<PiecePlace> stretch, Vec3 feet, Vec3 direction);

  // How far from `feet` to tap, in order; none when the stretch cannot be run.
  std::optional<std::vector<float>> Plan();

 private:
  struct Floor {
    float from, top;
  };
  // Not to be touched: the runner's feet must stay above `top`. A bullet's moves.
  struct Danger {
    float from, to, top, speed = 0;
  };
  struct Runner {
    int tick = 0;
    float y = 0, velocity = 0;
    int jumps = 0;
    int ticksOnGround = 0;
  };

  float Distance(const Runner& runner) const;
  Runner Step(Runner runner, bool isTap) const;
  bool IsHurt(const Runner& runner) const;
  bool Search(const Runner& runner);

  RunnerTuning tuning;
  std::vector<Floor> floors;
  std::vector<Danger> dangers;
  float corner = 0;
  std::set<std::pair<int, bool>> deadEnds;
  std::vector<float> taps;
};

}  // namespace zib
