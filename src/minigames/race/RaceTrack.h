// The endless road: lays each piece ahead again once the camera has passed it, with new trees, a car and a
// coin.
#pragma once

#include "minigames/race/CarController.h"
#include "minigames/race/RaceCoinController.h"

namespace zib {

struct TrackParts {
  // In their order along the road.
  std::vector<Handle<Transform3D>> listPath;
  float zPathSize = 0;
  // The solid road and barriers, kept under the pieces.
  Handle<Transform3D> ground;
  // The pools: whatever is hidden waits for its turn.
  std::vector<Handle<Transform3D>> treesAndRocks;
  std::vector<Handle<CarController>> cars;
  std::vector<Handle<RaceCoinController>> coins;
};

class RaceTrack : public Component {
 public:
  static constexpr auto treeAndRockName = "TreeAndRock";
  // Beside each piece, as distances from the middle of the road.
  static constexpr std::array slots{-15.f, -25.f, -35.f, 15.f, 25.f, 35.f};

  RaceTrack(const RaceTuning& tuning, Random& random, const Transform3D& camera, TrackParts parts)
      : parts(std::move(parts)), tuning(tuning), random(random), camera(camera) {}

  const TrackParts parts;
  Signal<> reverseCarComing;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool IsPassed(const Transform3D& thing) const;
  bool Chance(float frequency) { return random.Float(0, 1) <= frequency; }
  float DrawLane(std::optional<float> taken);
  void Recycle(Transform3D& piece);
  void PlantRoadside(const Transform3D& piece);
  std::optional<float> PlaceCar(const Transform3D& piece);
  void PlaceCoin(const Transform3D& piece, float x);

  const RaceTuning& tuning;
  Random& random;
  const Transform3D& camera;
  std::size_t listPathIndex = 0;
  float previousCarX = 0;
};

}  // namespace zib
