/*
 * Starts the round two seconds after the screen does, with all items let go and the countdown
 * begun in the same call. From then on each item reports its own landing, is paid for or spills
 * the basket, and is sent back up.
 */
#include "minigames/blocky/Blocky.h"

namespace zib {
namespace {

constexpr float lead = 2;
constexpr Vec2 overTheBasket{0, 70};

}  // namespace

void Blocky::OnStart() {
  for (const Handle<BlockyScore>& item : retry)
    item->reachedBasket.Connect(*this, [this, item] { Catch(*item); });
  countdown.timedOut.Connect(*this, [this] { pet.SetPose(PetPose::Dizzy); });
  game.frame.continued.Connect(*this, [this] { pet.SetPose(PetPose::Carry); });
  After("Init", lead, [this] { Init(); });
}

void Blocky::Init() {
  for (const Handle<BlockyScore>& item : retry) item->Drop();
  game.sound.Play("rustle");
  countdown.Begin();
}

void Blocky::Catch(BlockyScore& item) {
  // Items go on falling after the time is up, but then they give nothing and aren't sent back from
  // here.
  if (countdown.Count() <= 0) return;
  const Prize& prize = item.prize;
  prizes.Give(prize, item.GetObject().WorldPosition() + overTheBasket);
  game.sound.Play(prize.IsBad() ? "splat" : "plop");
  if (prize.IsBad()) {
    basket.Spill();
  } else {
    basket.Keep(prize.Picture());
    // A hop at every cherry would never end.
    if (prize.coins > 0 || prize.points > 1) pet.React(PetReaction::Happy);
  }
  item.Respawn();
}

}  // namespace zib
