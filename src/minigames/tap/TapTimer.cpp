/*
 * Runs a chain of delayed calls, each of which schedules the next and sends an item up a free
 * pipe. A tap comes back through the pipe's signal and is turned into seconds, coins or points.
 * The end of the countdown breaks the chain, and a continue starts it afresh at the first pace.
 */
#include "minigames/tap/TapTimer.h"

namespace zib {
namespace {

constexpr int diamondPoints = 1;
constexpr int petPoints = 2;

Vec2 Above(const Pipe& pipe) { return pipe.GetObject().WorldPosition() + Vec2{0, 180}; }

}  // namespace

void TapTimer::OnStart() {
  for (const Handle<Pipe>& pipe : pipes)
    pipe->tapped.Connect(*this, [this, pipe](TapItem item) { Take(item, Above(*pipe)); });
  countdown.timedOut.Connect(*this, [this] {
    Cancel("Pipes");
    if (tuto) tuto->Hide();
  });
  game.frame.continued.Connect(*this, [this] { Begin(); });
  countdown.Begin();
  Begin();
}

void TapTimer::Begin() {
  // Empties the pipes at once, so that none is still busy from the round before.
  for (const Handle<Pipe>& pipe : pipes) pipe->Duck(0);
  time = tuning.firstPeriod;
  Cancel("Pipes");
  After("Pipes", tuning.lead, [this] { Pipes(); });
}

void TapTimer::Pipes() {
  time = std::max(time - tuning.speed, tuning.leastPeriod);
  // Scheduled before the search for a free pipe, so the chain goes on when all are busy and this
  // turn is skipped.
  After("Pipes", time - tuning.speed, [this] { Pipes(); });

  std::vector<Handle<Pipe>> free = pipes;
  std::erase_if(free, [](const Handle<Pipe>& pipe) { return pipe->IsBusy(); });
  if (free.empty()) return;
  // The draw leaves out its upper bound, so the index stays in range.
  Pipe& pipe = *free[game.random.Int(0, static_cast<int>(free.size()))];
  const TapItem item = DrawTapItem(game.random);
  pipe.PopUp(item, tuning.showTime);
  game.sound.Play(item == TapItem::Malus ? "grumble" : "pop");
  PointAt(pipe, item);
}

void TapTimer::PointAt(const Pipe& pipe, TapItem item) {
  if (!tuto) return;
  // The hint never points at a malus.
  tuto->SetActive(item != TapItem::Malus);
  tuto->SetWorldPosition(Above(pipe) + Vec2{24, -20});
}

void TapTimer::Take(TapItem item, Vec2 at) {
  // Any tap ends the tutorial, even one on a malus. The handle is tested before each use because
  // it is empty from then on.
  if (tuto) tuto->Destroy();
  switch (item) {
    case TapItem::Bonus:
      countdown.Add(tuning.bonusSeconds);
      game.feedback.Seconds(tuning.bonusSeconds, at);
      game.sound.Bonus();
      break;
    case TapItem::Malus:
      countdown.Add(-tuning.malusSeconds);
      game.feedback.Seconds(-tuning.malusSeconds, at);
      game.feedback.Mistake();
      Shake(game.world, {0, 14});
      game.sound.Malus();
      break;
    case TapItem::Diamond:
      game.frame.Coins();
      game.frame.Score(diamondPoints);
      game.feedback.Burst(at);
      game.feedback.Coins(1, at);
      game.sound.Coins();
      break;
    case TapItem::Pet:
      game.frame.Score(petPoints);
      game.feedback.Points(petPoints, at);
      game.sound.Point();
      game.sound.Play("giggle");
      break;
  }
}

}  // namespace zib
