// Poses its object by a layered state machine, driven by float parameters and triggers.
#pragma once

#include "engine/animation/Poser.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Signal.h"

namespace zib {

class Animator : public Component {
 public:
  // Takes the parts of `root` as they are now for its rest pose.
  Animator(std::shared_ptr<const StateMachine> machine, Object& root);

  void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
  float GetFloat(std::string_view name) const;
  // Acted on in the frame's late update.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { triggers.erase(std::string(name)); }

  // The full name, such as "ANIMATION.IDLE".
  const std::string& CurrentState(int layer) const { return layers.at(layer).state->fullName; }

  // The events of the playing clips, by name.
  Signal<std::string_view> eventReached;
  // Lives on while its scene's time stands still, as a puppet on a pause panel does.
  bool ignoresTimeScale = false;

 private:
  struct Layer {
    const StateMachine::Layer* def;
    const StateMachine::State* state;
    const Clip* clip = nullptr;
    // Below 0 during a delay, and keeps growing past the end of the clip.
    double time = 0;
    float fade = 0;
    Pose pose;
    Pose fadingFrom;

    bool HasEnded() const { return !clip || time >= clip->length; }
  };

  void OnStart() override;
  void OnLateUpdate() override;

  const Clip* ChooseClip(const StateMachine::State& state) const;
  void Enter(Layer& layer, const StateMachine::State& state, float fade, float delay = 0) const;
  bool Applies(const StateMachine::Transition& transition, const Layer& layer) const;
  // Returns the trigger that it used, if any.
  std::string_view TakeTransition(Layer& layer);
  void Advance(Layer& layer, std::vector<std::string_view>& events) const;
  void ShowPose();
  void ForgetFleeting(double setBy);

  std::shared_ptr<const StateMachine> machine;
  Poser poser;
  Pose pose;
  std::vector<Layer> layers;
  std::map<std::string, float, std::less<>> floats;
  // With the time at which each was set.
  std::map<std::string, double, std::less<>> triggers;
};

}  // namespace zib
