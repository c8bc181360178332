// Leads a new player once through the pet's birth, a meal, a bath and bedtime to the gift of a collar.
#pragma once

#include <map>

#include "pet/Pet.h"

namespace zib {

// What the tutorial points at, in order; only one at a time.
enum class Arrow {
  None,
  Kitchen,
  Food,
  Bathroom,
  Bathtub,
  Sponge,
  Shower,
  BathtubQuit,
  Room,
  Lamp,
  Collar,
  Dressing
};

struct TutoWidgets {
  Handle<Object> intro;
  Handle<Object> skip;
  // Covers the screen and blocks it.
  Handle<Object> night;
  Handle<Object> tutoBonusMenu;
  PerRoom<Handle<Button>> roomButtons;
  // The controls in each room, and those that the tutorial has no use for.
  PerRoom<Handle<Object>> roomMenus;
  std::vector<Handle<Object>> menus;
  std::map<Arrow, Handle<Object>> arrows;
};

class TutoManager : public Component {
 public:
  TutoManager(Pet& pet, TutoWidgets widgets)
      : pet(pet), prefs(pet.shell.prefs), loader(pet.hub.loader), widgets(std::move(widgets)) {}

  // Ends the intro.
  void OpenGiftBirth();
  // The night, after which the tutorial ends: where the lamp leads, and skipping too.
  void OpenHome();
  // Opens the gift.
  void ChooseSkin();
  // From the button that takes the collar, the arrow moves on to the one that shows more.
  void CollarTaken();
  void HideArrowDressing();

  Signal<> collarsWanted;
  // A new day has been declared, for the first daily gift.
  Signal<> dailyBonusWanted;
  // The player is back from the gift, and on their own.
  Signal<> finished;

 private:
  void OnCreate() override;
  void OnStart() override;

  // Before the pet is brought up, so that it takes the time away from these values.
  void SetUpPet();
  void SetUp();
  void FollowThePlayer();
  void OpenKitchen();
  void OpenBath();
  void EnterRoom(Room room);
  void HideArrowKitchen() { Point(Arrow::Food); }
  void HideArrowBathroom();
  void HideArrowRoom() { Point(Arrow::Lamp); }
  void TakeBathStep(BathStep step);
  void HideArrowBathtub() { Point(Arrow::Sponge); }
  void HideArrowBath() { isDirt ? Point(Arrow::Bathtub) : OpenRoom(); }
  void OpenRoom();
  void TutorialEnd();

  void Point(Arrow next);
  // Leaves the player that room alone, or none.
  void Offer(std::optional<Room> room);
  void SetOpen(Room room, bool on);
  void SetMenus(bool on);
  void SetDirt(float seconds);

  Pet& pet;
  Preferences& prefs;
  Loader& loader;
  TutoWidgets widgets;
  Arrow arrow = Arrow::None;
  // Until the shower runs over the soaped pet.
  bool isDirt = true;
  // The signals that only the tutorial's steps listen to.
  Lease steps;
  Lease gift;
};

}  // namespace zib
