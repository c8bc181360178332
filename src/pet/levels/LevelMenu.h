// The map of all levels: shows how far the player has come, and opens the bonus panel of a tile.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "pet/Pet.h"
#include "pet/levels/LevelTable.h"

namespace zib {

struct LevelTile {
  enum class Look { Locked, Current, Reached };

  // Its item in the list.
  Handle<Object> center;
  Vec2 at;
  std::function<void(Look)> show;
  Handle<ClipPlayer> reachedAnimation;
};

struct LevelMenuWidgets {
  Handle<Object> levelMenu;
  // Takes its place behind a bonus panel.
  Handle<Object> curtain;
  Handle<ScrollList> centerChild;
  // From level 1 on.
  std::vector<LevelTile> tiles;
  Handle<Object> petParent;
  Handle<ClipPlayer> petAnimation;
  Handle<ProgressBar> growBar;
  Handle<Label> growLabel;
  Handle<Label> boostLabel;
  // Says what the boost is.
  Handle<Dialog> tutorial;
  Handle<Label> boostLabelTutorial;
};

class LevelMenu : public Component {
 public:
  // It stands for all the levels beyond the table.
  static constexpr int lastTile = LevelTable::topLevel + 1;

  // `build` fills the page, and is put off until the menu first opens.
  LevelMenu(Pet& pet, Object& panelParent, std::function<LevelMenuWidgets()> build)
      : pet(pet), panelParent(panelParent), build(std::move(build)) {}

  // With the pet's icon on that level's tile.
  void Open(int level);
  void CenterOn(int level) { widgets.centerChild->CenterOn(*Tile(level).center); }
  void HopTo(int level);
  // Opens the panel of the centred tile.
  void ShowBonus();
  void SetMapShown(bool on);
  void LevelMenuTutorial();

 private:
  const LevelTile& Tile(int level) const { return widgets.tiles[std::clamp(level, 1, lastTile) - 1]; }
  void GetCenterIndex(const Object& item);
  void ShowTiles(int level);
  void ShowGrowth();
  void OnClosed();

  Pet& pet;
  Handle<Object> panelParent;
  std::function<LevelMenuWidgets()> build;
  LevelMenuWidgets widgets;
  int centerIndex = 1;
};

}  // namespace zib
