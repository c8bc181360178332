// The player's car: driven forward, steered and boosted by swipes, and lost in a crash.
#pragma once

#include "minigames/race/CarController.h"
#include "minigames/race/RaceManager.h"

namespace zib {

class RacePlayerController : public Component {
 public:
  static constexpr auto tag = "Player";

  RacePlayerController(MiniGame& game, const RaceTuning& tuning, const RaceManager& manager,
                       RigidBody3D& rigid)
      : game(game), tuning(tuning), manager(manager), rigid(rigid) {}

  // The finger comes down or lets go.
  void OnTouch(bool isDown);

  float CurrentSpeed() const { return currentSpeed; }
  bool IsBoosting() const { return isBoosting; }
  // Swipes are not read while there is one.
  const std::optional<LaneChange>& Turn() const { return turn; }

  Signal<> turned;
  // When a boost begins, and when it has run down.
  Signal<bool> boosted;
  Signal<> coinTaken;
  Signal<> carHit;
  Signal<> playerDied;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;

  bool IsRacing() const { return manager.State() == GameState::Playing; }
  float SpeedStep() const { return tuning.increaseSpeedFactor * DeltaTime(); }
  Routine SpeedRamp();
  void SetBoosting(bool on);
  void ChangeLane(float side);
  void OnContact(const Contact3D& contact);
  void Hit(CarController& car, float impulse);
  void Die(Vec3 towardsCar);
  void Spin();

  MiniGame& game;
  const RaceTuning& tuning;
  const RaceManager& manager;
  RigidBody3D& rigid;
  float currentSpeed = tuning.initialSpeed;
  float health = tuning.initialHealth;
  bool isBoosting = false;
  std::optional<LaneChange> turn;
  std::optional<Vec2> mouseDownPosition;
  double timeAtMouseUp = 0;
  Vec3 crashTorque{0};
  int spinSteps = 0;
};

}  // namespace zib
