/*
 * Builds the kitchen's controls and connects them to Food. Food puts items on the plate by
 * template name, and the template registered here gives each one its picture, touch area and drag
 * behaviour. A drop on the pet's mouth leads to Eat, whose signals come back here to animate the
 * gulp and refresh the count and the market button. The market has to be built beforehand, since
 * its stalls are read here.
 */
#include "pet/food/screens/Kitchen.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Draggable.h"
#include "pet/AnimationManager.h"
#include "pet/RoomNavigator.h"
#include "pet/food/DragEat.h"
#include "pet/food/Food.h"
#include "pet/food/Market.h"

namespace zib {
namespace {

constexpr Vec2 plate{0, -345};
// From the plate to the middle of what stands on it.
constexpr Vec2 itemLift{0, 58};
constexpr Vec2 itemSize{180};
constexpr float gulpTime = 0.22f;
constexpr const char* marketIcon = "Atlas/Home/market";

void BuildItem(Pet& pet, Object& item, std::string_view key) {
  item.name = "food.item";
  // The picture is a child of its own, so the press animation scales it and not the item that
  // carries the touch area.
  Object& picture = AddImage(item, {.picture = "Food/" + std::string(key)}).GetObject();
  PopIn(picture);
  Draggable& area = item.Add<Draggable>(itemSize);
  item.Add<DragEat>(pet, area);
  area.pressed.Connect([&picture](bool isDown) {
    ScaleTo(picture, Vec2{isDown ? 1.15f : 1}, {.duration = 0.18f, .ease = Ease::OutBack});
    if (isDown) picture.GetScene().GetEngine().audio.Play("Ui/pop");
  });
}

void ShowGulp(Pet& pet, const FoodItem& item, Vec2 from) {
  // The morsel is a copy on the effects layer, because Food clears the plate right after the
  // signal that leads here.
  Object& morsel = AddImage(*pet.hub.screen.effects, {.picture = item.Picture(), .at = from}).GetObject();
  MoveTo(morsel, pet.animation->FoodContainer().WorldBox().Center(),
         {.duration = gulpTime, .ease = Ease::OutCubic});
  // Both tweens last gulpTime, but just this one destroys the morsel, so the move needs no
  // clean-up of its own.
  ScaleTo(morsel, Vec2{0},
          {.duration = gulpTime, .ease = Ease::InQuad, .onComplete = [&morsel] { morsel.Destroy(); }});
}

Object& AddBrowseButton(Pet& pet, Object& menu, Pointing pointing, Object& served) {
  const bool isNext = pointing == Pointing::Right;
  return AddArrowButton(menu, pointing,
                        {.name = isNext ? "food.next" : "food.previous",
                         .at = {isNext ? 250 : -250, -330},
                         .size = Vec2{104},
                         .onClick =
                             [&pet, &served, isNext] {
                               // Food is looked up at the click, as it does not exist yet while
                               // the buttons are built. A search that finds nothing shakes the
                               // plate instead.
                               if (!(isNext ? pet.food->Next() : pet.food->Previous())) Wobble(served);
                             }})
      .GetObject();
}

FoodWidgets BuildCarousel(Pet& pet, Object& menu) {
  AddImage(menu, {.picture = "Atlas/Effects/shadow", .at = plate - Vec2{0, 8}});
  Object& served = menu.AddChild({.name = "food.plate", .at = plate + itemLift});
  return {.parent = served,
          .market = AddButton(menu, {.name = "food.market",
                                     .at = plate + Vec2{0, 20},
                                     .size = {320, 124},
                                     .tone = Tone::Go,
                                     .icon = marketIcon,
                                     .text = Localized(menu, "Market"),
                                     .onClick = [&pet] { pet.market->Open(); }})
                        .GetObject(),
          .nextButton = AddBrowseButton(pet, menu, Pointing::Right, served),
          .previousButton = AddBrowseButton(pet, menu, Pointing::Left, served),
          .foodCount = AddBadge(menu, {.name = "food.count", .at = plate + Vec2{92, -26}, .box = {68, 52}},
                                Tone::Selected),
          .particleParent = menu.AddChild({.at = {0, -40}})};
}

// It beckons while there is nothing to eat.
ClipPlayer& BuildWayToMarket(Pet& pet, Object& menu) {
  // Two objects are nested: the outer one holds the anchored place, and the clip plays on the
  // inner one.
  Object& holder = menu.AddChild({.at = {-286, 320}, .anchor = Anchor::Top}).AddChild();
  Button& button = AddButton(
      holder, {.name = "kitchen.market", .size = Vec2{112}, .onClick = [&pet] { pet.market->Open(); }});
  AddImage(button.Face(), {.picture = marketIcon, .at = {0, 6}, .size = Vec2{88}});
  return holder.Add<ClipPlayer>("Market", "Beckon");
}

}  // namespace

void BuildKitchen(Pet& pet) {
  Object& menu = *pet.hub.screen.roomMenu[Room::Kitchen];
  // The template must be known before Food first shows an item, since it instantiates them by
  // names that start with this prefix.
  menu.GetScene().AddTemplate("Food/",
                              [&pet](Object& item, std::string_view key) { BuildItem(pet, item, key); });
  ClipPlayer& beckon = BuildWayToMarket(pet, menu);
  const FoodWidgets widgets = BuildCarousel(pet, menu);
  const MealRules rules(menu.GetScene().GetEngine().resources.Read("data/meals"));
  Food& food = menu.Add<Food>(pet, rules, pet.market->Stalls(), widgets);
  pet.food = food;

  pet.rooms->roomShown.Connect(food, [&food](Room room) {
    // Stock may have changed while a page such as the market was open, so the search starts over
    // each time the kitchen's controls come back.
    if (room == Room::Kitchen) food.Init();
  });
  pet.animation->FoodContainer().dropped.Connect(food, [&food](Object&) { food.Eat(); });
  food.swallowed.Connect([&pet, widgets](const FoodItem& item) {
    // Eat raises this only with an item shown, and before it is destroyed, so the plate has a
    // child to take the position from. The handles are captured by value because widgets is a
    // local.
    ShowGulp(pet, item, widgets.parent->Children().front()->WorldPosition());
  });
  food.carouselChanged.Connect([&food, &beckon, &count = *widgets.foodCount] {
    // Food sets an empty text when no item is shown; hiding the label's parent takes the whole
    // badge away.
    count.GetObject().Parent()->SetActive(!count.Text().empty());
    // At speed 0 the button keeps the clip's first pose, which is its rest.
    beckon.Stop();
    // HasMeal leaves potions out, so the button beckons even when a potion is on the plate.
    beckon.Play({.speed = food.HasMeal() ? 0.f : 1.f});
  });
}

}  // namespace zib
