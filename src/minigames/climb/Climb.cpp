/*
 * Turns taps into steps up a trunk. A step looks up the next segment: a branch on that side starts
 * a fall, while a bare side or a pick-up raises `height`, scores and slides the view. A fall ends
 * in the continue menu, whose signal runs `Begin` again with the trunk rewound. `height` links the
 * trunk's data to the view's slots.
 */
#include "minigames/climb/Climb.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float fallTime = 0.5f;
// The share of a step after which the pet's head meets the branch.
constexpr float headroom = 0.3f;
// The forest floor is in view until the first move.
constexpr Vec2 lookingDown{0, 100};
constexpr Vec2 overThePet{0, 130};

// One with a `weight` of 2 comes twice as often as one without.
std::vector<Prize> ReadBonus(const Data& list) {
  std::vector<Prize> bonus;
  for (const Data& record : list.Items()) {
    const auto weight = record.Find("weight");
    // Weights become copies, so that an even draw of an index respects them: weights 2 and none
    // give three entries, two of them the first prize.
    bonus.insert(bonus.end(), weight ? weight->Int(1) : 1, Prize(record));
  }
  if (bonus.empty()) list.Fail("must hold a pick-up");
  return bonus;
}

}  // namespace

// `trunk` takes the size of `bonus`, which works because `bonus` is declared before it.
Climb::Climb(MiniGame& game, Countdown& timer, Climber player, TrunkView& view, Object& camera, Object& tuto)
    : bonus(ReadBonus(game.tuning["bonus"])),
      game(game),
      timer(timer),
      player(player),
      view(view),
      camera(camera),
      tuto(tuto),
      prizes(game, timer, player.pet),
      trunk(game.random, static_cast<int>(bonus.size())) {}

void Climb::OnStart() {
  game.frame.continued.Connect(*this, [this] { Begin(); });
  timer.Begin();
  Begin();
}

void Climb::Begin() {
  Cancel("Fall");
  isFalling = false;
  // Rewinds before `Show` reads the trunk, and hands over the old height while setting it to 0.
  trunk.Rewind(std::exchange(height, 0));
  view.Reset();
  for (int i = 0; i <= TrunkView::above; ++i) Show(i);
  player.Stand();
  // The first step's camera move may still be running, and would override the position set here.
  StopTweens(camera);
  camera.position = lookingDown;
  ShowTuto();
}

void Climb::Move(Side side) {
  if (isFalling) return;
  game.sound.Point();
  game.sound.Play("grip");
  if (side == tutoSide) tutoSide = side == Side::Left ? std::optional(Side::Right) : std::nullopt;
  player.Hop(side, TrunkView::stepTime);
  if (height == 0) MoveTo(camera, {0, 0}, {.duration = 0.6f, .ease = Ease::InOutSine});

  // Read before `Position` raises `height`; `PickUp` needs the raised one.
  const Segment next = Next();
  if (next.On(side) == Segment::Growth::Branch) return Fall(side);
  Position();
  game.frame.Score(1);
  if (next.On(side) == Segment::Growth::Bonus) PickUp(bonus[static_cast<std::size_t>(next.bonus)]);
  ShowTuto();
}

void Climb::Position() {
  ++height;
  // The view has 14 slots, so at height 6 segment 14 takes over the slot of segment 0.
  Show(height + TrunkView::above);
  view.SlideTo(static_cast<float>(height));
}

void Climb::Show(int segmentHeight) {
  const Segment segment = trunk.At(segmentHeight);
  view.Show(segmentHeight, segment, bonus[static_cast<std::size_t>(segment.bonus)].Picture());
}

void Climb::PickUp(const Prize& prize) {
  Object& pickUp = view.At(height).bonus->GetObject();
  // The slide has only begun, so the pick-up still hangs above the pet: only its x is used.
  prizes.Give(prize, {pickUp.WorldPosition().x, player.WorldPosition().y + overThePet.y});
  pickUp.Hide();
}

void Climb::Fall(Side side) {
  // `height` stays as it is, so the branch that was hit is at `height + 1`.
  isFalling = timer.isHeld = true;
  tuto.Hide();
  view.SlideTo(static_cast<float>(height) + headroom);
  After("Fall", TrunkView::stepTime, [this, side] {
    game.sound.Play("bonk");
    game.sound.Fall();
    game.feedback.Burst(player.WorldPosition() + overThePet);
    game.feedback.Mistake();
    Shake(*view.At(height + 1).branch, {0, 14});
    player.Fall(side);
    game.frame.ContinueMenuAfter(fallTime);
  });
}

// It waits while a branch hangs over its side.
void Climb::ShowTuto() {
  tuto.SetActive(tutoSide && Next().On(*tutoSide) != Segment::Growth::Branch);
  // `std::abs` lets this run after each step without flipping the hint back.
  if (tutoSide) tuto.position.x = std::abs(tuto.position.x) * Sign(*tutoSide);
}

}  // namespace zib
