/*
 * Runs the memory game as a cycle: `Deal` shows the pets, `GameStart` opens the board to taps, and
 * `Click` sends each tile to `Score` or `Oops`. Finding all pets or making three mistakes runs
 * `GoToLevel`, which clears the board and deals again. Two flags guard the taps: `isPreparing`
 * while a board comes or goes, and `isGameOver` from the last lost life until a continue.
 */
#include "minigames/memory/MemoryGameManager.h"

namespace zib {
namespace {

constexpr int mistakesOnABoard = 3;
// Any higher, and the first board could not hold its pets.
constexpr int highestFirstLevel = boardInitSize * boardInitSize - PetsAt(0);
constexpr float lingerTime = 0.3f;
constexpr float clearTime = 0.5f;
constexpr float gameOverTime = 1;

}  // namespace

MemoryGameManager::MemoryGameManager(MiniGame& game, MemoryBlockGenerator& blockGenerator,
                                     MemoryWidgets widgets)
    : game(game),
      blockGenerator(blockGenerator),
      widgets(std::move(widgets)),
      fullLives(game.tuning["lives"].Int(1)),
      wrong(fullLives),
      level(game.tuning["level"].Int(1, highestFirstLevel)) {}

void MemoryGameManager::OnStart() {
  game.frame.continued.Connect(*this, [this] { Continue(); });
  Deal();
  Lives();
}

void MemoryGameManager::Deal() {
  pointToNext = pointToPrev = 0;
  isPreparing = true;
  blockGenerator.GenerateBlock(level);
  for (const Handle<MemoryBlock>& block : blockGenerator.Blocks()) {
    block->clicked.Connect(*this, [this, block] { Click(*block); });
    block->Prepare();
  }
  game.sound.Play("show");
  widgets.pet->SetPose(PetPose::Wave);
  // Taps open just as the tiles begin to turn back, since both waits last `showTime`.
  After("GameStart", MemoryBlock::showTime, [this] { GameStart(); });
}

void MemoryGameManager::GameStart() {
  isPreparing = false;
  widgets.pet->SetPose(PetPose::Think);
  PointAtAPet();
}

void MemoryGameManager::Click(MemoryBlock& block) {
  // A tap that is not taken says so, rather than nothing at all.
  if (block.IsRotated() || !TakesTaps()) {
    GetEngine().audio.Play("Ui/deny");
    return;
  }
  game.sound.Play("click");
  block.Turn();
  if (!block.isWhite) return Oops();
  PointAtAPet();
  Score(block.GetObject().WorldPosition());
}

void MemoryGameManager::Score(Vec2 at) {
  // A pet is worth one coin at any level, but as many points as the level: 3 points at level 3.
  game.frame.Coins();
  // One by one, so that a challenge is recorded at its very target.
  for (int i = 0; i < level; ++i) game.frame.Score(1);
  game.feedback.Points(level, at + Vec2{0, 40});
  game.sound.Play("good");
  widgets.pet->React(PetReaction::Happy);
  if (++pointToNext == PetsAt(level)) Run(GoToLevel(level + 1));
}

void MemoryGameManager::Oops() {
  --wrong;
  Lives();
  Wobble(*widgets.livesCount->GetObject().Parent());
  Shake(game.world, {0, 12});
  game.feedback.Mistake();
  widgets.pet->React(PetReaction::Hurt);
  // Returns before the mistake is counted, so losing the last life never changes the board, and a
  // continue finds it as it was. The flag refuses taps during the second before the offer.
  if (wrong <= 0) {
    isGameOver = true;
    game.sound.Play("gameOver");
    widgets.pet->SetPose(PetPose::Dizzy);
    game.frame.ContinueMenuAfter(gameOverTime);
    return;
  }
  game.sound.Malus();
  // At level 1 the third mistake deals another board of level 1.
  if (++pointToPrev == mistakesOnABoard) Run(GoToLevel(std::max(level - 1, 1)));
}

Routine MemoryGameManager::GoToLevel(int newLevel) {
  // Must be compared before `level` is overwritten. A repeat of level 1 counts as lost.
  const bool hasWon = newLevel > level;
  level = newLevel;
  // Set before the first wait, so that no tap reaches the old board while it lingers and shrinks.
  isPreparing = true;
  if (widgets.tuto) widgets.tuto->Destroy();
  widgets.pet->SetPose(hasWon ? PetPose::Cheer : PetPose::Dizzy);
  if (hasWon) won.Raise();
  co_await Seconds{lingerTime};
  // Has to precede `Deal`, which lays out the tiles by this size.
  blockGenerator.boardSize = NextBoardSize(blockGenerator.boardSize, level);
  blockGenerator.ClearAway(clearTime);
  co_await Seconds{clearTime};
  Deal();
}

void MemoryGameManager::Continue() {
  isGameOver = false;
  wrong = fullLives;
  Lives();
  // Not `Deal`: the same board goes on, with its turned tiles and both counts kept, and the pets
  // are not shown again.
  GameStart();
}

void MemoryGameManager::Lives() {
  widgets.livesValue->SetValue(static_cast<float>(wrong) / static_cast<float>(fullLives));
  widgets.livesCount->SetNumber(wrong);
}

// Moves the pointer to the first pet not yet found, in the order of dealing. Once `GoToLevel` has
// destroyed the pointer, this does nothing.
void MemoryGameManager::PointAtAPet() {
  if (!widgets.tuto) return;
  for (const Handle<MemoryBlock>& block : blockGenerator.Blocks()) {
    if (!block->isWhite || block->IsRotated()) continue;
    widgets.tuto->SetWorldPosition(block->GetObject().WorldPosition());
    return widgets.tuto->Show();
  }
}

}  // namespace zib
