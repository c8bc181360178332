// The shop button of every room, and the menu of picture tiles that it opens.
#pragma once

#include "home/RoomSets.h"
#include "wardrobe/NotifsManager.h"

namespace zib {

struct ShopTileDef {
  // It is "shop.<name>", shows "Atlas/Shop/Tiles/<name>", and says the text "Shop <name>".
  std::string name;
  Tone tone;
  Badge badge;
  std::function<void()> open;
  // The last of an odd number takes a whole row, with its word beside its picture.
  bool isWide = false;
};

class ShopMenu : public Component {
 public:
  ShopMenu(Dialog& dialog, NotifsManager& notifs) : dialog(dialog), notifs(notifs) {}

  // Answers the parent of its badge.
  Object& AddTile(const ShopTileDef& def);
  void Open();

 private:
  Dialog& dialog;
  NotifsManager& notifs;
  std::vector<Handle<Object>> tiles;
};

ShopMenu& BuildShop(Wardrobe& wardrobe, RoomSets& sets);

}  // namespace zib
