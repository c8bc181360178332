/*
 * Fills in the visitor from random draws and answers the visit's buttons. Creation draws the look
 * and the home by the visitor's level, so the level has to be set by then. The start picks a flag,
 * has the level manager draw the boost, and derives the likes from both. What the draws yield for
 * the visitor goes into the shared Visitor, while likes given and chest prizes are added to the
 * player's preferences.
 */
#include "visit/VisitorManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "shell/LoadAsync.h"
#include "visit/VisitorAnimationManager.h"
#include "visit/VisitorCustom.h"
#include "visit/VisitorDraws.h"
#include "visit/VisitorLevelManager.h"
#include "wardrobe/Dresser.h"

namespace zib {
namespace {

constexpr std::pair chestDiamonds{1, 5};

}  // namespace

void VisitorManager::OnCreate() {
  RandomCharacterAlgorythm();
  RandomDecoAlgorythm();
}

void VisitorManager::RandomCharacterAlgorythm() {
  visitor::DrawLook(GetEngine().random, visitor.level, clothes, visitor.state.look);
  Dress(visitor.rig, visitor.state.look, clothes, CostumeHairColor::Look);
}

void VisitorManager::RandomDecoAlgorythm() {
  visitor::DrawHome(GetEngine().random, visitor.level, visitor.custom->Catalogues(), visitor.state.decor);
}

void VisitorManager::OnStart() {
  widgets.flag->SetPicture(fmt::format("Atlas/Visitor/Flag{}", GetEngine().random.Int(1, flagCount + 1)));
  RandomLikeAlgorythm();
}

void VisitorManager::RandomLikeAlgorythm() {
  // Sets visitor.boost, which the draw of the likes reads, so it has to come first.
  visitor.levels->GetBoostValue();
  randomLike = visitor::DrawLikes(GetEngine().random, visitor.level, visitor.boost);
  widgets.like->SetNumber(randomLike);
}

void VisitorManager::Like() {
  ++randomLike;
  widgets.like->SetNumber(randomLike);
  visitor.shell.prefs.Add("Travel_Like_Give", 1);
}

void VisitorManager::Reward() {
  // A nonzero reward marks the chest as already open, so another press neither pays again nor
  // raises the signal.
  if (reward != 0) return;
  Preferences& prefs = visitor.shell.prefs;
  Random& random = GetEngine().random;
  widgets.coffer->Hide();
  widgets.reward->Show();
  const bool isStickers = random.Int(0, 2) == 1;
  widgets.sticker->SetActive(isStickers);
  widgets.diamonds->SetActive(!isStickers);
  reward = isStickers ? stickersInChest : random.Int(chestDiamonds.first, chestDiamonds.second);
  prefs.Add(isStickers ? "Stickers_Won" : "Diamonds", reward);
  widgets.rewardLabel->SetText(fmt::format("+{}", reward));
  sound.Reward();
  opened.Raise();
}

void VisitorManager::Quit() {
  visitor.custom->Quit();
  visitor.animation->Quit();
  GetEngine().resources.UnloadUnused();
  GetEngine().LoadScene(homeScene);
}

}  // namespace zib
