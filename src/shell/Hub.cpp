/*
 * Builds the home scene's shared parts in the order in which they need each other: the time
 * component and the screen's widgets before the loader that takes them, and the hub once all that
 * it refers to exists. The panels come last because they are built from the hub.
 */
#include "shell/Hub.h"

#include "shell/PlayerPrefsInit.h"
#include "shell/TimeCompare.h"
#include "shell/screens/HubPanels.h"

namespace zib {

Hub& BuildHub(Scene& scene, Shell& shell) {
  scene.AddTemplate("Particles/Particle - ", [](Object& instance, std::string_view effect) {
    instance.Add<Particles>(std::string(effect)).Play();
  });

  Object& rules = scene.Root().AddChild({.name = "Hub"});
  rules.Add<PlayerPrefsInit>(shell);
  TimeCompare& timeCompare = rules.Add<TimeCompare>(shell);

  const HomeScreen screen = BuildHomeScreen(scene);
  Loader& loader =
      rules.Add<Loader>(shell, timeCompare, scene.Keep<ScreenGraphics>(scene), screen.loaderWidgets);
  Sound& sound = rules.Add<Sound>();
  // An object of its own keeps the voice's audio source apart from the components on `rules`.
  Object& throat = rules.AddChild();
  VoiceManager& voice = throat.Add<VoiceManager>(shell.prefs, throat.Add<AudioSource>());
  ParticleManager& particle =
      rules.Add<ParticleManager>(screen.effects->AddChild().Add<Particles>("Confetti"));

  Hub& hub = scene.Keep<Hub>(shell, screen, loader, sound, voice, particle);
  BuildHubPanels(hub);
  return hub;
}

}  // namespace zib
