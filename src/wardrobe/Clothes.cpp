/*
 * Loads the item lists in the order of allCategories, which has to match the enum's values because
 * lookup goes by them; an empty colour list fails, since HairColor falls back on the first.
 */
#include "wardrobe/Clothes.h"

namespace zib {

Clothes::Clothes(const Resources& resources) {
  for (const Category category : allCategories)
    lists.emplace_back(resources, WordOf(category), FirstShown(category));
  const Data colors = resources.Read("data/hairColors");
  for (const Data& color : colors.Items()) hairColors.push_back(color.Rgba());
  if (hairColors.empty()) colors.Fail("has no colours");
}

Color Clothes::HairColor(int number) const {
  return number >= 1 && number <= HairColorCount() ? hairColors[number - 1] : hairColors.front();
}

}  // namespace zib
