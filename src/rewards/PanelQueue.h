// Opens the panels that nobody asked for one at a time, and only when they interrupt nothing.
#pragma once

#include <deque>

#include "pet/Pet.h"

namespace zib {

class PanelQueue : public Component {
 public:
  // Opens a panel, and answers the object that is shown for as long as it is open.
  using Opener = std::function<Object&()>;

  explicit PanelQueue(Pet& pet) : pet(pet) {}

  // It waits for the finger to lift, for every dialog to close and for a level-up to end.
  void Add(Opener open) { waiting.push_back(std::move(open)); }
  // An offer that blocks nothing, such as a strip between the room's buttons. It waits until every panel is
  // done and the room is seen with nothing pointed at in it, and then holds back neither a panel nor a
  // level-up.
  void AddAside(std::function<void()> open) { asides.push_back(std::move(open)); }
  // Neither the next panel nor a level-up begins while `shown` is on screen.
  void WaitFor(Object& shown);

  // Nothing opens while this is set.
  bool isHeld = false;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  bool IsCalm() const;
  bool IsRoomFree() const;

  Pet& pet;
  std::deque<Opener> waiting;
  std::deque<std::function<void()>> asides;
  Handle<Object> current;
};

}  // namespace zib
