/*
 * Takes a tree of components through its frames: Advance moves the clocks, Update runs the steps
 * with the due calls and routines between them, Draw walks the tree, and EndFrame frees what was
 * destroyed. Components stand in one list in order of arrival, and `startedCount` parts those
 * already started from the newcomers behind them. Code run by a step may add to that list, so the
 * loops here go by index or over a copy.
 */
#include "engine/scene/Scene.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/render/Image.h"

namespace zib {

Scene::Scene(Engine& engine, std::string name)
    : engine(engine), name(std::move(name)), root(*this, nullptr, {}) {}

// Members go in reverse order, so without this the scheduler and the component list would be gone
// before the tree.
Scene::~Scene() { root.Destroy(); }

void Scene::AddTemplate(std::string pathPrefix, Template build) {
  templates.insert_or_assign(std::move(pathPrefix), std::move(build));
}

Handle<Object> Scene::Instantiate(std::string_view path, Object& parent) {
  // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, and the whole path is the
  // name.
  const ObjectDef instance{.name = std::string(path.substr(path.rfind('/') + 1))};
  // Backwards, so that the longest prefix wins.
  for (const auto& [prefix, build] : templates | std::views::reverse) {
    if (!path.starts_with(prefix)) continue;
    Object& object = parent.AddChild(instance);
    build(object, path.substr(prefix.size()));
    return object;
  }
  // Tested before the child is added, so that a failure leaves no empty object behind.
  if (!engine.resources.LoadPicture(path)) return {};
  return parent.AddChild(instance).Add<Image>(std::string(path)).GetObject();
}

void Scene::Enlist(Component& component) {
  components.push_back(&component);
  if (hasBegun) component.Create();
}

void Scene::Begin() {
  hasBegun = true;
  // Create may add components, which Enlist then creates itself as `hasBegun` is set; the copy
  // keeps them from being created twice.
  for (Component* component : std::vector(components)) component->Create();
  StartNewcomers();
}

void Scene::StartNewcomers() {
  while (startedCount < components.size()) {
    // Counted before OnStart runs, so that a nested call goes on with the next newcomer and does
    // not start this one again.
    Component& component = *components[startedCount++];
    if (!component.IsAlive()) continue;
    component.isStarted = true;
    component.OnStart();
  }
}

void Scene::Step(void (Component::*step)()) {
  StartNewcomers();
  for (std::size_t i = 0; i < startedCount; ++i) {
    if (components[i]->isLive) (components[i]->*step)();
  }
}

void Scene::Advance(float seconds) {
  realDeltaTime = seconds;
  deltaTime = seconds * timeScale;
  scheduler.Advance(deltaTime, realDeltaTime);
}

void Scene::Update() {
  // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s for the next frame.
  for (fixedBacklog += deltaTime; fixedBacklog >= fixedStep; fixedBacklog -= fixedStep) {
    Step(&Component::OnFixedUpdate);
    fixedUpdated.Raise();
  }
  Step(&Component::OnUpdate);
  StartNewcomers();
  scheduler.RunDue();
  Step(&Component::OnLateUpdate);
  StartNewcomers();
}

void Scene::Draw(Renderer& renderer, const Rect& view) {
  std::vector<Object*> raised;
  DrawBranch(root, {.renderer = renderer, .clip = view}, raised);
  // Drawing a raised branch may append raised objects from within it, so the size is read anew
  // each time. Of the parent only the place is passed on, not its clip or alpha.
  for (std::size_t i = 0; i < raised.size(); ++i) {
    DrawBranch(*raised[i], {.renderer = renderer, .toWorld = raised[i]->Parent()->ToWorld(), .clip = view},
               raised);
  }
}

void Scene::DrawBranch(Object& object, const DrawContext& parent, std::vector<Object*>& raised) {
  if (!object.IsActive() || object.alpha <= 0) return;
  DrawContext context{parent.renderer, parent.toWorld * object.ToParent(), parent.alpha * object.alpha,
                      parent.clip};
  if (object.clip) context.clip = context.clip.Within(context.toWorld * *object.clip);
  for (const auto& component : object.Components()) {
    if (component->isLive) component->OnDraw(context);
  }
  for (const auto& child : object.Children()) {
    if (child->isRaised) {
      raised.push_back(child.get());
    } else {
      DrawBranch(*child, context, raised);
    }
  }
}

void Scene::EndFrame() {
  scheduler.RunEndOfFrame();
  StartNewcomers();
  if (graveyard.empty()) return;
  // Must come before the graveyard is cleared, since IsAlive reads components whose memory goes
  // with it.
  std::erase_if(components, [](const Component* component) { return !component->IsAlive(); });
  startedCount = components.size();
  graveyard.clear();
}

void Scene::Pause(bool paused) {
  for (std::size_t i = 0; i < startedCount; ++i) {
    if (components[i]->IsAlive()) components[i]->OnPause(paused);
  }
}

}  // namespace zib
