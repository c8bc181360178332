/*
 * Lays out a page with a back button and a row of tabs, centred when it fits the screen and
 * scrolling sideways when it does not. A tap opens the catalogue through `Custom`, and
 * `panelShown` then tells the tabs which one to light.
 */
#include "wardrobe/screens/Tabs.h"

#include "engine/animation/Tween.h"
#include "engine/render/Display.h"
#include "pet/RoomNavigator.h"
#include "wardrobe/Catalogue.h"
#include "wardrobe/Custom.h"
#include "wardrobe/NotifsManager.h"

namespace zib {
namespace {

constexpr Vec2 tabSize{112};
// A row too long for the screen ends in half a tab, which says that there are more.
constexpr float tabPitch = 126;
constexpr float rowY = -566;
constexpr float rowMargin = 74;

void AddTab(Wardrobe& wardrobe, Object& row, ScrollList* list, ButtonDef place, const TabDef& def) {
  Custom& custom = *wardrobe.custom;
  Catalogue& catalogue = def.catalogue;
  place.onClick = [&custom, &catalogue] { custom.Open(catalogue); };
  Button& tab = AddButton(row, place);
  Image& plate = AddButtonPlate(tab.Face(), tabSize, Tone::Plain);
  Object& icon =
      AddImage(tab.Face(), {.picture = catalogue.Icon(), .at = {0, 5}, .size = Vec2{82}}).GetObject();
  if (def.hasBadge) {
    wardrobe.notifs->Add(
        catalogue, AddBadge(tab.Face(), {.name = place.name + ".badge", .at = {40, 48}, .box = Vec2{40}}));
  }
  // A catalogue may have tabs on two pages, and both change their plates. The wobble and the
  // scrolling are kept to a tab that is live.
  custom.panelShown.Connect(tab, [&tab, &plate, &icon, &catalogue, list](const Catalogue* shown) {
    plate.SetPicture(ButtonPicture(shown == &catalogue ? Tone::Reward : Tone::Plain));
    if (shown != &catalogue || !tab.IsLive()) return;
    Wobble(icon);
    if (list) list->CenterOn(tab.GetObject());
  });
}

}  // namespace

Object& AddCataloguePage(Wardrobe& wardrobe, const std::string& name, const std::vector<TabDef>& tabs) {
  Pet& pet = wardrobe.pet;
  Object& page = pet.hub.screen.pages->AddChild({.name = name, .hidden = true});
  AddBackButton(page, name + ".back", [&pet] { pet.rooms->Back(); });

  const ObjectDef place{.name = name + ".tabs", .at = {0, rowY}, .anchor = Anchor::Bottom};
  // From the first tab's centre to the last one's, so `tabs` must not be empty. Four tabs give 378
  // and need 526 with the margins; eleven give 1260 and need 1408.
  const float length = tabPitch * static_cast<float>(tabs.size() - 1);
  const bool fits = length + 2 * rowMargin <= Display::width;
  ScrollList* list =
      fits ? nullptr
           : &AddScrollList(page, place,
                            {.size = {Display::width, 160}, .isVertical = false, .margin = rowMargin});
  Object& row = list ? list->Content() : page.AddChild(place);
  // Positions count from the middle: a row that fits is centred on 0, a longer one starts
  // `rowMargin` from the left edge.
  float x = fits ? -length / 2 : rowMargin - Display::width / 2;
  for (const TabDef& tab : tabs) {
    AddTab(wardrobe, row, list,
           {.name = name + "." + tab.catalogue.def.customName, .at = {x, 0}, .size = tabSize, .tone = {}},
           tab);
    x += tabPitch;
  }
  return page;
}

}  // namespace zib
