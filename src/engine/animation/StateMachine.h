// The layers, states and transitions that an Animator runs, as read from their file.
#pragma once

#include "engine/animation/Clip.h"

namespace zib {

struct StateMachine {
  struct State {
    std::string name;
    // With the layer's name and a dot in front.
    std::string fullName;
    std::vector<const Clip*> clips;
    // The parameter that numbers the clip to play, from 1.
    std::string by;
    bool follow = false;
    std::optional<std::size_t> next;
    // For entering as another state's next, and for following.
    float fade;
  };

  struct Transition {
    // Empty for one that needs no trigger.
    std::string trigger;
    // A trigger that holds this back.
    std::string unless;
    // Full names of states, one of which must be current; empty for no such condition.
    std::vector<std::string> during;
    // For each state of the layer, whether this leaves it.
    std::vector<bool> leaves;
    std::size_t to;
    bool atEnd;
    float delay;
    float fade;
  };

  struct Layer {
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::size_t start = 0;
  };

  static constexpr float defaultFade = 0.15f;

  static std::shared_ptr<const StateMachine> Load(Resources& resources, std::string_view path);

  std::shared_ptr<const ClipSet> clips;
  std::vector<Layer> layers;
  std::set<std::string, std::less<>> fleeting;
};

}  // namespace zib
