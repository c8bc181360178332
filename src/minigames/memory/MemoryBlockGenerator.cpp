/*
 * Deals a board by replacing all tiles with new ones that pop up from nothing, and later shrinks
 * them away one after another. The caller sets `boardSize` before dealing.
 */
#include "minigames/memory/MemoryBlockGenerator.h"

#include "engine/animation/Tween.h"

namespace zib {
namespace {

// The width of a tile as it is drawn.
constexpr float blockInitSize = 204;
constexpr float space = 12;
// The gaps add up, so the largest boards are shrunk to this.
constexpr float widestBoard = 696;
constexpr float popTime = 0.2f;

}  // namespace

void MemoryBlockGenerator::GenerateBlock(int level) {
  GetObject().DestroyChildren();
  blocks.clear();
  const auto side = static_cast<float>(boardSize);
  const float scaleFactor = boardInitSize / side;
  // The drawings together stay as wide as on the first board, but each further column adds a gap
  // of 12.
  const float pitch = blockInitSize * scaleFactor + space;
  GetObject().scale = Vec2{std::min(1.f, widestBoard / (side * pitch - space))};

  for (bool isWhite : HidePets(boardSize * boardSize, PetsAt(level), random)) {
    // Fills a column before the next: on a board of 4, index 6 is column 1, row 2, half a pitch
    // left of the centre.
    const auto [column, row] = std::div(static_cast<int>(blocks.size()), boardSize);
    Object& tile = GetObject().AddChild({.name = "memory.tile" + std::to_string(blocks.size() + 1),
                                         .at = (Vec2{column, row} - (side - 1) / 2) * pitch});
    tile.scale = Vec2{0};
    ScaleTo(tile, Vec2{scaleFactor}, {.duration = popTime, .ease = Ease::OutBack});
    // Divided by the tile's own scale, so that on the board the touch squares are one pitch wide
    // and meet without gaps.
    blocks.emplace_back(buildBlock(tile, isWhite, pitch / scaleFactor));
  }
}

void MemoryBlockGenerator::ClearAway(float seconds) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // With 9 tiles and 0.5 seconds, the last starts at about 0.27 and is gone by 0.47.
    const float delay = (seconds - popTime) * static_cast<float>(i) / static_cast<float>(blocks.size());
    ScaleTo(blocks[i]->GetObject(), Vec2{0}, {.duration = popTime, .ease = Ease::InBack, .delay = delay});
  }
}

}  // namespace zib
