/*
 * Runs the plate in the kitchen: it finds stocked items, puts one on show and applies it to the
 * pet when eaten. Stock lives in the preferences under each item's key, so the scans read it
 * afresh. Eat branches into a meal or a potion, and once one is consumed the plate is filled
 * again. Listeners to swallowed are told while the old item still stands on the plate.
 */
#include "pet/food/Food.h"

#include "pet/AnimationManager.h"
#include "pet/BarManager.h"
#include "pet/hygiene/TeethManager.h"
#include "pet/levels/LevelManager.h"
#include "shell/Growth.h"

namespace zib {
namespace {

constexpr NeedChange fill{.add = 1};
constexpr NeedChange empty{.substract = 2};
constexpr float starsTime = 8;

}  // namespace

MealRules::MealRules(const Data& data)
    : food(data["food"].Positive()),
      tutorialFood(data["tutorialFood"].Positive()),
      fullAt(data["fullAt"].Positive()),
      teethDirt(data["teethDirt"].Positive()),
      points(data["points"].Int(0)) {}

// The particle's parent is read from widgets, not from the moved-from argument; this works because
// widgets is declared before particle.
Food::Food(Pet& pet, MealRules rules, const std::vector<Stall>& stalls, FoodWidgets given)
    : pet(pet),
      prefs(pet.shell.prefs),
      rules(rules),
      widgets(std::move(given)),
      particle("Particles/Particle - Stars", widgets.particleParent) {
  for (const Stall& stall : stalls) items.insert(items.end(), stall.items.begin(), stall.items.end());
}

bool Food::HasMeal() const {
  return std::ranges::any_of(items, [this](const FoodItem& item) { return !item.potion && IsStocked(item); });
}

void Food::ShowFrom(int first) {
  Destroy();
  foodOrder = first;
  ShowStocked(+1);
  ShowNoFoodButton();
}

bool Food::Browse(int step) {
  // The position may rest one past the last item, where the scan finds nothing. With only item 0
  // of three in stock, Next moves to 1, fails and leaves item 0 shown; Previous then goes back to
  // 0 and finds it.
  foodOrder = std::clamp(foodOrder + step, 0, static_cast<int>(items.size()));
  const bool isFound = ShowStocked(step);
  ShowNoFoodButton();
  return isFound;
}

bool Food::ShowStocked(int step) {
  for (int k = foodOrder; k >= 0 && k < std::ssize(items); k += step) {
    if (!IsStocked(items[k])) continue;
    // The old item goes only after a new one is found, so a failed search leaves the plate as it
    // was.
    Destroy();
    shown = foodOrder = k;
    GetScene().Instantiate(items[k].Picture(), *widgets.parent);
    return true;
  }
  return false;
}

void Food::ShowNoFoodButton() {
  widgets.market->SetActive(!shown);
  widgets.nextButton->SetActive(shown.has_value());
  widgets.previousButton->SetActive(shown.has_value());
  widgets.foodCount->SetText(shown ? items[*shown].Count(prefs) : "");
  carouselChanged.Raise();
}

void Food::Destroy() {
  shown.reset();
  widgets.parent->DestroyChildren();
  GetEngine().resources.UnloadUnused();
}

void Food::Eat() {
  if (!shown) return;
  const FoodItem& item = items[*shown];
  item.potion ? Drink(item, *item.potion) : EatMeal(item);
}

void Food::EatMeal(const FoodItem& meal) {
  // A pet that is full enough returns here, before stock, teeth or bars are touched.
  if (pet.state.needs.foodNow >= rules.fullAt) return pet.animation->Full();
  pet.animation->Eat();
  swallowed.Raise(meal);
  pet.teeth->Soil(rules.teethDirt);
  pet.teeth->Init();
  prefs.Add(meal.key, -1);
  const bool isTutorial = pet.shell.isTutoEnable;
  isTutorial ? pet.tutorialMealEaten.Raise() : pet.level->BarLevel(rules.points);
  pet.bar->BarFood({.add = isTutorial ? rules.tutorialFood : rules.food});
  prefs.Add("feeder", 1);
  pet.mealEaten.Raise();

  // The argument is worked out before ShowFrom clears shown, so a meal with units left stays on
  // the plate; a used-up one sends the search back to the first item.
  ShowFrom(IsStocked(meal) ? shown.value_or(0) : 0);
}

void Food::Drink(const FoodItem& item, Potion potion) {
  swallowed.Raise(item);
  LoadParticle();
  // An endless potion keeps its count, which must still be above 0 for it to be shown.
  if (!item.IsEndless()) prefs.Add(item.key, -1);
  switch (potion) {
    case Potion::Energy:
      pet.animation->Potions();
      pet.bar->BarEnergy(fill);
      break;
    case Potion::Food:
      pet.animation->Potions();
      pet.bar->BarFood(empty);
      break;
    case Potion::All:
      pet.animation->Potions();
      pet.bar->BarFood(fill);
      pet.bar->BarEnergy(fill);
      pet.bar->BarJoy(fill);
      break;
    case Potion::Baby: Transform(growth::babyForm); break;
    case Potion::Adult: Transform(growth::adultForm); break;
  }
  Init();
}

void Food::Transform(int form) {
  pet.hub.loader.FadeOut();
  prefs.SetInt("Character_Grow", form);
  pet.animation->NoGift();
  pet.animation->Tall();
  pet.animation->Place(Spot::Kitchen);
}

void Food::LoadParticle() {
  if (particle.Load()) After("DestroyParticle", starsTime, [this] { particle.Destroy(); });
}

}  // namespace zib
