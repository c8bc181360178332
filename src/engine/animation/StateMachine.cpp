#include "engine/animation/StateMachine.h"

namespace zib {
namespace {

std::size_t StateIndex(const Data& name, const std::vector<Data>& states) {
  const auto found = std::ranges::find(states, name.String(), &Data::Key);
  if (found == states.end()) name.Fail("is not a state of this layer");
  return found - states.begin();
}

StateMachine::State ReadState(const Data& def, const Data& layer, const ClipSet& clips) {
  def.AllowOnly({"clip", "clips", "by", "follow", "next"});
  StateMachine::State state{.name = def.Key(),
                            .fullName = layer["name"].String() + "." + def.Key(),
                            .by = def.Find("clips") ? def["by"].String() : "",
                            .follow = def.Bool("follow", false)};
  for (const Data& name : def.Find("clip") ? std::vector{def["clip"]} : def.Items("clips")) {
    state.clips.push_back(clips.Find(name.String()));
    if (!state.clips.back()) name.Fail("is not a clip of the set");
  }
  if (const auto next = def.Find("next")) state.next = StateIndex(*next, layer["states"].Members());
  return state;
}

StateMachine::Transition ReadTransition(const Data& def, const std::vector<Data>& states) {
  def.AllowOnly({"on", "from", "except", "to", "atEnd", "fade"});
  std::vector<bool> leaves(states.size(), !def.Find("from"));
  for (const Data& name : def.Items("from")) leaves[StateIndex(name, states)] = true;
  for (const Data& name : def.Items("except")) leaves[StateIndex(name, states)] = false;
  return {.trigger = def["on"].String(),
          .leaves = std::move(leaves),
          .to = StateIndex(def["to"], states),
          .atEnd = def.Bool("atEnd", false),
          .fade = def.Float("fade", StateMachine::defaultFade)};
}

StateMachine::Layer ReadLayer(const Data& def, const ClipSet& clips) {
  def.AllowOnly({"name", "start", "states", "transitions"});
  const std::vector<Data> states = def["states"].Members();
  StateMachine::Layer layer{.start = StateIndex(def["start"], states)};
  for (const Data& state : states) layer.states.push_back(ReadState(state, def, clips));
  for (const Data& transition : def.Items("transitions"))
    layer.transitions.push_back(ReadTransition(transition, states));
  return layer;
}

}  // namespace

std::shared_ptr<const StateMachine> StateMachine::Load(Resources& resources, std::string_view path) {
  return resources.Share<StateMachine>(path, [&] {
    const Data def = resources.Read(path);
    def.AllowOnly({"clips", "fleeting", "layers"});
    auto machine = std::make_shared<StateMachine>(ClipSet::Load(resources, def["clips"].String()));
    for (const Data& layer : def["layers"].Items())
      machine->layers.push_back(ReadLayer(layer, *machine->clips));
    for (const Data& trigger : def.Items("fleeting")) machine->fleeting.insert(trigger.String());
    return machine;
  });
}

}  // namespace zib
