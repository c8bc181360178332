// Asks a new player once for their year of birth, and sets the game up for a child or for anyone else.
#pragma once

#include "shell/Hub.h"

namespace zib {

class AgeManager : public Component {
 public:
  // The items of `centerChild` are named after their year; one with a "-" in its name stands for none.
  AgeManager(Hub& hub, ScrollList& centerChild, Object& ageMenu)
      : hub(hub), shell(hub.shell), centerChild(centerChild), ageMenu(ageMenu) {}

  bool HasYear() const { return currentAge != 0; }
  // Takes the centred year as the answer, if there is one.
  void AgeCheck();

  // The question is about to be put.
  Signal<> asking;
  Signal<> yearChanged;
  Signal<> answered;

 private:
  void OnCreate() override;

  void CheckEEARegionCallback(Consent::Region result);
  void GetCenterIndex(const Object& centeredItem);
  void Init();

  Hub& hub;
  Shell& shell;
  Handle<ScrollList> centerChild;
  Handle<Object> ageMenu;
  // The centred year of birth, or 0.
  int currentAge = 0;
  // Anyone younger is a child.
  int consentAge = 0;
};

}  // namespace zib
