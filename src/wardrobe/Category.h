// The thirteen kinds of thing that the pet can wear.
#pragma once

#include <array>
#include <string_view>

namespace zib {

enum class Category {
  Outfits,
  Skins,
  Eyes,
  Hats,
  Glasses,
  Shoes,
  Paintings,
  Cheeks,
  Lips,
  Ears,
  Collars,
  Costumes,
  Hairs
};

inline constexpr std::array allCategories{
    Category::Outfits, Category::Skins,     Category::Eyes,   Category::Hats, Category::Glasses,
    Category::Shoes,   Category::Paintings, Category::Cheeks, Category::Lips, Category::Ears,
    Category::Collars, Category::Costumes,  Category::Hairs};

// The slots that a costume can hold.
inline constexpr std::array costumeSlots{Category::Outfits, Category::Shoes,   Category::Hats,
                                         Category::Glasses, Category::Collars, Category::Hairs};

template <typename T>
struct PerCategory : std::array<T, allCategories.size()> {
  T& operator[](Category category) { return this->at(static_cast<std::size_t>(category)); }
  const T& operator[](Category category) const { return this->at(static_cast<std::size_t>(category)); }
};

// As it is written in keys, paths and analytics events.
inline std::string_view WordOf(Category category) {
  constexpr PerCategory<std::string_view> words{{"Outfits", "Skins", "Eyes", "Hats", "Glasses", "Shoes",
                                                 "Paintings", "Cheeks", "Lips", "Ears", "Collars", "Costumes",
                                                 "Hairs"}};
  return words[category];
}

inline bool CanBeEmpty(Category category) {
  return category != Category::Skins && category != Category::Eyes;
}
// Where the tab begins when nothing is worn: the ears and collars that are open from level 1 begin at 9.
inline int FirstShown(Category category) {
  return category == Category::Ears || category == Category::Collars ? 9 : 1;
}
inline bool HasBadge(Category category) { return category != Category::Cheeks && category != Category::Lips; }

}  // namespace zib
