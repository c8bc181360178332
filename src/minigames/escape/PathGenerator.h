// Decides the escape's endless zig-zag, a step at a time: corners, traps, stairs, gaps, obstacles and coins.
#pragma once

#include <vector>

#include "engine/space/Math3D.h"
#include "minigames/escape/EscapeTuning.h"

namespace zib {

// What the pools hold. Those up to IceTrap are the path itself.
enum class Piece {
  Ground,
  LastGround,
  Stair,
  SpeedDownTrap,
  ThornTrap,
  FireTrap,
  SawTrap,
  IceTrap,
  TorusTrap,
  Bullet,
  Obstacle,
  Rock,
  Coin,
};
constexpr bool IsPathStep(Piece piece) { return piece <= Piece::IceTrap; }

// A piece is a cube of this size that stands on its origin. A jump is a little over two and a half long, so
// it clears two hazards in a row, and from the brink of a stretch's last hazard still lands on the corner.
constexpr float groundSize = 2.8f;
// The saw's piece is longer, by the blade's travel to either side.
constexpr float sawTravel = 1;
constexpr float sawTrapSize = groundSize + 2 * sawTravel;
constexpr float stairDrop = 1;

// The path runs forward and to the right in turn.
constexpr Vec3 OtherWay(Vec3 direction) { return direction == axis::forward ? axis::right : axis::forward; }
constexpr float YawOf(Vec3 direction) { return direction == axis::right ? 90 : 0; }

struct PiecePlace {
  Piece piece;
  Vec3 at;
  float yaw = 0;
};

// The trap ladder: each level adds a kind.
Piece PickATrap(int level, Random& random);

// Goes on forward from a first piece at the origin.
class PathGenerator {
 public:
  PathGenerator(const PathTuning& tuning, Random& random);

  // A plain piece that counts for nothing, for the run-up.
  PiecePlace CreateGround();
  // One piece of the path, and after it whatever comes with it.
  std::vector<PiecePlace> CreatePath(int score);

 private:
  std::vector<PiecePlace> CreateCorner(int level);
  PiecePlace CreateTrap(int level);
  PiecePlace CreateStair();
  void CreateCoin(std::vector<PiecePlace>& step);
  void StartStretch();
  bool DrawHazard(float frequency);
  float Draw() { return random.Float(0, 1); }
  float RandomYaw();
  float YawAlongStretch() const { return generateDirection == axis::forward ? 270 : 0; }

  PathTuning tuning;
  Random& random;
  Vec3 generateDirection = axis::forward;
  Vec3 nextPos = axis::forward * groundSize;
  int groundNumberOnPath = 0;
  int groundCount = 0;
  // Hazards in a row.
  int trapCount = 0;
  // Nothing on this stretch stands in a bullet's way.
  bool isStretchClear = true;
};

}  // namespace zib
