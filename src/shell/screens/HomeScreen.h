// The layers of the home scene, from the back, and the parts that are on screen wherever the player is.
#pragma once

#include "engine/ui/Kit.h"
#include "shell/Loader.h"

namespace zib {

struct HomeScreen {
  // Each room's furniture behind the pet.
  PerRoom<Handle<Object>> roomBG;
  Handle<Object> levelUpBG;
  Handle<Object> stage;

  // Holds the next six, and is hidden during a ceremony.
  Handle<Object> menus;
  // Each room's furniture before the pet, and its controls.
  PerRoom<Handle<Object>> roomFG;
  PerRoom<Handle<Object>> roomMenu;
  // The controls that all rooms share.
  Handle<Object> roomButtons;
  Handle<Object> roomBar;
  // Screens that are opened from a room and have a back button.
  Handle<Object> pages;
  Handle<Object> topBar;

  Handle<Object> panels;
  Handle<Object> effects;

  Handle<Button> levelButton;
  Handle<ProgressBar> levelBar;
  Handle<Button> optionsButton;
  LoaderWidgets loaderWidgets;
};

HomeScreen BuildHomeScreen(Scene& scene);

}  // namespace zib
