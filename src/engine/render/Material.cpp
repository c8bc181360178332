/*
 * Holds textures in named layers and merges those that are set into one picture when it is asked
 * for, keeping the result until a texture or the size changes.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include "engine/core/FatalError.h"

namespace zib {

Material::Material(const std::vector<std::string>& properties) {
  for (const std::string& property : properties) layers.push_back({property});
}

std::size_t Material::IndexOf(std::string_view property) const {
  const auto layer = std::ranges::find(layers, property, &Layer::property);
  if (layer == layers.end()) throw FatalError(fmt::format("a material has no texture \"{}\"", property));
  return layer - layers.begin();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Picture> texture) {
  Layer& layer = layers[IndexOf(property)];
  // Setting the same picture again keeps the merged one.
  if (layer.texture == texture) return;
  layer.texture = std::move(texture);
  stack.reset();
}

const Picture* Material::Flattened(Renderer& renderer) {
  // There must be at least one layer. Without a texture in the first the result is null, even if
  // others are set.
  const Picture* base = layers.front().texture.get();
  const auto isSet = [](const Layer& layer) { return layer.texture != nullptr; };
  // With the first alone set, nothing is merged.
  if (!base || std::ranges::count_if(layers, isSet) == 1) return base;

  // The size also changes when the window grows and the sharper textures are loaded.
  const glm::ivec2 size = Vec2(base->texture->Size()) * base->uv.Size() + 0.5f;
  if (!stack || stack->Size() != size) {
    std::vector<const Picture*> pictures;
    for (const Layer& layer : layers) {
      if (isSet(layer)) pictures.push_back(layer.texture.get());
    }
    stack = std::make_unique<Texture>(size, base->texture->Levels());
    renderer.Stack(*stack, pictures);
    stacked = {.texture = stack.get(), .bounds = base->bounds, .frame = base->frame};
  }
  // Belongs to the material, and the next merge overwrites it.
  return &stacked;
}

}  // namespace zib
