// The sounds that the mini-games share, and those of the one that is running.
#pragma once

#include "engine/audio/Audio.h"

namespace zib {

class SoundGame {
 public:
  SoundGame(Audio& audio, std::string_view game) : audio(audio), game(game) {}

  void Point() const { Shared("point"); }
  void Coins() const { Shared("coins"); }
  void Bonus() const { Shared("bonus"); }
  void Malus() const { Shared("malus"); }
  void Jump() const { Shared("jump"); }
  void Fall() const { Shared("fall"); }
  void TimeOut() const { Shared("timeOut"); }
  void ContinueTimer() const { Shared("continueTimer"); }
  void Challenge() const { Shared("challenge"); }
  void GameOver() const { Shared("gameOver"); }
  // A recipe of sounds/<game>.json.
  void Play(const std::string& clip, const SoundDef& def = {}) const { audio.Play(game + "/" + clip, def); }

 private:
  void Shared(const std::string& clip) const { audio.Play("Game/" + clip); }

  Audio& audio;
  std::string game;
};

}  // namespace zib
