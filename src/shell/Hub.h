// What the shell offers to the other subsystems of one home scene.
#pragma once

#include "shell/Loader.h"
#include "shell/ParticleManager.h"
#include "shell/Sound.h"
#include "shell/VoiceManager.h"
#include "shell/screens/HomeScreen.h"

namespace zib {

struct Hub {
  Shell& shell;
  HomeScreen screen;
  Loader& loader;
  Sound& sound;
  VoiceManager& voice;
  ParticleManager& particle;
};

// The first step of the home scene's set-up. The scene keeps the hub.
Hub& BuildHub(Scene& scene, Shell& shell);

}  // namespace zib
