/*
 * Builds the card of the browsed item and the dialogs of its two offers. The builders gather the
 * parts that change at run time in one `ItemPanelWidgets`, which moves into the `ItemPanel` at the
 * end. What the player taps goes to `Custom` and not to the panel, so the card holds no rules of
 * its own. Texts, icons and prices that depend on the item start empty here.
 */
#include "wardrobe/screens/ItemCard.h"

#include "wardrobe/Custom.h"
#include "wardrobe/ItemPanel.h"

namespace zib {
namespace {

constexpr Vec2 cardSize{664, 176};
// The card's upper edge measured from its centre, 88. What is placed at this height straddles the
// edge.
constexpr float cardTop = cardSize.y / 2;
constexpr Vec2 actionAt{0, -26};
constexpr Vec2 actionSize{300, 92};

std::string Icon(const std::string& name) { return "Atlas/Shop/" + name; }

// The label is a child of the medal, so `scale` enlarges both, and the text box is given in
// unscaled units.
Label& AddMedal(Object& parent, std::string name, Vec2 at, float scale) {
  Object& medal = AddImage(parent, {.picture = KitPicture("medal"), .at = at}).GetObject();
  medal.scale = Vec2{scale};
  return AddLabel(medal, {std::move(name), "", {0, 4}, {62, 44}, TextOn(Tone::Selected, 42)});
}

// Sits 12 units in from the button's upper right corner: a button of 300 by 92 gets it at (138,
// 34).
Object& AddNotEnough(Object& parent, std::string name, Vec2 buttonSize) {
  return AddImage(parent,
                  {.name = std::move(name), .picture = "Atlas/Home/notEnough", .at = buttonSize / 2.f - 12.f})
      .GetObject();
}

// The mark and the three buttons share one place, so they overlap unless the panel shows one at a
// time.
void BuildActions(Custom& custom, Object& card, ItemPanelWidgets& widgets) {
  // Overwrites whatever place and size the definition has, which keeps the three buttons exactly
  // on top of one another.
  const auto addAction = [&card](ButtonDef def) -> Button& {
    def.at = actionAt;
    def.size = actionSize;
    return AddButton(card, def);
  };
  // Choosing and buying make the same call, so telling them apart is left to `Custom`.
  const auto purchase = [&custom] { custom.Purchase(); };
  widgets.inPlace =
      AddImage(card, {.name = "item.inPlace", .picture = Icon("chosen"), .at = actionAt}).GetObject();
  widgets.onButton = addAction({.name = "item.takeOff",
                                .tone = Tone::Second,
                                .icon = Icon("hanger"),
                                .text = Localized(card, "Take off"),
                                .onClick = [&custom] { custom.ButtonOff(); }})
                         .GetObject();
  widgets.offButton = addAction({.name = "item.wear",
                                 .tone = Tone::Go,
                                 .icon = KitPicture("check"),
                                 .text = Localized(card, "Choose"),
                                 .onClick = purchase})
                          .GetObject();

  // Without a tone in its definition, the button gets its plate separately, and the panel holds a
  // handle to it beside those to the icon, the price and the sign for too little money.
  Button& buy = addAction({.name = "item.buy", .tone = {}, .onClick = purchase});
  widgets.purchaseButton = buy.GetObject();
  widgets.purchasePlate = AddButtonPlate(buy.Face(), actionSize, Tone::Go);
  widgets.priceIcon = AddImage(buy.Face(), {.at = {-96, 5}, .size = Vec2{62}});
  widgets.priceLabel = AddLabel(buy.Face(), {"item.price", "", {30, 5}, {186, 66}, TextOn(Tone::Go, 44)});
  widgets.notEnough = AddNotEnough(buy.Face(), "item.notEnough", actionSize);
}

void BuildMarkers(Custom& custom, Object& card, ItemPanelWidgets& widgets) {
  const LabelDef isNew{
      .name = "item.new", .text = Localized(card, "New item"), .at = {-252, cardTop}, .box = {112, 44}};
  // The label's parent is the badge itself. Switching the label alone would leave an empty badge
  // on the card.
  widgets.itemNew = *AddBadge(card, isNew).GetObject().Parent();

  // The outer object holds the place on the card's edge and the inner one carries the clip, so
  // whatever the clip does to the inner one's position stays relative to that place.
  Object& boost = card.AddChild({.at = {240, cardTop}}).AddChild();
  Object& strip = AddPill(boost, {0, 0}, {152, 51}, palette::white).GetObject();
  // Smaller than the white pill by 7 both ways, which leaves a white rim of 3.5 around it.
  AddPill(strip, {0, 0}, {145, 44}, palette::Main(Tone::Second));
  AddImage(strip, {.picture = Icon("boost"), .at = {-60, 2}});
  TextStyle amount = TextOn(Tone::Second, 28);
  AddLabel(strip, {.text = "%", .at = {48, 0}, .box = {30, 36}, .style = amount});
  // Set after "%" has taken its copy of the style, so the sign stays as it was. The number's box
  // ends at x 32 and that of the sign begins at 33, so numbers of any length stay next to it.
  amount.align = TextStyle::Align::Right;
  widgets.levelBoostLabel =
      AddLabel(strip, {.name = "item.boost", .at = {-2, 0}, .box = {68, 36}, .style = amount});
  widgets.levelBoostAnimation = boost.Add<ClipPlayer>("Wardrobe", "Boost_Purchase");

  // The lock makes the same call as the buy button, so a tap on it also ends in `Custom`. Its
  // centre lies 34 above the card's edge, clear of the action buttons.
  Button& lock = AddButton(card, {.name = "item.levelLock",
                                  .at = {0, cardTop + 34},
                                  .size = {190, Button::leastSize},
                                  .tone = {},
                                  .onClick = [&custom] { custom.Purchase(); }});
  AddPill(lock.Face(), {0, 0}, {176, 76}, palette::white);
  AddImage(lock.Face(), {.picture = KitPicture("lock"), .at = {-40, 6}, .size = Vec2{72}});
  widgets.levelRequiredButton = lock.GetObject();
  widgets.levelRequiredLabel = AddMedal(lock.Face(), "item.level", {42, 0}, 0.9f);
}

// At the top, where it hides nothing that is tried on.
void BuildMission(Object& itemMenu, ItemPanelWidgets& widgets) {
  // Hangs on the menu and not on the card, because the two are anchored to opposite ends of the
  // screen. It still appears and disappears with the card, as both are children of the menu.
  Object& note = AddPanel(itemMenu, {70, 462}, {530, 104});
  note.name = "item.mission";
  note.anchor = Anchor::Top;
  Object& token = AddPill(note, {-212, 2}, Vec2{116}, palette::Main(Tone::Reward)).GetObject();
  AddPill(token, {0, 0}, Vec2{104}, palette::white);
  widgets.surprise = note;
  widgets.surpriseIcon = AddImage(token, {.size = Vec2{84}});
  widgets.missionNumberLabel =
      AddBadge(token, {.name = "item.missionNumber", .at = {38, -38}, .box = {48, 42}}, Tone::Selected);
  widgets.missionLabel =
      AddLabel(note, {.name = "item.missionText", .at = {52, 2}, .box = {390, 80}, .style = {.size = 32}});
}

// Leaves room at the top for a picture of what is offered.
OfferWidgets AddOffer(Wardrobe& wardrobe, const std::string& name, std::string_view title,
                      std::string_view text) {
  constexpr Vec2 confirmSize{300, 112};
  Object& panels = *wardrobe.pet.hub.screen.panels;
  Dialog& menu = AddDialog(panels, {.name = name, .title = Localized(panels, title), .size = {580, 540}});
  AddLabel(menu.Panel(),
           {.name = name + ".text", .text = Localized(panels, text), .at = {0, -40}, .box = {500, 90}});
  // Both offers confirm through this one call, which does not say which dialog it came from.
  Button& confirm = AddButton(
      menu.Panel(),
      {.name = name + ".confirm", .at = {0, -168}, .size = confirmSize, .tone = {}, .onClick = [&wardrobe] {
         wardrobe.custom->Unlock();
       }});
  Image& plate = AddButtonPlate(confirm.Face(), confirmSize, Tone::Go);
  plate.GetObject().name = name + ".plate";
  AddImage(confirm.Face(), {.picture = KitPicture("diamond"), .at = {-66, 3}, .size = Vec2{76}});
  return {
      .menu = menu,
      .confirmPlate = plate,
      .priceLabel = AddLabel(confirm.Face(), {name + ".price", "", {44, 5}, {130, 70}, TextOn(Tone::Go, 54)}),
      .noDiamond = AddNotEnough(confirm.Face(), name + ".notEnough", confirmSize)};
}

// Here `subjectLabel` is the level in the medal.
OfferWidgets BuildUnlockOffer(Wardrobe& wardrobe) {
  OfferWidgets offer = AddOffer(wardrobe, "unlock", "Unlock title", "Unlock text");
  Object& panel = offer.menu->Panel();
  AddImage(panel, {.picture = Icon("unlock"), .at = {-84, 112}});
  offer.subjectLabel = AddMedal(panel, "unlock.level", {84, 104}, 1.55f);
  return offer;
}

// Here `subjectLabel` is the amount of coins, shown beside a plus and a diamond.
OfferWidgets BuildNoCoinsOffer(Wardrobe& wardrobe) {
  OfferWidgets offer = AddOffer(wardrobe, "noCoins", "No coins title", "No coins text");
  Object& panel = offer.menu->Panel();
  offer.subjectLabel = AddPriceTag(panel, {.name = "noCoins.coins",
                                           .icon = KitPicture("coin"),
                                           .at = {-110, 104},
                                           .size = {244, 84},
                                           .color = palette::hollow});
  AddLabel(panel, {.text = "+", .at = {62, 104}, .box = Vec2{90}, .style = {.size = 76}});
  AddImage(panel, {.picture = KitPicture("diamond"), .at = {166, 104}, .size = Vec2{124}});
  return offer;
}

}  // namespace

ItemPanel& BuildItemCard(Wardrobe& wardrobe) {
  Custom& custom = *wardrobe.custom;
  HomeScreen& screen = wardrobe.pet.hub.screen;
  Object& itemMenu = screen.pages->AddChild({.name = "item", .hidden = true});
  Object& card = AddPanel(itemMenu, {0, -398}, cardSize);
  card.anchor = Anchor::Bottom;

  // The dialogs hang on the screen's panels and the sparks on its effects, outside `itemMenu`, so
  // hiding the card does not hide them. The fields left out here are filled by the three builders
  // below.
  ItemPanelWidgets widgets{
      .itemNameLabel =
          AddLabel(card, {.name = "item.name", .at = {0, 50}, .box = {380, 44}, .style = {.size = 36}}),
      .unlockMenu = BuildUnlockOffer(wardrobe),
      .noCoinsMenu = BuildNoCoinsOffer(wardrobe),
      .sparks = screen.effects->AddChild({.at = {0, 40}}).Add<Particles>("NewThing")};
  AddArrowButton(card, Pointing::Left,
                 {.name = "item.previous", .at = {-256, -6}, .size = Vec2{104}, .onClick = [&custom] {
                    custom.Previous();
                  }});
  AddArrowButton(
      card, Pointing::Right,
      {.name = "item.next", .at = {256, -6}, .size = Vec2{104}, .onClick = [&custom] { custom.Next(); }});
  BuildActions(custom, card, widgets);
  BuildMission(itemMenu, widgets);
  BuildMarkers(custom, card, widgets);
  // Must stay last: after the move `widgets` no longer holds what the builders put in.
  return itemMenu.Add<ItemPanel>(wardrobe.pet.hub.loader, std::move(widgets));
}

}  // namespace zib
