// The pet on the stick bridge: it walks to the stick's end, and there it lands or falls.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/physics/Collider2D.h"
#include "minigames/frame/GamePet.h"
#include "minigames/ninjastick/NinjaStickStandSpawner.h"
#include "minigames/ninjastick/NinjaStickStickController.h"

namespace zib {

// Its object is the pet's, and carries a trigger that finds the stands' "Coins".
class NinjaStickPlayerController : public Component {
 public:
  NinjaStickPlayerController(MiniGame& game, GamePet& pet, NinjaStickStickController& stick,
                             NinjaStickStandSpawner& standSpawner)
      : game(game), pet(pet), stick(stick), standSpawner(standSpawner) {}

  Signal<> setOff;
  // It is on its way back to the start, and the next stick may grow.
  Signal<> returning;

 private:
  void OnStart() override;
  void Go();
  void AliveCheck();
  void Land(bool isOnTheMark);
  void PickUp(const Contact2D& contact);
  void Fall();
  void Continue();
  void Reset(Ease ease);
  Vec2 Above(float height) const { return GetObject().WorldPosition() + Vec2{0, height}; }

  MiniGame& game;
  GamePet& pet;
  NinjaStickStickController& stick;
  NinjaStickStandSpawner& standSpawner;
  Vec2 originalPos{0};
  // A perfect landing has earned the stand's coins, which are still to be picked up.
  bool isPerfect = false;
};

}  // namespace zib
