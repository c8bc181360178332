/*
 * Each late update, every layer takes at most one transition and then moves its clock on. After
 * all layers have had their turn, the used triggers are cleared, the layers' poses are stacked and
 * put on the object, and the clip events are raised last. The layers share one Poser, so their
 * poses list the same channels in the same order, and they share the parameters and triggers that
 * steer them.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Scene.h"

namespace zib {

Animator::Animator(std::shared_ptr<const StateMachine> stateMachine, Object& root)
    : machine(std::move(stateMachine)) {
  for (const StateMachine::Layer& layer : machine->layers) {
    layers.push_back({.def = &layer, .state = &layer.states[layer.start]});
    for (const StateMachine::State& state : layer.states) {
      // Every clip is bound before any pose is applied, so the rest values are those of the
      // untouched parts. ShowPose depends on this too, since sampling a clip that was never bound
      // throws.
      for (const Clip* clip : state.clips) poser.Bind(*clip, root);
    }
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = floats.find(name);
  return found == floats.end() ? 0 : found->second;
}

void Animator::SetTrigger(std::string_view name) {
  // Setting a trigger again renews its time, which is what ForgetFleeting judges it by.
  triggers.insert_or_assign(std::string(name), GetScene().Now());
}

void Animator::OnStart() {
  for (Layer& layer : layers) Enter(layer, *layer.state, 0);
  ShowPose();
}

const Clip* Animator::ChooseClip(const StateMachine::State& state) const {
  if (state.clips.empty()) return nullptr;
  // The rounded parameter counts clips from 1 and is clamped: with three clips, 0 or an unset
  // parameter picks the first, 2 the second and 7 the third.
  return state.clips[std::clamp(RoundToInt(GetFloat(state.by)), 1, static_cast<int>(state.clips.size())) - 1];
}

void Animator::Enter(Layer& layer, const StateMachine::State& state, float fade, float delay) const {
  layer.state = &state;
  layer.clip = ChooseClip(state);
  // A delay of 0.2 starts the clock at -0.2, and ShowPose holds the old pose until it reaches 0.
  layer.time = -delay;
  layer.fade = fade;
  // This is the pose as last shown, perhaps itself half blended, so a fade that is interrupted
  // goes on without a jump.
  layer.fadingFrom = layer.pose;
}

bool Animator::Applies(const StateMachine::Transition& transition, const Layer& layer) const {
  const auto isRequired = [&](const Layer& other) {
    return std::ranges::count(transition.during, other.state->fullName) > 0;
  };
  // `leaves` is indexed by the state's place in its layer, so `layer.state` must point into that
  // layer's own array.
  return transition.leaves[layer.state - layer.def->states.data()] &&
         (!transition.atEnd || layer.HasEnded()) &&
         (transition.trigger.empty() || triggers.contains(transition.trigger)) &&
         !triggers.contains(transition.unless) &&
         (transition.during.empty() || std::ranges::any_of(layers, isRequired));
}

std::string_view Animator::TakeTransition(Layer& layer) {
  const auto& states = layer.def->states;
  const StateMachine::State& state = *layer.state;
  // The first transition in the list that applies wins, and any of them goes before the state's
  // own `next` and `follow`.
  for (const StateMachine::Transition& transition : layer.def->transitions) {
    if (!Applies(transition, layer)) continue;
    Enter(layer, states[transition.to], transition.fade, transition.delay);
    return transition.trigger;
  }
  if (state.next && layer.HasEnded()) {
    Enter(layer, states[*state.next], states[*state.next].fade);
  } else if (state.follow && layer.time <= 0) {
    // A parameter set before the clip begins is where things stand, not a change to fade through.
    layer.clip = ChooseClip(state);
  } else if (state.follow && ChooseClip(state) != layer.clip) {
    // Entering the same state again restarts its clock, so the newly chosen clip plays from its
    // beginning.
    Enter(layer, state, state.fade);
  }
  return {};
}

void Animator::Advance(Layer& layer, std::vector<std::string_view>& events) const {
  // The clock runs even without a clip, because delays and fades are measured on it as well.
  const double before =
      std::exchange(layer.time, layer.time + (ignoresTimeScale ? GetScene().RealDeltaTime() : DeltaTime()));
  if (!layer.clip) return;
  const Clip& clip = *layer.clip;
  for (const Clip::Event& event : clip.events) {
    // Counts how often the event was due by a given time. For a loop of length 2 with an event at
    // 0.5, the count is 1 at 2.4 and 2 at 2.6, so a step between them raises it. A step that spans
    // several loops still raises it once.
    const auto timesPassed = [&](double time) -> double {
      if (time <= 0 || time < event.time) return 0;
      return clip.loop ? std::floor((time - event.time) / clip.length) + 1 : 1;
    };
    if (timesPassed(layer.time) > timesPassed(before)) events.push_back(event.name);
  }
}

void Animator::ShowPose() {
  poser.Sample(nullptr, 0, pose);
  for (Layer& layer : layers) {
    const bool loops = layer.clip && layer.clip->loop;
    poser.Sample(layer.clip,
                 static_cast<float>(loops ? std::fmod(layer.time, layer.clip->length) : layer.time),
                 layer.pose);
    if (layer.time < 0) {
      layer.pose = layer.fadingFrom;
    } else if (layer.time < layer.fade) {
      poser.Blend(layer.fadingFrom, Eased(Ease::InOutSine, static_cast<float>(layer.time) / layer.fade),
                  layer.pose);
    }
    // Later layers lie over earlier ones, so the order of the layers matters.
    poser.Stack(layer.pose, pose);
  }
  poser.Apply(pose);
}

void Animator::ForgetFleeting(double setBy) {
  std::erase_if(triggers, [&](const auto& entry) {
    return entry.second <= setBy && machine->fleeting.contains(entry.first);
  });
}

void Animator::OnLateUpdate() {
  // Those set while the object was hidden are stale.
  if (DeltaTime() > 0) ForgetFleeting(GetScene().Now() - 1.5 * DeltaTime());
  std::vector<std::string_view> events;
  std::vector<std::string_view> used;
  for (Layer& layer : layers) {
    used.push_back(TakeTransition(layer));
    Advance(layer, events);
  }
  // Cleared only after all layers have looked, so that one trigger can move several layers in the
  // same frame.
  for (const std::string_view trigger : used) ResetTrigger(trigger);
  ForgetFleeting(GetScene().Now());
  ShowPose();
  for (const std::string_view event : events) eventReached.Raise(event);
}

}  // namespace zib
