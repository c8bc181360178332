// The home scene's shared sound effects.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace zib {

class Sound : public Component {
 public:
  void Gift() { Play("gift"); }
  void Brush() { Play("brushTeeth"); }
  void TeethDirt() { Play("teethDirt"); }
  void SpecialOffer() { Play("specialOffer"); }
  void Level() { Play("level"); }
  void Bonus() { Play("bonus"); }
  void IAPPurchase() { Play("iapPurchase"); }
  void IAPCancel() { Play("iapCancel"); }
  void Reward() { Play("reward"); }
  void Wheel() { Play("wheel"); }
  void BabyOrGrow() { Play("babyOrGrow"); }
  void SpinWheel() { Play("spinWheel"); }
  // Pops only now and then, since a sponge makes many bubbles.
  void Bubble();

  void Vacuum();
  void VacuumStop() { vacuum->Stop(); }
  void Shower() { shower->Play(); }
  void ShowerStop() { shower->Stop(); }

 private:
  void OnCreate() override;

  void Play(std::string_view clip);

  Handle<AudioSource> vacuum;
  Handle<AudioSource> shower;
};

}  // namespace zib
