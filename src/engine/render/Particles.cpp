/*
 * Reads emitters from data, then creates, moves and draws their particles. Play loads the effect
 * once and restarts the clock; each update compares how many particles an emitter owes before and
 * after the step and emits the difference. Flight goes on after emission has ended, until a
 * particle's age reaches its life. Particles point back at their emitter for gravity, drag and
 * growth, so the effect has to stay loaded while they fly.
 */
#include "engine/render/Particles.h"

#include "engine/Engine.h"

namespace zib {
namespace {

using Emitter = ParticleEffect::Emitter;

constexpr int mostInBurst = 500;
// Shares of a particle's life.
constexpr float fadeIn = 0.08f;
constexpr float fadeOut = 0.3f;

Emitter ReadEmitter(const Data& def) {
  def.AllowOnly({"pictures", "colors", "additive", "aligned", "delay", "burst", "rate", "duration", "at",
                 "area", "life", "speed", "angle", "size", "rotation", "spin", "grow", "gravity", "drag"});
  // Decides the default duration: with a rate it is endless, so emission goes on until Stop;
  // without one it is 0, which leaves just the burst.
  const float rate = def.Float("rate", 0);
  Emitter emitter{.additive = def.Bool("additive", false),
                  .aligned = def.Bool("aligned", false),
                  .delay = def.Float("delay", 0),
                  .burst = def.Find("burst") ? def["burst"].Int(0, mostInBurst) : 0,
                  .rate = rate,
                  .duration = def.Float("duration", rate > 0 ? std::numeric_limits<float>::infinity() : 0),
                  .at = def.Pair("at", Vec2{0}),
                  .area = def.Pair("area", Vec2{0}),
                  .life = def["life"].Pair(),
                  .speed = def.Pair("speed", Vec2{0}),
                  .angle = def.Pair("angle", {0, 360}),
                  .size = def["size"].Pair(),
                  .rotation = def.Pair("rotation", Vec2{0}),
                  .spin = def.Pair("spin", Vec2{0}),
                  .grow = def.Pair("grow", Vec2{1}),
                  .gravity = def.Float("gravity", 0),
                  .drag = def.Float("drag", 0)};
  for (const Data& picture : def["pictures"].Items()) emitter.pictures.push_back(picture.String());
  for (const Data& color : def.Items("colors")) emitter.colors.push_back(color.Rgba());
  if (emitter.pictures.empty()) def["pictures"].Fail("must name a picture");
  if (emitter.colors.empty()) emitter.colors.emplace_back();
  return emitter;
}

// Counts the total since Play, so fractions of a particle carry over between frames. With delay 1,
// burst 2, rate 3 and duration 2, it gives 0 at time 1, 3 at 1.5 and 8 from 3 on.
int BornBy(const Emitter& emitter, double time) {
  // Still 0 at the delay itself; otherwise a burst without delay would count as born before the
  // first step.
  if (time <= emitter.delay) return 0;
  return emitter.burst +
         static_cast<int>(emitter.rate * std::min<double>(time - emitter.delay, emitter.duration));
}

}  // namespace

ParticleEffect::ParticleEffect(const Data& file) {
  for (const Data& def : file.Items()) emitters.push_back(ReadEmitter(def));
}

void Particles::Play() {
  if (isPlaying) return;
  if (!effect) effect = GetEngine().resources.Load<ParticleEffect>("data/particles/" + effectName);
  isPlaying = effect != nullptr;
  time = 0;
}

void Particles::OnDisable() {
  Stop();
  particles.clear();
}

void Particles::Emit(const Emitter& emitter) {
  Random& random = GetEngine().effectsRandom;
  const auto draw = [&](Vec2 range) { return random.Float(range.x, range.y); };
  const auto pick = [&](const auto& list) { return list[random.Int(0, static_cast<int>(list.size()))]; };
  const Vec2 spread{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  const Vec2 direction = Direction(draw(emitter.angle));
  // The object's transform is applied to the position alone, once, at birth. Its turn and scale
  // leave velocity and size as drawn.
  Particle particle{.emitter = &emitter,
                    .picture = GetEngine().resources.LoadPicture(pick(emitter.pictures)),
                    .color = pick(emitter.colors),
                    .position = GetObject().ToWorld() * (emitter.at + emitter.area * spread),
                    .velocity = direction * draw(emitter.speed),
                    .startSize = draw(emitter.size),
                    .rotation = draw(emitter.rotation),
                    .spin = draw(emitter.spin),
                    .life = draw(emitter.life)};
  if (particle.picture) particles.push_back(std::move(particle));
}

void Particles::OnUpdate() {
  const float step = DeltaTime();
  if (isPlaying) {
    // Turns true again if some emitter has time left. A burst without duration is born in the very
    // step that ends it.
    isPlaying = false;
    for (const Emitter& emitter : effect->emitters) {
      for (int born = BornBy(emitter, time); born < BornBy(emitter, time + step); ++born) Emit(emitter);
      isPlaying |= time + step <= emitter.delay + emitter.duration;
    }
    time += step;
  }
  for (Particle& particle : particles) {
    particle.age += step;
    particle.velocity.y -= particle.emitter->gravity * step;
    // Exponential, so that two half steps slow it as much as one whole step.
    particle.velocity *= std::exp(-particle.emitter->drag * step);
    particle.position += particle.velocity * step;
    particle.rotation += particle.spin * step;
    if (particle.emitter->aligned)
      particle.rotation = std::atan2(particle.velocity.y, particle.velocity.x) / Radians(1);
  }
  // Leaves only ages below the life, so OnDraw does not divide by a life of 0.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::OnDraw(const DrawContext& context) {
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.life;
    const float size = particle.startSize * Mix(particle.emitter->grow.x, particle.emitter->grow.y, t);
    // `size` is the width of the picture's frame in the world; the height follows in proportion.
    const Affine place =
        Affine::From(particle.position, particle.rotation, Vec2{size / particle.picture->frame.Size().x});
    // Half visible at t = 0.04 and again at t = 0.85, full from 0.08 to 0.7.
    const float alpha = context.alpha * std::min({1.f, t / fadeIn, (1 - t) / fadeOut});
    context.renderer.AddPicture({context.renderer, place, alpha, context.clip}, *particle.picture,
                                {particle.color, particle.emitter->additive});
  }
}

}  // namespace zib
