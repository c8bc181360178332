// The home scene's shared burst of confetti.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Particles.h"

namespace zib {

class ParticleManager : public Component {
 public:
  explicit ParticleManager(Particles& particle) : particle(particle) {}

  void Play() { particle->Play(); }
  void Stop() { particle->Stop(); }

 private:
  Handle<Particles> particle;
};

}  // namespace zib
