// The pet's airship, which sweeps to and fro over the tower with the next crate in its claw.
#pragma once

#include "minigames/frame/GamePet.h"
#include "minigames/stacker/Box.h"

namespace zib {

struct SpawnerWidgets {
  // What leans into the sweep.
  Handle<Object> airship;
  Handle<GamePet> pet;
  Handle<Image> cargo;
};

class BoxSpawner : public Component {
 public:
  BoxSpawner(Random& random, SpawnerWidgets widgets) : widgets(std::move(widgets)), random(random) {}

  void Load(const Box& next);
  void Release(Box& box);
  // Where it is over the harbour; its parent is the camera.
  Vec2 Place() const { return GetObject().Parent()->position + GetObject().position; }

  const SpawnerWidgets widgets;

 private:
  void OnUpdate() override;

  Random& random;
  bool movingRight = true;
};

}  // namespace zib
