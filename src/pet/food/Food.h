// The kitchen's carousel of what is in stock, and what a meal or a potion does to the pet.
#pragma once

#include "pet/Pet.h"
#include "pet/food/Stall.h"

namespace zib {

struct MealRules {
  explicit MealRules(const Data& data);

  // Shares of the food bar.
  float food;
  float tutorialFood;
  float fullAt;
  // Seconds on the teeth's timers.
  float teethDirt;
  int points;
};

struct FoodWidgets {
  // The plate; the shown item is its only child.
  Handle<Object> parent;
  // The no-food button.
  Handle<Object> market;
  Handle<Object> nextButton;
  Handle<Object> previousButton;
  Handle<Label> foodCount;
  Handle<Object> particleParent;
};

class Food : public Component {
 public:
  Food(Pet& pet, MealRules rules, const std::vector<Stall>& stalls, FoodWidgets given);

  // Shows the first item that is in stock.
  void Init() { ShowFrom(0); }
  // These two answer whether they found an item to show; they never wrap around.
  bool Next() { return Browse(+1); }
  bool Previous() { return Browse(-1); }
  void Eat();

  // Potions do not count.
  bool HasMeal() const;

  // The item leaves the plate for the mouth; it is still where it was dropped.
  Signal<const FoodItem&> swallowed;
  Signal<> carouselChanged;

 private:
  void ShowFrom(int first);
  bool Browse(int step);
  bool ShowStocked(int step);
  void ShowNoFoodButton();
  void Destroy();
  bool IsStocked(const FoodItem& item) const { return prefs.Int(item.key) > 0; }

  void EatMeal(const FoodItem& meal);
  void Drink(const FoodItem& item, Potion potion);
  void Transform(int form);
  void LoadParticle();

  Pet& pet;
  Preferences& prefs;
  MealRules rules;
  FoodWidgets widgets;
  ParticleSlot particle;
  std::vector<FoodItem> items;
  // Browsing moves on from here, which may be past the item that is shown.
  int foodOrder = 0;
  std::optional<int> shown;
};

}  // namespace zib
