/*
 * Holds a tree of named objects in which each parent owns its children and components. Attach
 * enlists new components with the scene; a change of parent or activity goes through Refresh,
 * which marks the branch and then tells its components. Destroy hands the branch to the scene and
 * ends it from the top down. Positions are relative to the parent, and world transforms are worked
 * out on each call.
 */
#include "engine/scene/Object.h"

#include "engine/Engine.h"

namespace zib {
namespace {

// A copy to walk over while callbacks change the original.
template <typename T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owners) {
  std::vector<T*> pointers;
  pointers.reserve(owners.size());
  for (const auto& owner : owners) pointers.push_back(owner.get());
  return pointers;
}

}  // namespace

Object::Object(Scene& scene, Object* parent, ObjectDef def)
    : name(std::move(def.name)),
      position(def.at),
      anchor(def.anchor),
      scene(scene),
      parent(parent),
      isActive(!def.hidden),
      isActiveInHierarchy(isActive && (!parent || parent->isActiveInHierarchy)) {
  // A handler may go on building on what it has just destroyed; all of that goes with it.
  if (parent && !parent->IsAlive()) End();
}

Object& Object::AddChild(ObjectDef def) {
  return *children.emplace_back(std::make_unique<Object>(scene, this, std::move(def)));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  // Set first, since the component reaches its scene through it. On an ended object the component
  // is destroyed at once, but the reference stays valid.
  attached.object = this;
  IsAlive() ? scene.Enlist(attached) : attached.Destroy();
  return attached;
}

std::unique_ptr<Object> Object::Detach() {
  // Needs a parent. The caller gets the only owner, and dropping it would delete this object.
  auto& siblings = std::exchange(parent, nullptr)->children;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

void Object::SetParent(Object& newParent) {
  if (!IsAlive() || !newParent.IsAlive()) return Destroy();
  newParent.children.push_back(Detach());
  // Set before Refresh, which reads the parent's activity. The position is kept, so the object may
  // move in the world.
  parent = &newParent;
  Refresh();
}

void Object::MoveBehind(Object& other) {
  if (!IsAlive() || !other.IsAlive()) return;
  SetParent(*other.parent);
  auto& siblings = parent->children;
  // SetParent has put this object last; from a, other, b, this the rotation makes a, this, other,
  // b.
  std::rotate(std::ranges::find(siblings, &other, &std::unique_ptr<Object>::get), siblings.end() - 1,
              siblings.end());
}

Object* Object::Find(std::string_view descendant) const {
  for (const auto& child : children) {
    if (child->name == descendant) return child.get();
    if (Object* found = child->Find(descendant)) return found;
  }
  return nullptr;
}

void Object::SetActive(bool on) {
  if (on == isActive || !IsAlive()) return;
  isActive = on;
  Refresh();
}

// The whole branch is marked first, so that a handler finds its descendants as they are going to be.
void Object::Refresh() {
  std::vector<Component*> affected;
  MarkActive(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::MarkActive(std::vector<Component*>& affected) {
  const bool active = isActive && (!parent || parent->isActiveInHierarchy);
  // What lies below depends only on this result and on its own flags, so the walk can end here.
  if (active == isActiveInHierarchy) return;
  isActiveInHierarchy = active;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->MarkActive(affected);
}

void Object::Destroy() {
  Hide();
  if (!IsAlive()) return;
  // EndBranch still runs on this object, so it relies on Bury keeping it for now.
  if (parent) scene.Bury(Detach());
  EndBranch();
}

void Object::DestroyChildren() {
  for (Object* child : Snapshot(children)) child->Destroy();
}

void Object::EndBranch() {
  if (!IsAlive()) return;
  // Ended before the handlers run, so that what they add here is ended too.
  End();
  for (Component* component : Snapshot(components)) component->Destroy();
  for (Object* child : Snapshot(children)) child->EndBranch();
}

Affine Object::ToParent() const {
  Affine local = Affine::From(position, rotation, scale);
  if (anchor != Anchor::Center)
    local.origin.y += static_cast<float>(anchor) * scene.GetEngine().display.Slack();
  return local;
}

Affine Object::ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }

void Object::SetWorldPosition(Vec2 world) {
  // The origin may include the anchor's shift, so the difference is added: with y at 5 and a shift
  // of 20, a target of 100 adds 75 and gives 80.
  position += (parent ? parent->ToWorld().Inverse() * world : world) - ToParent().origin;
}

}  // namespace zib
