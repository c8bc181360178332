// A tinted stack of named textures on one canvas. The upper ones show only where the lowest is opaque.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace zib {

class Material {
 public:
  // The names of the layers, lowest first.
  explicit Material(const std::vector<std::string>& properties = {"_MainTex"});

  void SetTexture(std::string_view property, std::shared_ptr<const Picture> texture);
  const Picture* GetTexture(std::string_view property) const {
    return layers[IndexOf(property)].texture.get();
  }

  // The layers as one picture, or none while the lowest is empty. They are stacked once, when they change.
  const Picture* Flattened(Renderer& renderer);

  Color color;

 private:
  struct Layer {
    std::string property;
    std::shared_ptr<const Picture> texture;
  };

  std::size_t IndexOf(std::string_view property) const;

  std::vector<Layer> layers;
  std::unique_ptr<Texture> stack;
  Picture stacked;
};

}  // namespace zib
