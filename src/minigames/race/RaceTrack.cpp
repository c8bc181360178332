/*
 * Makes a fixed set of road pieces endless by moving the hindmost one to the front whenever the
 * camera has left it behind. Being hidden is what marks a pooled plant, car or coin as idle, so
 * hiding gives it back and showing takes it. Recycle depends on its order: move the piece, free
 * its old things, then furnish it anew.
 */
#include "minigames/race/RaceTrack.h"

namespace zib {
namespace {

constexpr float behindCamera = 15;
// Any closer to the camera, the sign over a wrong-way car would cover the road.
constexpr float warningGoneAt = 18;
// The traffic takes this many times as long over a lane change as the player.
constexpr float trafficTurnFactor = 20;

// None when all are in use.
template <typename T>
T* DrawIdle(const std::vector<Handle<T>>& pool, Random& random) {
  std::vector<T*> idle;
  for (const Handle<T>& member : pool) {
    if (!member->GetObject().IsActive()) idle.push_back(member.Get());
  }
  return idle.empty() ? nullptr : idle[random.Int(0, static_cast<int>(idle.size()))];
}

}  // namespace

void RaceTrack::OnStart() {
  // The first pieces get plants alone; cars and coins come with the pieces that are laid again.
  for (const auto& piece : parts.listPath) PlantRoadside(*piece);
}

void RaceTrack::OnUpdate() {
  // The index stays on the hindmost piece, since the pieces are passed in the order in which they
  // lie.
  if (IsPassed(*parts.listPath[listPathIndex])) {
    Recycle(*parts.listPath[listPathIndex]);
    listPathIndex = (listPathIndex + 1) % parts.listPath.size();
  }
  for (const auto& car : parts.cars) {
    if (!car->IsLive()) continue;
    const float ahead = TransformOf(*car).position.z - camera.position.z;
    // Full at 36 ahead of the camera, half at 27 (27 / 18 - 1 = 0.5) and gone at 18.
    car->lights.warning->alpha = Clamp01(ahead / warningGoneAt - 1);
    if (IsPassed(TransformOf(*car))) car->GetObject().Hide();
  }
}

bool RaceTrack::IsPassed(const Transform3D& thing) const {
  return camera.position.z - behindCamera > thing.position.z;
}

float RaceTrack::DrawLane(std::optional<float> taken) {
  std::vector open(lanes::all.begin(), lanes::all.end());
  // An empty `taken` equals no lane, so all five stay open.
  std::erase(open, taken);
  return open[random.Int(0, static_cast<int>(open.size()))];
}

void RaceTrack::Recycle(Transform3D& piece) {
  // A jump over the whole row: with 10 pieces of length 20 it is 200, while the ground follows by
  // only 20.
  piece.position.z += parts.zPathSize * static_cast<float>(parts.listPath.size());
  parts.ground->position.z += parts.zPathSize;
  for (const auto& child : piece.GetObject().Children()) {
    if (child->name == treeAndRockName || child->name == RaceCoinController::tag) child->Hide();
  }
  PlantRoadside(piece);
  // The car's lane is kept from the coin; without a car the coin may lie in any lane.
  const auto carX = Chance(tuning.carFrequency) ? PlaceCar(piece) : std::nullopt;
  if (Chance(tuning.goldFrequency)) PlaceCoin(piece, DrawLane(carX));
}

void RaceTrack::PlantRoadside(const Transform3D& piece) {
  for (const float x : slots) {
    Transform3D* plant =
        Chance(tuning.treeAndRockFrequency) ? DrawIdle(parts.treesAndRocks, random) : nullptr;
    if (!plant) continue;
    plant->GetObject().SetParent(piece.GetObject());
    plant->position = axis::right * x;
    plant->GetObject().Show();
  }
}

std::optional<float> RaceTrack::PlaceCar(const Transform3D& piece) {
  CarController* car = DrawIdle(parts.cars, random);
  if (!car) return std::nullopt;
  // Two cars in a row never get the same lane, and as this starts at 0, the first is not in the
  // middle.
  previousCarX = DrawLane(previousCarX);
  const float speed = random.Float(tuning.minCarSpeed, tuning.maxCarSpeed);
  // Placed in the world and not under the piece, because the car drives away from it.
  car->SetOff(piece.position + axis::right * previousCarX, speed, tuning.turnTime * trafficTurnFactor,
              Chance(tuning.reverseCarFrequency));
  if (car->IsReverseCar()) reverseCarComing.Raise();
  return previousCarX;
}

void RaceTrack::PlaceCoin(const Transform3D& piece, float x) {
  RaceCoinController* coin = DrawIdle(parts.coins, random);
  if (!coin) return;
  coin->GetObject().SetParent(piece.GetObject());
  coin->Place(axis::right * x);
}

}  // namespace zib
