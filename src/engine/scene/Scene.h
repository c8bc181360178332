// A tree of objects with its own time. It steps its components in the order in which they were added.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace zib {

class Renderer;

class Scene {
 public:
  static constexpr float fixedStep = 0.02f;

  // Fills a new instance; `variant` is what follows the template's prefix in the path asked for.
  using Template = std::function<void(Object& instance, std::string_view variant)>;

  Scene(Engine& engine, std::string name);
  ~Scene();

  Engine& GetEngine() const { return engine; }
  const std::string& Name() const { return name; }
  Object& Root() { return root; }

  // Makes a value that outlives all of the scene's objects, such as a directory of its components.
  template <typename T, typename... Args>
  T& Keep(Args&&... args) {
    return *static_cast<T*>(kept.emplace_back(std::make_shared<T>(std::forward<Args>(args)...)).get());
  }

  // The scene's one component of a kind, made when first asked for.
  template <typename T>
  T& Shared() {
    T* existing = root.Get<T>();
    return existing ? *existing : root.Add<T>();
  }

  void AddTemplate(std::string pathPrefix, Template build);
  // The instance bears the last part of the path as its name. A path without a template is a picture.
  Handle<Object> Instantiate(std::string_view path, Object& parent);

  double Now() const { return scheduler.Now(); }
  float DeltaTime() const { return deltaTime; }
  float RealDeltaTime() const { return realDeltaTime; }

  // Ends the set-up: every creation step, then every start step.
  void Begin();
  void StartNewcomers();
  // Moves time on to a new frame, whose steps Update then runs.
  void Advance(float seconds);
  void Update();
  void Draw(Renderer& renderer, const Rect& view);
  void EndFrame();
  void Pause(bool paused);

  float timeScale = 1;
  // Every component has had its fixed update: the turn of the physics.
  Signal<> fixedUpdated;

 private:
  friend class Component;
  friend class Object;

  void Enlist(Component& component);
  void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }
  void Step(void (Component::*step)());
  void DrawBranch(Object& object, const DrawContext& parent, std::vector<Object*>& raised);

  Engine& engine;
  std::string name;
  std::vector<std::shared_ptr<void>> kept;
  std::map<std::string, Template, std::less<>> templates;
  Object root;
  std::vector<std::unique_ptr<Object>> graveyard;
  std::vector<Component*> components;
  std::size_t startedCount = 0;
  Scheduler scheduler;
  bool hasBegun = false;
  float deltaTime = 0;
  float realDeltaTime = 0;
  float fixedBacklog = 0;
};

}  // namespace zib
