/*
 * Keeps a scene's running tweens in one shared component that advances them at each update. Tween
 * stops what runs on the same object and channel, then adds a new entry; MoveTo and its like wrap
 * a member of the object in such a call. An entry ends by losing its watch, and the update removes
 * ended entries after its pass.
 */
#include "engine/animation/Tween.h"

#include <list>

#include "engine/scene/Scene.h"

namespace zib {
namespace {

class Tweens : public Component {
 public:
  struct Running {
    Owner::Watch object;
    TweenChannel channel;
    TweenDef def;
    std::function<void(float)> apply;
    double elapsed = 0;
  };

  void Start(Running tween) { running.push_back(std::move(tween)); }

  void Stop(const Object& object, std::optional<TweenChannel> channel) {
    for (Running& tween : running) {
      // Only marks the tween as ended, because `apply` or `onComplete` may lead here while
      // OnUpdate walks the list.
      if (tween.object.Is(object) && (!channel || tween.channel == channel)) tween.object = {};
    }
  }

 private:
  void OnUpdate() override {
    // Those that a completion starts wait for the next frame.
    auto tween = running.begin();
    for (std::size_t count = running.size(); count > 0; --count, ++tween) {
      if (tween->object) Advance(*tween);
    }
    std::erase_if(running, [](const Running& ended) { return !ended.object; });
  }

  void Advance(Running& tween) {
    const TweenDef& def = tween.def;
    tween.elapsed += def.ignoresTimeScale ? GetScene().RealDeltaTime() : DeltaTime();
    if (tween.elapsed < def.delay) return;
    double progress = def.duration > 0 ? (tween.elapsed - def.delay) / def.duration : 1;
    // At 4.5 s into a loop of 2 s without delay, progress 2.25 becomes 0.25.
    if (def.repeat == TweenDef::Repeat::Loop) progress = std::fmod(progress, 1);
    if (def.repeat == TweenDef::Repeat::PingPong) progress = PingPong(progress, 1);
    tween.apply(Eased(def.ease, static_cast<float>(progress)));
    // `apply` may have stopped this tween or ended its object, and then `onComplete` is not
    // called.
    if (def.repeat != TweenDef::Repeat::Once || progress < 1 || !tween.object) return;
    tween.object = {};
    if (def.onComplete) def.onComplete();
  }

  // A list, because Advance holds a reference to an entry while its callbacks may add others, and
  // growth must not move it.
  std::list<Running> running;
};

template <typename T>
void TweenMember(Object& object, TweenChannel channel, T& member, T to, TweenDef def) {
  // `from` is the value at this call, not at the end of the delay. At t == 1 `to` is assigned
  // outright, since rounding in Mix could miss it.
  Tween(object, channel, std::move(def),
        [&member, from = member, to](float t) { member = t == 1 ? to : Mix(from, to, t); });
}

void Stop(Object& object, std::optional<TweenChannel> channel) {
  if (auto* tweens = object.GetScene().Root().Get<Tweens>()) tweens->Stop(object, channel);
}

}  // namespace

void Tween(Object& object, TweenChannel channel, TweenDef def, std::function<void(float)> apply) {
  Stop(object, channel);
  object.GetScene().Shared<Tweens>().Start({object, channel, std::move(def), std::move(apply)});
}

void StopTween(Object& object, TweenChannel channel) { Stop(object, channel); }
void StopTweens(Object& object) { Stop(object, std::nullopt); }

void MoveTo(Object& object, Vec2 position, TweenDef def) {
  TweenMember(object, TweenChannel::Position, object.position, position, std::move(def));
}

void RotateTo(Object& object, float degrees, TweenDef def) {
  TweenMember(object, TweenChannel::Rotation, object.rotation, degrees, std::move(def));
}

void ScaleTo(Object& object, Vec2 scale, TweenDef def) {
  TweenMember(object, TweenChannel::Scale, object.scale, scale, std::move(def));
}

void FadeTo(Object& object, float alpha, TweenDef def) {
  TweenMember(object, TweenChannel::Alpha, object.alpha, alpha, std::move(def));
}

}  // namespace zib
