#include "rewards/PanelQueue.h"

#include "engine/Engine.h"
#include "pet/levels/LevelManager.h"

namespace zib {
namespace {

bool ShowsDialog(const Object& object) {
  if (!object.IsActive()) return false;
  return object.Get<Dialog>() ||
         std::ranges::any_of(object.Children(), [](const auto& child) { return ShowsDialog(*child); });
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
  if (waiting.empty() || !IsCalm()) return;
  const Opener open = std::move(waiting.front());
  waiting.pop_front();
  WaitFor(open());
}

bool PanelQueue::IsCalm() const {
  const bool isCeremony = !pet.hub.screen.menus->IsActive();
  if (isHeld || pet.shell.isTutoEnable || isCeremony || pet.level->IsLevellingUp()) return false;
  return !GetEngine().touch.IsDown() && &GetEngine().TopScene() == &GetScene() &&
         !ShowsDialog(GetScene().Root());
}

}  // namespace zib
