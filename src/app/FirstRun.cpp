/*
 * Joins the tutorial, its hints and the age gate to a home scene that is already built. The
 * buttons they point at are looked up by name among the hub's menus, so those menus must exist
 * first. After that everything runs on signals between objects of the scene.
 */
#include "app/FirstRun.h"

#include "pet/tutorial/screens/Tutorial.h"
#include "shell/screens/AgeGate.h"
#include "shell/screens/Pointers.h"
#include "wardrobe/Custom.h"
#include "wardrobe/DressingRoom.h"

namespace zib {
namespace {

// The tutorial asks for collars, which opens the dressing room and then the collar catalogue.
// Pressing purchase reports the collar as taken, while browsing or opening a panel only hides the
// arrow.
void ConnectGift(TutoManager& tutorial, Custom& custom, DressingRoom& dressing) {
  Catalogue& collars = dressing[Category::Collars];
  tutorial.collarsWanted.Connect(custom, [&custom, &dressing, &collars] {
    dressing.DressingOpen();
    custom.Open(collars);
  });
  custom.purchasePressed.Connect(tutorial, [&tutorial] { tutorial.CollarTaken(); });
  custom.browsed.Connect(tutorial, [&tutorial] { tutorial.HideArrowDressing(); });
  custom.panelShown.Connect(tutorial, [&tutorial](const Catalogue*) { tutorial.HideArrowDressing(); });
}

// An arrow from the middle of the screen at a button, which uses the hint up.
Object& AddHint(const Tutorial& tutorial, std::string name, Object& button, void (TutoHints::*use)()) {
  button.Get<Button>()->clicked.Connect(tutorial.hints, std::bind_front(use, &tutorial.hints));
  // The sign of the button's x picks the way the arrow turns: -90 left of the middle, 90 at the
  // middle or right of it.
  return AddArrow(tutorial.pointers, std::move(name), button, button.position.x < 0 ? -90 : 90);
}

}  // namespace

TutoManager& AddFirstRun(Wardrobe& wardrobe) {
  Hub& hub = wardrobe.pet.hub;
  const Object& menus = *hub.screen.menus;
  const Tutorial tutorial = BuildTutorial(wardrobe.pet, {*menus.Find("item.buy"), *menus.Find("item.next")});
  ConnectGift(tutorial.manager, *wardrobe.custom, *wardrobe.dressing);
  TutoHints& hints = tutorial.hints;
  hints.tutorialGame = AddHint(tutorial, "hint.games", *menus.Find("room.games"), &TutoHints::TutorialGame);
  hints.tutorialShop = AddHint(tutorial, "hint.shop", *menus.Find("room.shop"), &TutoHints::TutorialShop);
  hints.tutorialCity = AddHint(tutorial, "hint.city", *menus.Find("room.city"), &TutoHints::TutorialCity);
  hints.tutorialCityMenu =
      AddHint(tutorial, "hint.travel", *menus.Find("city.travel"), &TutoHints::TutorialCityMenu);

  AgeManager& age = BuildAgeGate(hub);
  // The welcome gives way while the age is asked, and returns with the answer. Both handlers bind
  // the welcome itself, as `tutorial` ends with this call.
  age.asking.Connect([&welcome = tutorial.welcome] { welcome.Hide(); });
  age.answered.Connect([&welcome = tutorial.welcome] { welcome.Show(); });
  return tutorial.manager;
}

}  // namespace zib
