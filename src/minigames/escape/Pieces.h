// What the pooled pieces of the escape do by themselves. Each starts afresh whenever it is placed.
#pragma once

#include "engine/physics/Collider3D.h"
#include "minigames/escape/EscapeManager.h"

namespace zib {

// A corner, which lights up once the runner has turned on it.
class LastGroundController : public Component {
 public:
  LastGroundController(Object& original, Object& highLight) : original(original), highLight(highLight) {}

  void Change() { ShowLit(true); }

 private:
  void OnEnable() override { ShowLit(false); }
  void ShowLit(bool isLit);

  Object &original, &highLight;
};

class EscapeCoinController : public Component {
 public:
  EscapeCoinController(EscapeManager& manager, Collider3D& collider) : manager(manager), collider(collider) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  Routine Up();

  EscapeManager& manager;
  Collider3D& collider;
  // Degrees a frame.
  float speed = 0;
};

class ThornTrapController : public Component {
 public:
  void GoUp();
};

// Its blade slides to and fro along the path, and spins the way that it goes.
class SawTrapController : public Component {
 public:
  explicit SawTrapController(Transform3D& gear) : gear(gear) {}

 private:
  void OnEnable() override { Run(MoveGear()); }
  Routine MoveGear();

  Transform3D& gear;
};

// Fires one bullet back along its stretch, when the runner comes into line with it.
class TorusTrapController : public Component {
 public:
  explicit TorusTrapController(EscapeManager& manager) : manager(manager) {}

 private:
  void OnEnable() override { Run(CheckAndFire()); }
  Routine CheckAndFire();
  void Fire();

  EscapeManager& manager;
};

// Flies the way that it faces, until it is well off the screen.
class BulletController : public Component {
 public:
  explicit BulletController(EscapeManager& manager) : manager(manager) {}

 private:
  void OnUpdate() override;

  EscapeManager& manager;
};

}  // namespace zib
