// Deals the memory game's boards.
#pragma once

#include "minigames/frame/MiniGame.h"
#include "minigames/memory/MemoryBlock.h"
#include "minigames/memory/MemoryRules.h"

namespace zib {

// Its object holds the tiles.
class MemoryBlockGenerator : public Component {
 public:
  // Makes a tile of `object`, at the first board's size. It takes touches over a square `reach` wide.
  using BuildBlock = std::function<MemoryBlock&(Object& object, bool isWhite, float reach)>;

  MemoryBlockGenerator(Random& random, BuildBlock buildBlock)
      : random(random), buildBlock(std::move(buildBlock)) {}

  void GenerateBlock(int level);
  // The tiles shrink away, in at most that time.
  void ClearAway(float seconds);
  // Column by column.
  const std::vector<Handle<MemoryBlock>>& Blocks() const { return blocks; }

  int boardSize = boardInitSize;

 private:
  Random& random;
  BuildBlock buildBlock;
  std::vector<Handle<MemoryBlock>> blocks;
};

}  // namespace zib
