// What the shell offers to the other subsystems of one home scene.
#pragma once

#include "shell/Loader.h"
#include "shell/ParticleManager.h"
#include "shell/Sound.h"
#include "shell/VoiceManager.h"
#include "shell/screens/HomeScreen.h"

namespace zib {

// The screens whose opening is an analytics event.
enum class Screen {
  Home,
  CustomHouse,
  CustomPet,
  Challenge,
  WashTeeth,
  Bathtub,
  Wheel,
  Market,
  Photo,
  Album,
  Visit,
  Missions
};

struct Hub {
  Shell& shell;
  HomeScreen screen;
  Loader& loader;
  Sound& sound;
  VoiceManager& voice;
  ParticleManager& particle;

  // What a child must not see, such as all that leads out of the game. A screen's set-up adds its own.
  std::vector<Handle<Object>> coppa;

  Signal<Screen> screenOpened;
  Signal<> achievementsWanted;
  Signal<> ratingWanted;
  Signal<> rateMenuWanted;
};

// The first step of the home scene's set-up. The scene keeps the hub.
Hub& BuildHub(Scene& scene, Shell& shell);

}  // namespace zib
