/*
 * Turns a tile by squashing its card and swapping the two sides when it is on edge. `Prepare`
 * shows a pet and sets a timer to hide it again, and `Turn` cancels that timer, which would
 * otherwise put a chosen tile face down.
 */
#include "minigames/memory/MemoryBlock.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

constexpr float faceUp = 180;
constexpr float slowTurn = 0.5f;
constexpr float quickTurn = 0.3f;
// How much wider it looks on edge, as if it had come nearer.
constexpr float swell = 0.1f;

}  // namespace

void MemoryBlock::Prepare() {
  if (!isWhite) return;
  RotateTo(faceUp, slowTurn, Ease::OutCubic);
  After("ColorRevert", showTime, [this] { RotateTo(0, slowTurn, Ease::InOutSine); });
}

void MemoryBlock::Turn() {
  isRotated = true;
  Cancel("ColorRevert");
  RotateTo(faceUp, quickTurn, Ease::OutCubic);
  widgets.answerAnims->Play(isWhite ? "Memory_Good" : "Memory_Wrong");
}

void MemoryBlock::RotateTo(float degrees, float seconds, Ease ease) {
  // Starts from the present angle, so a tap during the turn back does not make the card jump. At
  // 60 degrees the card is half its height and about 1.09 times its width, with the cover still
  // showing.
  Tween(*widgets.card, TweenChannel::Scale, {.duration = seconds, .ease = ease},
        [this, from = angle, degrees](float t) {
          angle = Mix(from, degrees, t);
          const Vec2 side = Direction(angle);
          widgets.card->scale = {1 + swell * side.y, std::abs(side.x)};
          widgets.cover->SetActive(side.x > 0);
          widgets.face->SetActive(side.x <= 0);
        });
}

}  // namespace zib
