/*
 * Opens the level map as a page, marks its tiles and moves the pet's icon between them. Open
 * builds the widgets the first time, loads the graphics and places the icon; OnClosed releases the
 * graphics again. The list reports its centred item to GetCenterIndex, and ShowBonus opens the
 * panel for the index kept there.
 */
#include "pet/levels/LevelMenu.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "pet/RoomNavigator.h"
#include "pet/levels/LevelManager.h"
#include "shell/Growth.h"

namespace zib {
namespace {

constexpr float hopTime = 0.5f;

}  // namespace

void LevelMenu::Open(int level) {
  // An open page is only scrolled: its tiles and the icon stay as they are.
  if (GetObject().IsActive()) return CenterOn(level);
  pet.hub.loader.graphics.Load(Graphics::Level);
  if (!widgets.centerChild) {
    widgets = build();
    widgets.centerChild->centered.Connect(*this, [this](Object& item) { GetCenterIndex(item); });
  }
  pet.rooms->OpenPage(GetObject(), [this] { OnClosed(); });
  pet.rooms->SetRoomSeen(false);
  SetMapShown(true);
  ShowTiles(level);
  ShowGrowth();
  widgets.boostLabel->SetText(fmt::format("{}", pet.state.level.boost));
  widgets.petParent->position = Tile(level).at;
  widgets.centerChild->JumpTo(*Tile(level).center);
}

void LevelMenu::OnClosed() {
  pet.rooms->SetRoomSeen(true);
  // A bonus panel still open goes with the page, and its OnDestroy ends the level-up that was
  // waiting for it.
  panelParent->DestroyChildren();
  widgets.tutorial->Close();
  pet.hub.loader.graphics.Destroy(Graphics::Level);
}

void LevelMenu::GetCenterIndex(const Object& item) {
  const auto tile =
      std::ranges::find(widgets.tiles, &item, [](const LevelTile& each) { return each.center.Get(); });
  // Tiles count from 1, so the third tile, at offset 2, gives 3.
  centerIndex = static_cast<int>(tile - widgets.tiles.begin()) + 1;
}

void LevelMenu::ShowTiles(int level) {
  using enum LevelTile::Look;
  // At level 250 the last tile, 101, is the current one and tiles 1 to 100 are reached.
  const int current = std::min(level, lastTile);
  for (int k = 1; k <= lastTile; ++k) Tile(k).show(k < current ? Reached : k == current ? Current : Locked);
}

void LevelMenu::ShowGrowth() {
  const int stored = growth::Stored(pet.shell.prefs);
  const LevelTable::Stage& stage = pet.level->table.StageOf(stored);
  widgets.growBar->SetValue(stage.growBarValue);
  widgets.growLabel->SetText(
      Localized(GetObject(), growth::IsPotionForm(stored) ? "Potion form" : stage.growName));
}

void LevelMenu::HopTo(int level) {
  GetEngine().audio.Play("Ui/swish");
  widgets.petAnimation->Play();
  MoveTo(*widgets.petParent, Tile(level).at,
         {.duration = hopTime, .ease = Ease::InOutSine, .onComplete = [this, level] {
            // The tiles change only when the icon lands; until then the old level stays marked as
            // current.
            ShowTiles(level);
            Tile(level).reachedAnimation->Play();
            pet.hub.sound.Gift();
          }});
}

void LevelMenu::SetMapShown(bool on) {
  widgets.levelMenu->SetActive(on);
  widgets.curtain->SetActive(!on);
}

void LevelMenu::LevelMenuTutorial() {
  widgets.boostLabelTutorial->SetText(fmt::format("+{}%", pet.state.level.boost));
  widgets.tutorial->Open();
}

void LevelMenu::ShowBonus() {
  SetMapShown(false);
  pet.hub.loader.ColliderEnable();
  // The last tile has no panel of its own: 101 becomes "Level/100".
  GetScene().Instantiate(fmt::format("Level/{}", std::min(centerIndex, LevelTable::topLevel)), *panelParent);
}

}  // namespace zib
