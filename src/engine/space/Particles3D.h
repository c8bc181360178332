// Plays an effect of data/particles3d: small models that are born at the object and fly on their own.
#pragma once

#include "engine/space/Stage3D.h"

namespace zib {

// A pair is a range to draw from, unless it says otherwise.
struct Emitter3D {
  Emitter3D(Resources& resources, const Data& def);

  std::shared_ptr<const ModelFile> model;
  // The model in each of the colours asked for.
  std::vector<Look3D> looks;
  int burst;
  float rate, duration;
  // Where they are born: a box of that size around that point.
  Vec3 at, area;
  // They set off with `velocity`, and at `speed` in any direction on top of it.
  Vec3 velocity;
  Vec2 speed, life, size;
  // The size's factor at birth and at death.
  Vec2 grow;
  // Degrees a second; one that spins is born at any angle.
  float spin;
  float gravity, drag;
  // They move with the object, instead of staying behind in the world.
  bool isCarried;
};

class Particles3D : public Component {
 public:
  explicit Particles3D(std::string effectName) : effectName(std::move(effectName)) {}

  // Starts over. Those in flight live on, as they do after Stop.
  void Play() { time = 0; }
  void Stop() { time.reset(); }
  bool IsPlaying() const { return time.has_value(); }

 private:
  struct Particle {
    const Emitter3D* emitter;
    const Look3D* look;
    Vec3 position, velocity, rotation, spin;
    float size, life, age = 0;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDraw(const DrawContext& context) override;
  // Moves the play time on, which ends at a stop.
  void EmitDue(float& playTime);
  void Emit(const Emitter3D& emitter);

  std::string effectName;
  std::shared_ptr<const std::vector<Emitter3D>> emitters;
  std::vector<Particle> particles;
  std::optional<float> time;
  Handle<Stage3D> stage;
};

// A new object with a Transform3D and the effect, which waits for Play.
Particles3D& AddParticles3D(Object& parent, std::string effect, const Object3DDef& def = {});

}  // namespace zib
