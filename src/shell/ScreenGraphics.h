// Keeps a screen's heavy artwork in memory only between the screen's opening and its closing.
#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/resources/Atlas.h"
#include "engine/scene/Object.h"

namespace zib {

enum class Graphics {
  New,
  Promo,
  LevelUp,
  Dressing,
  MakeUp,
  Challenge,
  Photo,
  PhotoFree,
  Intro,
  Level,
  Games,
  Purikura,
  Food,
  Wheel,
  City,
  Teeth
};

class ScreenGraphics {
 public:
  explicit ScreenGraphics(Scene& scene) : scene(scene) {}

  // Where the screen's template is placed; its set-up code says so.
  void SetParent(Graphics graphics, Object& parent) { parents[graphics] = parent; }
  void Load(Graphics graphics);
  void Destroy(Graphics graphics);

  // The teeth-care tools are cut from this.
  const std::shared_ptr<Material> tools = std::make_shared<Material>();

 private:
  struct Loaded {
    Handle<Object> instance;
    std::vector<std::shared_ptr<const Atlas>> atlases;
  };

  Loaded& SlotOf(Graphics graphics);

  Scene& scene;
  std::map<Graphics, Handle<Object>> parents;
  std::map<Graphics, Loaded> loaded;
};

}  // namespace zib
