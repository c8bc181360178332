/*
 * Decides when a component is live, and passes its timed calls and routines to the scene's
 * scheduler. Creation, enabling and the object's activity all lead to Refresh, which calls
 * OnEnable or OnDisable only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace zib {

Scene& Component::GetScene() const { return object->GetScene(); }
Engine& Component::GetEngine() const { return GetScene().GetEngine(); }
float Component::DeltaTime() const { return GetScene().DeltaTime(); }

void Component::SetEnabled(bool on) {
  isEnabled = on;
  Refresh();
}

void Component::After(std::string name, float delay, std::function<void()> call) {
  GetScene().scheduler.Schedule(*this, {.name = std::move(name), .delay = delay, .call = std::move(call)});
}

void Component::Every(std::string name, float firstDelay, float period, std::function<void()> call) {
  Cancel(name);
  GetScene().scheduler.Schedule(*this, {std::move(name), firstDelay, period, std::move(call)});
}

void Component::Cancel(std::string_view name) { GetScene().scheduler.Cancel(*this, name); }
void Component::CancelAll() { GetScene().scheduler.Cancel(*this, std::nullopt); }
bool Component::IsPending(std::string_view name) const { return GetScene().scheduler.IsPending(*this, name); }

void Component::Run(Routine routine) {
  if (object->IsActiveInHierarchy()) GetScene().scheduler.Start(routines, std::move(routine));
}

void Component::Create() {
  if (!IsAlive()) return;
  OnCreate();
  // Set after OnCreate, so that SetEnabled inside it brings no OnEnable before its time.
  isCreated = true;
  Refresh();
}

void Component::Refresh() {
  // Routines follow the object, not the component's own switch: a disabled component on an active
  // object keeps them.
  if (!object->IsActiveInHierarchy()) StopRoutines();
  const bool shouldLive = isCreated && isEnabled && object->IsActiveInHierarchy();
  if (shouldLive == isLive) return;
  // Stored before the handlers run, as they may call SetEnabled and come back here.
  isLive = shouldLive;
  if (isLive) {
    OnEnable();
  } else {
    // Connections end first, so that they are gone when OnDisable runs.
    liveSpan.Revoke();
    OnDisable();
  }
}

void Component::Destroy() {
  if (isCreated) OnDestroy();
  End();
}

}  // namespace zib
