/*
 * Builds the two pages of tabs, the backdrops behind the pet and the hair colours beside it. Taps
 * on a colour go to the dressing room, and the marks come back through its `shown` signal, so a
 * button does not mark itself. The colours as a whole follow `panelShown` of `Custom`. Both pages
 * are handed to the dressing room through its page handles.
 */
#include "wardrobe/screens/DressingScreens.h"

#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "wardrobe/Catalogue.h"
#include "wardrobe/Custom.h"
#include "wardrobe/DressingRoom.h"
#include "wardrobe/screens/Tabs.h"

namespace zib {
namespace {

// The order of the list becomes the order of the tabs from left to right.
std::vector<TabDef> TabsFor(const DressingRoom& dressing, std::initializer_list<Category> categories) {
  std::vector<TabDef> tabs;
  for (const Category category : categories) tabs.push_back({dressing[category], HasBadge(category)});
  return tabs;
}

void AddBackdrop(Pet& pet, Object& parent, Graphics graphics, const std::string& folder,
                 const std::vector<Vec2>& twinkles) {
  pet.hub.loader.graphics.SetParent(graphics, parent);
  // The template keeps its own copies of `folder` and `twinkles`: the caller passes temporaries,
  // which are gone after the call.
  parent.GetScene().AddTemplate(folder + "/Graphics", [folder, twinkles](Object& backdrop, std::string_view) {
    AddImage(backdrop, {.picture = folder + "/stage"});
    for (const Vec2 at : twinkles) {
      // The side decides the clip, so the dressing room's sparkles at x 250 and -196 play
      // different ones.
      AddImage(backdrop.AddChild({.at = at}), {.picture = "Atlas/Shop/sparkles"})
          .GetObject()
          .Add<ClipPlayer>("Wardrobe", at.x < 0 ? "Twinkle" : "TwinkleLate")
          .playsWhenShown = true;
    }
  });
}

// In a column on each side of the pet.
void AddHairColor(Wardrobe& wardrobe, Object& menu, int number) {
  constexpr int perColumn = 5;
  // Numbers 1 to 5 go down the left from y 250 to -134, and 6 starts at the top on the right. The
  // two columns hold ten.
  const Vec2 at{number <= perColumn ? -306 : 306, 250 - 96 * ((number - 1) % perColumn)};
  DressingRoom& dressing = *wardrobe.dressing;
  Button& button = AddButton(menu, {.name = fmt::format("hair.color{}", number),
                                    .at = at,
                                    .size = Vec2{Button::leastSize},
                                    .tone = {},
                                    .onClick = [&dressing, number] { dressing.Color(number); }});
  button.sound = "Ui/pop";
  AddImage(button.Face(), {.picture = "Atlas/Shop/paintRim"});
  AddImage(button.Face(), {.picture = "Atlas/Shop/paint", .color = wardrobe.clothes.HairColor(number)});
  Object& chosen =
      AddImage(button.Face(), {.picture = "Atlas/Shop/chosen", .at = {26, -26}, .size = Vec2{44}})
          .GetObject();
  dressing.shown.Connect(
      button, [&chosen, number](const Look& look) { chosen.SetActive(look.hairsColor == number); });
}

void BuildHairColors(Wardrobe& wardrobe, Object& page) {
  Object& hairColorMenu = page.AddChild({.hidden = true});
  for (int number = 1; number <= wardrobe.clothes.HairColorCount(); ++number)
    AddHairColor(wardrobe, hairColorMenu, number);
  // Any other catalogue, or none, hides the colours.
  wardrobe.custom->panelShown.Connect(
      [&hairColorMenu, &hairs = (*wardrobe.dressing)[Category::Hairs]](const Catalogue* shown) {
        hairColorMenu.SetActive(shown == &hairs);
      });
}

}  // namespace

void BuildDressingScreens(Wardrobe& wardrobe) {
  using enum Category;
  Pet& pet = wardrobe.pet;
  DressingRoom& dressing = *wardrobe.dressing;
  Object& backdrops = pet.hub.screen.stage->Parent()->AddChild();
  backdrops.MoveBehind(*pet.hub.screen.stage);
  AddBackdrop(pet, backdrops, Graphics::Dressing, "Background/Dressing", {{250, 400}, {-196, 330}});
  AddBackdrop(pet, backdrops, Graphics::MakeUp, "Background/MakeUp", {{290, 460}});

  // Paintings and Eyes have a tab on both pages, each leading to the same catalogue.
  dressing.dressingPage = AddCataloguePage(wardrobe, "dressing",
                                           TabsFor(dressing, {Outfits, Hats, Glasses, Shoes, Costumes, Hairs,
                                                              Skins, Collars, Ears, Eyes, Paintings}));
  BuildHairColors(wardrobe, *dressing.dressingPage);
  dressing.makeUpPage =
      AddCataloguePage(wardrobe, "makeUp", TabsFor(dressing, {Paintings, Cheeks, Lips, Eyes}));
  // In front of the pet, whose feet are at another height at every stage.
  Object& table = AddImage(*dressing.makeUpPage, {.picture = "Background/MakeUp/table"}).GetObject();
  // The table is added after the back button and would cover it, so it moves behind. The name is
  // the one that `AddCataloguePage` gives the button.
  table.MoveBehind(*dressing.makeUpPage->Find("makeUp.back"));
}

}  // namespace zib
