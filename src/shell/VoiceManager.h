// The pet's voice. A new act cuts off the last; `random` numbers an act's variant from 1.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "platform/Preferences.h"

namespace zib {

class VoiceManager : public Component {
 public:
  VoiceManager(const Preferences& prefs, AudioSource& character) : prefs(prefs), character(character) {}

  void Ko(int random) { Say("ko", random, 3); }
  void Room(int random) { Say("room", random, 3); }
  void Dressing(int random) { Say("dressing", random, 3); }
  void Sleep(int random) { Say("sleep", random, 4); }
  void Hungry(int random) { Say("hungry", random, 4); }
  void WakeUp(int random) { Say("awake", random, 2); }
  void Eat(int random) { Say("eat", random, 3); }
  void Full(int random) { Say("full", random, 3); }
  void ShowerEnd(int random) { Say("showerEnd", random, 3); }
  void Head(int random) { Say("head", random, 3); }
  void Hip(int random) { Say("body", random, 3); }
  void Potion() { Say("potion"); }
  void Gift() { Say("gift"); }
  void Foot() { Say("foot"); }
  void Teeth() { Say("teeth"); }
  void Ear() { Say("ear"); }
  void BabyOrGrow() { Say("babyOrGrow"); }

  // The voice deepens with every growth stage: the pet's own, or another pet's.
  void Pitch();
  void Pitch(int stage);

 private:
  void OnStart() override { Pitch(); }

  void Say(std::string_view act, int random, int variants);
  void Say(std::string_view clip);

  const Preferences& prefs;
  Handle<AudioSource> character;
};

}  // namespace zib
