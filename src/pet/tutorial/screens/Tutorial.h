// The tutorial's intro, arrows, night and gift, and the hints and the question that follow it.
#pragma once

#include "pet/tutorial/TutoHints.h"
#include "pet/tutorial/TutoManager.h"

namespace zib {

// The wardrobe's controls that take the item on show, and show the next.
struct GiftControls {
  Object& take;
  Object& browse;
};

struct Tutorial {
  TutoManager& manager;
  TutoHints& hints;
  // Over the rooms and their pages, and under every panel.
  Object& pointers;
  // The part of the intro that invites a touch, and has to wait while a question covers it.
  Object& welcome;
};

// After all that it points at or hides.
Tutorial BuildTutorial(Pet& pet, const GiftControls& gift);

}  // namespace zib
