/*
 * Reads a state machine's file into plain structs and resolves the names of states and clips on
 * the way, so that the result holds indices and clip pointers. Load reads the layers in order, and
 * ReadLayer reads a layer's states before its transitions. States refer to each other by their
 * place in the layer's data, which is also their place in `Layer::states`, so both must keep the
 * same order. A state or clip name that matches nothing is reported through Fail on the entry that
 * holds it.
 */
#include "engine/animation/StateMachine.h"

namespace zib {
namespace {

std::size_t StateIndex(const Data& name, const std::vector<Data>& states) {
  const auto found = std::ranges::find(states, name.String(), &Data::Key);
  if (found == states.end()) name.Fail("is not a state of this layer");
  return found - states.begin();
}

std::string FullName(const Data& layer, const Data& state) {
  return layer["name"].String() + "." + state.Key();
}

StateMachine::State ReadState(const Data& entry, const Data& layer, const ClipSet& clips) {
  entry.AllowOnly({"clip", "clips", "by", "follow", "next", "fade"});
  StateMachine::State state{.name = entry.Key(),
                            .fullName = FullName(layer, entry),
                            .by = entry.Find("clips") ? entry["by"].String() : "",
                            .follow = entry.Bool("follow", false),
                            .fade = entry.Float("fade", StateMachine::defaultFade)};
  // A single `clip` becomes a list of one, so `state.clips` has the same form either way.
  for (const Data& name : entry.Find("clip") ? std::vector{entry["clip"]} : entry.Items("clips")) {
    state.clips.push_back(clips.Find(name.String()));
    if (!state.clips.back()) name.Fail("is not a clip of the set");
  }
  // Looked up in the layer's data and not among the states read so far, so a state may name one
  // that comes later.
  if (const auto next = entry.Find("next")) state.next = StateIndex(*next, layer["states"].Members());
  return state;
}

std::vector<std::string> ReadFullNames(const std::vector<Data>& names, const Data& layers) {
  std::vector<std::string> fullNames;
  for (const Data& name : names) {
    // Goes through all layers, because a transition may depend on a state of another layer.
    for (const Data& layer : layers.Items()) {
      for (const Data& state : layer["states"].Members()) {
        if (FullName(layer, state) == name.String()) fullNames.push_back(name.String());
      }
    }
    if (!std::ranges::count(fullNames, name.String())) name.Fail("is not the full name of a state");
  }
  return fullNames;
}

StateMachine::Transition ReadTransition(const Data& def, const std::vector<Data>& states,
                                        const Data& layers) {
  def.AllowOnly({"on", "unless", "while", "from", "except", "to", "atEnd", "delay", "fade"});
  // Without `from` a transition leaves all states at first, and `except` is applied last so that
  // it wins. With states idle, run and jump, no `from`, and jump in `except`, this ends as true,
  // true, false.
  std::vector<bool> leaves(states.size(), !def.Find("from"));
  for (const Data& name : def.Items("from")) leaves[StateIndex(name, states)] = true;
  for (const Data& name : def.Items("except")) leaves[StateIndex(name, states)] = false;
  // A missing `on` falls back to an empty trigger only beside `while`.
  return {.trigger = def.Find("while") ? def.String("on", "") : def["on"].String(),
          .unless = def.String("unless", ""),
          .during = ReadFullNames(def.Items("while"), layers),
          .leaves = std::move(leaves),
          .to = StateIndex(def["to"], states),
          .atEnd = def.Bool("atEnd", false),
          .delay = def.Float("delay", 0),
          .fade = def.Float("fade", StateMachine::defaultFade)};
}

StateMachine::Layer ReadLayer(const Data& def, const Data& layers, const ClipSet& clips) {
  def.AllowOnly({"name", "start", "states", "transitions"});
  const std::vector<Data> states = def["states"].Members();
  StateMachine::Layer layer{.start = StateIndex(def["start"], states)};
  for (const Data& state : states) layer.states.push_back(ReadState(state, def, clips));
  for (const Data& transition : def.Items("transitions"))
    layer.transitions.push_back(ReadTransition(transition, states, layers));
  return layer;
}

}  // namespace

std::shared_ptr<const StateMachine> StateMachine::Load(Resources& resources, std::string_view path) {
  return resources.Share<StateMachine>(path, [&] {
    const Data def = resources.Read(path);
    def.AllowOnly({"clips", "fleeting", "layers"});
    // The machine shares ownership of the clip set, because its states hold only raw pointers to
    // the clips found there.
    auto machine = std::make_shared<StateMachine>(ClipSet::Load(resources, def["clips"].String()));
    for (const Data& layer : def["layers"].Items())
      machine->layers.push_back(ReadLayer(layer, def["layers"], *machine->clips));
    for (const Data& trigger : def.Items("fleeting")) machine->fleeting.insert(trigger.String());
    return machine;
  });
}

}  // namespace zib
