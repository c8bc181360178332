// All that the pet can wear: the thirteen categories' items, and the hair colours.
#pragma once

#include "wardrobe/ItemList.h"

namespace zib {

class Clothes {
 public:
  explicit Clothes(const Resources& resources);

  const ItemList& operator[](Category category) const { return lists.at(static_cast<std::size_t>(category)); }

  // The colours are numbered from 1; any other number reads as the first.
  int HairColorCount() const { return static_cast<int>(hairColors.size()); }
  Color HairColor(int number) const;

 private:
  std::vector<ItemList> lists;
  std::vector<Color> hairColors;
};

}  // namespace zib
