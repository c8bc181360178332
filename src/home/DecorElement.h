// One of a room's five pieces, such as its wall or its bed: a catalogue whose item stands under an anchor.
#pragma once

#include "wardrobe/Catalogue.h"

namespace zib {

struct DecorElementDef {
  std::string room;
  std::string element;
  std::string browseSound;

  std::string Name() const { return room + element; }
  std::string Template(int index) const;
  // Only the sky, whose items are also prizes, has these.
  std::string Thumbnail(int index) const;
  // A stored index outside the catalogue reads as the starting item.
  int Equipped(const Preferences& prefs, const ItemList& items) const;
  std::string EquippedKey() const { return room + "_Custom_" + element + "Init"; }
};

class DecorElement : public Catalogue {
 public:
  DecorElement(Wardrobe& wardrobe, DecorElementDef place, const ItemList& items, Object& parent);

  // Places the equipped item, unless one is shown.
  void Create();
  void Destroy();
  // Shows that item in place of the one shown, without putting it in place.
  void Place(int index) { Preview(index); }
  // Where the item stands; what is put under it later is drawn over the item.
  Object& Anchor() const { return *parent; }
  std::string Thumbnail(int index) const override { return place.Thumbnail(index); }

  const DecorElementDef place;

 private:
  int ItemInit() const override { return place.Equipped(prefs, items); }
  void Preview(int index) override;
  void EndPreview() override { Preview(ItemInit()); }
  void PutInPlace(int index) override { prefs.SetInt(place.EquippedKey(), index); }

  Handle<Object> parent;
  Handle<Object> itemObject;
};

}  // namespace zib
