// Builds and tears down each room's five decoration elements, which exist only while the room is shown.
#pragma once

#include "shell/Hub.h"

namespace zib {

class RoomSets : public Component {
 public:
  // Adds every element's anchor to the home screen.
  RoomSets(Hub& hub, const Data& rooms);

  void Create(Room room);
  void Destroy(Room room);

  // The template of the element's equipped item, such as "Custom/Bathroom/Sink/Sink_1" for "Sink".
  std::string EquippedTemplate(Room room, std::string_view element) const;

 private:
  struct Element {
    std::string name;
    Handle<Object> parent;
  };
  struct Set {
    std::string name;
    std::vector<Element> elements;
  };

  void OnStart() override;

  Shell& shell;
  int themes;
  PerRoom<Set> sets;
};

}  // namespace zib
