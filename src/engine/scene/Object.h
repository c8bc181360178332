// A named place in the scene's tree that carries components. Children draw over their parent, in order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zib {

// Screens are laid out at the least height; on a taller one, an anchored object moves out with its edge.
enum class Anchor { Bottom = -1, Center, Top };

struct ObjectDef {
  std::string name;
  Vec2 at{0};
  Anchor anchor = Anchor::Center;
  bool hidden = false;
};

class Object final : public Owner {
 public:
  Object(Scene& scene, Object* parent, ObjectDef def);

  Scene& GetScene() const { return scene; }
  Object* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  Object& AddChild(ObjectDef def = {});
  // Keeps the local position, and draws over the new siblings.
  void SetParent(Object& newParent);
  // Becomes a sibling of `other`, drawn just under it.
  void MoveBehind(Object& other);
  // The first descendant of that name.
  Object* Find(std::string_view descendant) const;

  bool IsInside(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsInside(ancestor));
  }

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <typename T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  void SetActive(bool on);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

  // Hides and detaches at once; the memory goes at the end of the frame, so a handler may destroy its own.
  void Destroy();
  void DestroyChildren();

  Affine ToParent() const;
  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);

  std::string name;
  Vec2 position;
  // Degrees counter-clockwise.
  float rotation = 0;
  Vec2 scale{1};
  // Multiplies into all descendants.
  float alpha = 1;
  Anchor anchor;
  // A local rectangle outside which nothing of this branch is seen or touched.
  std::optional<Rect> clip;
  // Draws over the rest of the scene, as a thing held by a finger does.
  bool isRaised = false;

 private:
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void Refresh();
  void MarkActive(std::vector<Component*>& affected);
  void EndBranch();

  Scene& scene;
  Object* parent;
  bool isActive;
  bool isActiveInHierarchy;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> children;
};

}  // namespace zib
