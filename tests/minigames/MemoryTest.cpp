/*
 * Plays Memory by tapping tiles by name, with TapTiles choosing them by what they hide. The tests
 * cover a whole journey, the board sizes by level, when taps count, and what mistakes cost.
 */
#include "minigames/Journey.h"
#include "minigames/memory/MemoryGameManager.h"

namespace zib {
namespace {

const std::vector<Handle<MemoryBlock>>& Board(Playtest& game) {
  return game.Find<MemoryBlockGenerator>().Blocks();
}

// Taps that many face-down tiles with the pet, or without.
Playtest& TapTiles(Playtest& game, bool withPet, int count) {
  for (const Handle<MemoryBlock>& block : Board(game)) {
    // The count is tested last, so tiles of the other kind or already turned do not use it up.
    if (block->isWhite == withPet && !block->IsRotated() && count-- > 0) game.Tap(block->GetObject().name);
  }
  return game;
}

std::function<void(Game&)> Tapping(bool withPet) {
  return [withPet](Game& game) {
    // While taps are not taken the move does nothing, and PlayUntil simply lets a frame pass.
    if (game.Find<MemoryGameManager>().TakesTaps()) TapTiles(game, withPet, 1);
  };
}

TEST(Memory, ABotPlaysItThrough) {
  ExpectWholeJourney(
      {.game = "Memory", .playWell = Tapping(true), .playBadly = Tapping(false), .points = 12});
}

TEST(Memory, TheBoardGrowsAndShrinksWithTheLevel) {
  struct Row {
    int firstLevel, lastLevel, size;
  };
  // The size carries over from one level to the next, as each new size is worked out from the one
  // before.
  int size = boardInitSize;
  for (const Row& row : {Row{1, 1, 3}, {2, 5, 4}, {6, 9, 5}, {10, 15, 6}, {16, 21, 7}, {22, 29, 8}}) {
    for (int level = row.firstLevel; level <= row.lastLevel; ++level) {
      size = NextBoardSize(size, level);
      EXPECT_EQ(size, row.size) << "up to level " << level;
    }
    EXPECT_EQ(NextBoardSize(row.size + 1, row.lastLevel), row.size) << "down to level " << row.lastLevel;
  }
}

TEST(Memory, TilesCountOnlyOnceAndOnlyBetweenTheShowAndTheBoardsEnd) {
  Game game;
  // Half a second in, the tiles are still being shown, so these three taps must score nothing.
  TapTiles(game.Load("Game_Memory").Wait(0.5), true, 3);
  EXPECT_EQ(game.TextOf("game.score"), "0");

  // All are found while they are still turning back.
  TapTiles(game.Wait(0.4), true, 3).Wait(0.25);
  // The board is already complete, so this wrong tile costs no life and the 9 remain.
  TapTiles(game, false, 1).Wait(2);
  EXPECT_EQ(game.TextOf("memory.lives"), "9");
  ASSERT_EQ(Board(game).size(), 16);

  TapTiles(game, true, 1);
  // A tile that is already turned must not count again.
  game.Tap((*std::ranges::find_if(Board(game), &MemoryBlock::IsRotated))->GetObject().name);
  EXPECT_EQ(game.TextOf("game.score"), "5");
  EXPECT_EQ(game.TextOf("game.coins"), "4");
}

TEST(Memory, ThreeMistakesCostALevelButTheLastLifeKeepsItsBoard) {
  Game game;
  TapTiles(game.Load("Game_Memory").Wait(2), true, 3).Wait(2);
  const MemoryGameManager& manager = game.Find<MemoryGameManager>();
  ASSERT_EQ(manager.Level(), 2);
  // The first three mistakes lead from level 2 to 1; the next three stay there, as 1 is the
  // lowest.
  for (const char* lives : {"6", "3"}) {
    EXPECT_EQ(TapTiles(game, false, 3).Wait(2).TextOf("memory.lives"), lives);
    EXPECT_EQ(manager.Level(), 1);
    EXPECT_EQ(Board(game).size(), 9);
  }

  TapTiles(TapTiles(game, true, 2), false, 3).Wait(1.5).Tap("continue.video");
  ASSERT_TRUE(PlayUntil(
      game, [](Game&) {}, [&] { return manager.TakesTaps(); }));
  EXPECT_EQ(game.TextOf("memory.lives"), "9");
  // Two of the three tiles were found before the last life went, so one more completes the board
  // only if it was kept.
  TapTiles(game, true, 1);
  EXPECT_EQ(manager.Level(), 2);
}

}  // namespace
}  // namespace zib
