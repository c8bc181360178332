// Plays a particle effect. Particles are born at the object and then fly on their own, in world space.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/resources/Data.h"
#include "engine/scene/Component.h"

namespace zib {

// The emitters of one file of data/particles. A pair is a range to draw from, unless it says otherwise.
struct ParticleEffect {
  struct Emitter {
    std::vector<std::string> pictures;
    std::vector<Color> colors;
    bool additive;
    // Points the picture's x axis along the flight.
    bool aligned;
    float delay;
    int burst;
    float rate;
    float duration;
    // Where they are born: a box of that size around that point.
    Vec2 at, area;
    Vec2 life, speed, angle, size, rotation, spin;
    // The size's factor at birth and at death.
    Vec2 grow;
    float gravity;
    float drag;
  };

  explicit ParticleEffect(const Data& file);

  std::vector<Emitter> emitters;
};

class Particles : public Component {
 public:
  struct Particle {
    const ParticleEffect::Emitter* emitter;
    std::shared_ptr<const Picture> picture;
    Color color;
    Vec2 position, velocity;
    float startSize, rotation, spin;
    float life, age = 0;
  };

  explicit Particles(std::string effectName) : effectName(std::move(effectName)) {}

  // Does not start over while it is still emitting.
  void Play();
  // Those in flight live on.
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }
  std::span<Particle> InFlight() { return particles; }

 private:
  void OnDisable() override;
  void OnUpdate() override;
  void OnDraw(const DrawContext& context) override;

  void Emit(const ParticleEffect::Emitter& emitter);

  std::string effectName;
  std::shared_ptr<const ParticleEffect> effect;
  std::vector<Particle> particles;
  bool isPlaying = false;
  double time = 0;
};

}  // namespace zib
