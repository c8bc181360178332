// One piece of behaviour on a scene object. The scene calls its On… steps.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/scene/Routine.h"

namespace zib {

class Engine;
class Object;
class Scene;
struct DrawContext;

class Component : public Owner {
 public:
  virtual ~Component() = default;

  // These three are valid from the creation step on, not in the constructor.
  Object& GetObject() const { return *object; }
  Scene& GetScene() const;
  Engine& GetEngine() const;

  void SetEnabled(bool on);
  // Enabled, and on an object that is active in the hierarchy.
  bool IsLive() const { return isLive; }

  // Timed calls. They run on inactive objects too, and a delay of 0 is still deferred.
  void After(std::string name, float delay, std::function<void()> call);
  // Replaces a running call of the same name.
  void Every(std::string name, float firstDelay, float period, std::function<void()> call);
  void Cancel(std::string_view name);
  void CancelAll();
  bool IsPending(std::string_view name) const;

  // Runs at once up to its first wait, and ends when the object is deactivated.
  void Run(Routine routine);
  void StopRoutines() { routines.Revoke(); }

 protected:
  // The creation and start steps, and OnPause, also reach components that are not live.
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnDestroy() {}

  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDraw(const DrawContext& /*context*/) {}

  bool IsStarted() const { return isStarted; }
  // The last frame's length in scaled time.
  float DeltaTime() const;
  // The owner for connections that are made in OnEnable and must end with OnDisable.
  const Owner& WhileLive() const { return liveSpan; }

 private:
  friend class Object;
  friend class Scene;

  void Create();
  void Refresh();
  void Destroy();

  Object* object = nullptr;
  bool isEnabled = true;
  bool isCreated = false;
  bool isStarted = false;
  bool isLive = false;
  Lease liveSpan;
  Lease routines;
};

}  // namespace zib
