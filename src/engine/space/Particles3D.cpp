/*
 * Simulates and draws short-lived copies of small models. The emitters of an effect are shared by
 * path; each late update moves and ages the living particles, removes the dead and then, while the
 * effect plays, adds those that are due. Particles point into the emitter list, which the
 * component keeps alive by holding it. Stopping ends only the births, while disabling also clears
 * what is in flight.
 */
#include "engine/space/Particles3D.h"

#include "engine/Engine.h"

namespace zib {
namespace {

constexpr int mostInBurst = 200;
// The last share of a particle's life.
constexpr float fadeOut = 0.35f;

}  // namespace

Emitter3D::Emitter3D(Resources& resources, const Data& def)
    : model(ModelFile::Load(resources, def["model"].String())),
      burst(def.Find("burst") ? def["burst"].Int(0, mostInBurst) : 0),
      rate(def.Float("rate", 0)),
      duration(def.Float("duration", rate > 0 ? std::numeric_limits<float>::infinity() : 0)),
      at(ReadVec3(def, "at", Vec3{0})),
      area(ReadVec3(def, "area", Vec3{0})),
      velocity(ReadVec3(def, "velocity", Vec3{0})),
      speed(def.Pair("speed", Vec2{0})),
      life(def["life"].Pair()),
      size(def["size"].Pair()),
      grow(def.Pair("grow", Vec2{1})),
      spin(def.Float("spin", 0)),
      gravity(def.Float("gravity", 0)),
      drag(def.Float("drag", 0)),
      isCarried(def.Bool("carried", false)) {
  def.AllowOnly({"model", "colors", "burst", "rate", "duration", "at", "area", "velocity", "speed", "life",
                 "size", "grow", "spin", "gravity", "drag", "carried"});
  for (const Data& color : def.Items("colors")) looks.push_back({model->colors, color.Rgba()});
  // Emit draws one of the looks for each particle, so there has to be at least one.
  if (looks.empty()) looks.push_back({model->colors});
}

void Particles3D::OnCreate() {
  Resources& resources = GetEngine().resources;
  const std::string path = "data/particles3d/" + effectName;
  emitters = resources.Share<std::vector<Emitter3D>>(path, [&] {
    auto read = std::make_shared<std::vector<Emitter3D>>();
    for (const Data& def : resources.Read(path).Items()) read->emplace_back(resources, def);
    return read;
  });
  stage = GetScene().Shared<Stage3D>();
}

void Particles3D::OnDisable() {
  Stop();
  particles.clear();
}

void Particles3D::OnLateUpdate() {
  const float step = DeltaTime();
  for (Particle& particle : particles) {
    // The exponential makes drag independent of the frame rate: without gravity, a drag of 2
    // leaves about 0.135 of the velocity after a second, in however many steps.
    particle.velocity = (particle.velocity - axis::up * particle.emitter->gravity * step) *
                        std::exp(-particle.emitter->drag * step);
    particle.position += particle.velocity * step;
    particle.rotation += particle.spin * step;
    particle.age += step;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // A step of 0 must not get through: play time would stay at 0, and the burst would go off again
  // on each such frame.
  if (time && step > 0) EmitDue(*time);
}

void Particles3D::EmitDue(float& playTime) {
  const float before = playTime;
  const float now = playTime += DeltaTime();
  for (const Emitter3D& emitter : *emitters) {
    // The births up to a moment, rounded down. Taking the difference of two totals loses no
    // fractions: at a rate of 10 and steps of 0.04, the totals are 0, 0 and 1, so the third step
    // emits one. The duration caps the total, which ends the births.
    const auto bornBy = [&](float then) {
      return static_cast<int>(emitter.rate * std::min(then, emitter.duration));
    };
    for (int due = bornBy(now) - bornBy(before) + (before == 0 ? emitter.burst : 0); due > 0; --due)
      Emit(emitter);
  }
  // Stop resets the time that `playTime` refers to, so this comes last. An infinite duration is
  // never passed, and an effect without emitters stops at once.
  if (std::ranges::all_of(*emitters, [&](const Emitter3D& emitter) { return now > emitter.duration; }))
    Stop();
}

void Particles3D::Emit(const Emitter3D& emitter) {
  Random& random = GetEngine().effectsRandom;
  const auto within = [&](Vec2 range) { return random.Float(range.x, range.y); };
  // Carried particles live in the object's space, and OnDraw applies its current placement. The
  // others are put into the world here, once, and no longer follow it.
  const Mat4 toSpace = emitter.isCarried ? Mat4{1} : TransformOf(*this).ToWorld();
  const Vec3 offset = Vec3{random.Float(0, 1), random.Float(0, 1), random.Float(0, 1)} - 0.5f;
  const Vec3 scatter = Normalized(InsideUnitSphere(random));
  particles.push_back({.emitter = &emitter,
                       .look = &emitter.looks[random.Int(0, static_cast<int>(emitter.looks.size()))],
                       .position = Mapped(toSpace, emitter.at + emitter.area * offset),
                       .velocity = TurnOf(toSpace) * emitter.velocity + scatter * within(emitter.speed),
                       .rotation = emitter.spin == 0 ? Vec3{0} : InsideUnitSphere(random) * 180.f,
                       .spin = Normalized(InsideUnitSphere(random)) * emitter.spin,
                       .size = within(emitter.size),
                       .life = within(emitter.life)});
}

void Particles3D::OnDraw(const DrawContext& context) {
  if (particles.empty()) return;
  const Mat4 toWorld = TransformOf(*this).ToWorld();
  for (const Particle& particle : particles) {
    const Emitter3D& emitter = *particle.emitter;
    const float t = particle.age / particle.life;
    const Mat4 place = Placement(particle.position, particle.rotation,
                                 Vec3{particle.size * Mix(emitter.grow.x, emitter.grow.y, t)});
    // Opacity is full until 0.65 of the life has passed, then falls evenly: at 0.825 it is a half.
    stage->Add({&emitter.model->root.mesh, particle.look, emitter.isCarried ? toWorld * place : place,
                context.alpha * Clamp01((1 - t) / fadeOut)});
  }
}

Particles3D& AddParticles3D(Object& parent, std::string effect, const Object3DDef& def) {
  return AddObject3D(parent, def).GetObject().Add<Particles3D>(std::move(effect));
}

}  // namespace zib
