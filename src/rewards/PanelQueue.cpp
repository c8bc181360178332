/*
 * Runs on every late update: while the object last opened is still active in the hierarchy,
 * nothing else opens and the level manager stays disabled. Once that object is gone, the level
 * manager is enabled and, in a calm moment, the front panel is opened and becomes the new one to
 * wait for. Asides get their turn when no panel is waiting and the room is free, and are never
 * waited for.
 */
#include "rewards/PanelQueue.h"

#include "engine/Engine.h"
#include "pet/RoomNavigator.h"
#include "pet/levels/LevelManager.h"
#include "shell/Pointer.h"

namespace zib {
namespace {

template <typename T, typename Test>
bool Shows(const Object& object, const Test& test) {
  // An inactive object ends the search of its branch, so a dialog under a hidden parent doesn't
  // count as shown.
  if (!object.IsActive()) return false;
  const T* component = object.Get<T>();
  return (component && test(*component)) ||
         std::ranges::any_of(object.Children(),
                             [&test](const auto& child) { return Shows<T>(*child, test); });
}

bool ShowsDialog(const Object& root) {
  return Shows<Dialog>(root, [](const Dialog&) { return true; });
}

bool ShowsPointer(const Object& root) {
  return Shows<Pointer>(root, [](const Pointer& pointer) { return pointer.IsPointing(); });
}

}  // namespace

void PanelQueue::OnCreate() {
  pet.hub.loader.panelDue.Connect(*this, [this](Object& panel) {
    Add([&panel]() -> Object& {
      panel.Show();
      return panel;
    });
  });
}

void PanelQueue::WaitFor(Object& shown) {
  current = shown;
  pet.level->SetEnabled(false);
}

void PanelQueue::OnLateUpdate() {
  if (current && current->IsActiveInHierarchy()) return;
  current = {};
  pet.level->SetEnabled(true);
  if ((waiting.empty() && asides.empty()) || !IsCalm()) return;
  if (!waiting.empty()) {
    // Moved out and popped before it runs, so the opener may add to the queue without touching
    // itself.
    const Opener open = std::move(waiting.front());
    waiting.pop_front();
    return WaitFor(open());
  }
  if (asides.empty() || !IsRoomFree()) return;
  const std::function<void()> open = std::move(asides.front());
  asides.pop_front();
  open();
}

bool PanelQueue::IsCalm() const {
  const bool isCeremony = !pet.hub.screen.menus->IsActive();
  if (isHeld || pet.shell.isTutoEnable || isCeremony || pet.level->IsLevellingUp()) return false;
  return !GetEngine().touch.IsDown() && &GetEngine().TopScene() == &GetScene() &&
         !ShowsDialog(GetScene().Root());
}

// A player who is being shown where to go, or is on a page, would find an offer in the way.
bool PanelQueue::IsRoomFree() const { return !pet.rooms->IsPageOpen() && !ShowsPointer(GetScene().Root()); }

}  // namespace zib
