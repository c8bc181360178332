// The experience that is earned on a screen and paid when it is left.
#pragma once

#include "pet/Pet.h"

namespace zib {

class ExitPoints {
 public:
  ExitPoints(Pet& pet, int each) : pet(pet), each(each) {}

  void Earn() { ++isLevelUp; }
  // While the pet sleeps, they are kept for a later exit.
  void Pay();

 private:
  Pet& pet;
  int each;
  int isLevelUp = 0;
};

}  // namespace zib
