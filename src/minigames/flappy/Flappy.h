// The flying pet: it hangs in the air until the first tap, and every tap flaps it up against gravity.
#pragma once

#include <array>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/RigidBody2D.h"
#include "minigames/frame/GamePet.h"
#include "minigames/parts/ScrollingLayer.h"

namespace zib {

struct FlappyTuning {
  explicit FlappyTuning(const Data& file)
      : mass(file["mass"].Positive()),
        gravityScale(file["gravityScale"].Positive()),
        speed(file["speed"].Positive()),
        gap(file["gap"].Positive()) {}

  // The lighter the pet, the higher a flap lifts it.
  float mass, gravityScale;
  // Of the pipes, in units a second, and the room between the two of a pair.
  float speed, gap;
};

struct FlappyWidgets {
  // What tilts with the flight, while the body stays upright.
  Handle<Object> figure;
  Handle<GamePet> pet;
  Handle<ClipPlayer> wings;
  Handle<Object> hint;
  std::array<Handle<Object>, 2> pipes;
  std::vector<Handle<ScrollingLayer>> scenery;
};

class Flappy : public Component {
 public:
  Flappy(MiniGame& game, const FlappyTuning& tuning, RigidBody2D& player)
      : tuning(tuning), player(player), game(game) {}

  // Back to the start, to wait for a tap.
  void Init();
  void Play();
  void Crash();
  bool IsFlying() const { return !player.isKinematic && !gameOver; }

  const FlappyTuning tuning;
  RigidBody2D& player;
  FlappyWidgets widgets;

 private:
  void OnStart() override { Init(); }
  void OnUpdate() override;

  MiniGame& game;
  bool gameOver = false;
};

}  // namespace zib
