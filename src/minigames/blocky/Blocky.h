// The catcher: sets the items falling, and pays for those that land in the basket while time is left.
#pragma once

#include "minigames/blocky/Basket.h"
#include "minigames/blocky/BlockyScore.h"

namespace zib {

class Blocky : public Component {
 public:
  Blocky(MiniGame& game, Countdown& countdown, GamePet& pet, Basket& basket,
         std::vector<Handle<BlockyScore>> retry)
      : retry(std::move(retry)),
        game(game),
        countdown(countdown),
        pet(pet),
        basket(basket),
        prizes(game, countdown, pet) {}

  // Every item.
  const std::vector<Handle<BlockyScore>> retry;

 private:
  void OnStart() override;
  void Init();
  void Catch(BlockyScore& item);

  MiniGame& game;
  Countdown& countdown;
  GamePet& pet;
  Basket& basket;
  Prizes prizes;
};

}  // namespace zib
