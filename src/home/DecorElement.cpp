/*
 * Keeps at most one item of a catalogue under its anchor, loaded from a template path built from
 * room, element and index. The equipped index lives in the preferences, so a preview changes only
 * what is shown, and ending it brings the equipped item back.
 */
#include "home/DecorElement.h"

#include <fmt/core.h>

#include "engine/Engine.h"

namespace zib {
namespace {

constexpr int startingItem = 1;

CatalogueDef DefOf(const DecorElementDef& place) {
  return {.customName = place.Name(),
          .ownedKey = fmt::format("{}_Custom_{}", place.room, place.element),
          .seenKey = fmt::format("{}_Notifs_{}", place.room, place.element),
          .counterKey = "homeDesigner",
          .browseSound = place.browseSound};
}

}  // namespace

std::string DecorElementDef::Template(int index) const {
  // Room Living, element Sky and index 3 give Custom/Living/Sky/Sky_3.
  return fmt::format("Custom/{0}/{1}/{1}_{2}", room, element, index);
}

std::string DecorElementDef::Thumbnail(int index) const {
  return fmt::format("Custom/{0}/{1}/Thumbs/{1}_{2}", room, element, index);
}

// With a count of 5, a stored 1 to 4 is kept, while 0 or 5 reads as 1.
int DecorElementDef::Equipped(const Preferences& prefs, const ItemList& items) const {
  const int stored = prefs.Int(EquippedKey());
  return stored >= startingItem && stored < items.Count() ? stored : startingItem;
}

DecorElement::DecorElement(Wardrobe& wardrobe, DecorElementDef place, const ItemList& items, Object& parent)
    : Catalogue(wardrobe, DefOf(place), items), place(std::move(place)), parent(parent) {}

void DecorElement::Create() {
  if (!itemObject) Preview(ItemInit());
}

void DecorElement::Destroy() {
  if (itemObject) itemObject->Destroy();
  GetEngine().resources.UnloadUnused();
}

void DecorElement::Preview(int index) {
  Destroy();
  itemObject = GetScene().Instantiate(place.Template(index), *parent);
}

}  // namespace zib
