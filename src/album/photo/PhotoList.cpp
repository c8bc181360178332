/*
 * Turns the parsed photo data into plain fields and one Backdrop per entry, kept in the data's
 * order. That order is the numbering, so backdrop 1 is at index 0, where CreateBg looks it up with
 * `chosen - 1`.
 */
#include "album/photo/PhotoList.h"

#include <array>

namespace zib {
namespace {

constexpr std::array<std::string_view, 3> elements{"Carpet", "Ground", "Sky"};

}  // namespace

PhotoList::PhotoList(const Data& data)
    : price(data["price"].Int(0)),
      joy(data["joy"].Float()),
      points(data["points"].Int(0)),
      shareDiamonds(data["shareDiamonds"].Int(0)),
      propCount(data["props"].Int(1)),
      poseCount(data["poses"].Int(1)) {
  for (const Data& backdrop : data["backdrops"].Items()) {
    backdrop.AllowOnly({"Carpet", "Ground", "Sky", "picture"});
    Backdrop& made = backdrops.emplace_back();
    for (const std::string_view element : elements) {
      // An element that the entry leaves out gets no key, not a zero, so CreateBg places nothing
      // for it.
      if (const std::optional<Data> item = backdrop.Find(element)) made.items.emplace(element, item->Int(1));
    }
    if (const std::optional<Data> picture = backdrop.Find("picture")) made.picture = picture->String();
  }
  if (backdrops.empty()) data["backdrops"].Fail("needs at least one backdrop");
}

}  // namespace zib
