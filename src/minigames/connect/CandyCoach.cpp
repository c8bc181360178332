/*
 * Two loops search the board for a chain that could be linked now. Demonstrate draws what it finds
 * with the hand and the ghost until a candy is cleared, while CheckStuck adds up the time without
 * a chain and blows the bomb when it reaches tuning.stuckTime. Both rely on FindChain, which tries
 * one start after another and lets Grow extend it by recursion, with MayLink to judge the next
 * candy.
 */
#include "minigames/connect/CandyCoach.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float checkPeriod = 0.5f;
// Together as long as the hand's hold: it comes down, draws and lifts.
constexpr float landingTime = 0.35f;
constexpr float drawingTime = 0.9f;
constexpr float liftingTime = 0.45f;
// In candies. A longer link is seldom clear, and nobody would see it.
constexpr float longestLink = 1.3f;
constexpr float restingSpeed = 120;

const RigidBody2D& BodyOf(const Node& node) { return *node.GetObject().Get<RigidBody2D>(); }

bool IsResting(const Node& node) {
  // A body is still a trigger while it falls through the ceiling.
  return !node.isClearing && !BodyOf(node).isTrigger && Length(BodyOf(node).velocity) < restingSpeed;
}

}  // namespace

void CandyCoach::OnStart() {
  // With 40 candies dropped 0.1 s apart, both loops first wait 4 s for the jar to fill.
  const float fillTime = static_cast<float>(tuning.nodeQuantity) * tuning.dropDelay;
  Every("CheckStuck", fillTime, checkPeriod, [this] { CheckStuck(); });
  Run(Demonstrate(fillTime));
  board.cleared.Connect(*this, [this](Candy&) {
    // This may stop Draw halfway, before Demonstrate gets to hide the hint.
    StopRoutines();
    HideHint();
  });
}

Routine CandyCoach::Demonstrate(float delay) {
  co_await Seconds{delay};
  for (;;) {
    const Nodes chain = IsWatched() ? FindChain() : Nodes{};
    if (!chain.empty()) co_await Draw(chain);
    HideHint();
    co_await Seconds{0.2f};
  }
}

Routine CandyCoach::Draw(Nodes chain) {
  hand.position = chain.front()->GetObject().position;
  hand.Show();
  co_await Seconds{landingTime};
  // Three candies have two links, so each takes 0.9 / 2 = 0.45 s.
  const float linkTime = drawingTime / static_cast<float>(chain.size() - 1);
  for (auto next = chain.begin() + 1; next != chain.end(); ++next) {
    if (!IsWatched()) co_return;
    ghost.Show({chain.begin(), next});
    MoveTo(hand, (*next)->GetObject().position, {.duration = linkTime, .ease = Ease::InOutSine});
    co_await Seconds{linkTime};
  }
  ghost.Show(chain);
  co_await Seconds{liftingTime};
}

void CandyCoach::HideHint() {
  hand.Hide();
  ghost.Show({});
}

void CandyCoach::CheckStuck() {
  if (!frame.IsPlaying()) return;
  // One chain found starts the count again: a stuckTime of 2 needs four empty checks in a row.
  stuckFor = FindChain().empty() ? stuckFor + checkPeriod : 0;
  if (stuckFor < tuning.stuckTime) return;
  stuckFor = 0;
  bomb.Blow();
}

Nodes CandyCoach::FindChain() const {
  Nodes starts = board.Candies();
  if (board.TimerCandy()) starts.insert(starts.begin(), *board.TimerCandy());
  for (const Handle<Node>& start : starts) {
    if (Nodes chain{start}; IsResting(*start) && Grow(chain)) return chain;
  }
  return {};
}

// At either end, since the first candy may belong in the middle.
bool CandyCoach::Grow(Nodes& chain) const {
  if (std::ssize(chain) == tuning.matchCount) return true;
  for (const Handle<Node>& next : board.Candies()) {
    for (const bool atBack : {true, false}) {
      if (!MayLink(chain, atBack ? *chain.back() : *chain.front(), *next)) continue;
      // A copy, so that a branch which leads nowhere leaves the chain as it was for the next try.
      Nodes longer = chain;
      longer.insert(atBack ? longer.end() : longer.begin(), next);
      if (!Grow(longer)) continue;
      chain = std::move(longer);
      return true;
    }
  }
  return false;
}

bool CandyCoach::MayLink(const Nodes& chain, const Node& end, const Node& next) const {
  // For a candy 112 wide, the centres must be less than 1.3 * 112 = 145.6 apart.
  return next.typeIndex == end.typeIndex && IsResting(next) &&
         Length(next.GetObject().position - end.GetObject().position) <
             longestLink * BodyOf(end).def.size.x &&
         std::ranges::count(chain, &next, &Handle<Node>::Get) == 0 && board.IsClearWay(end, next);
}

}  // namespace zib
