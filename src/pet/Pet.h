// The pet of one home scene: its components, which all call on each other, and what it sets off further up.
#pragma once

#include "pet/PetRig.h"
#include "pet/PetState.h"
#include "pet/levels/LevelEntry.h"
#include "shell/Hub.h"

namespace zib {

class AnimationManager;
class BarManager;
class CharacterManager;
class DirtManager;
class Food;
class Lamp;
class LevelGift;
class LevelManager;
class LevelMenu;
class LevelSequence;
class Market;
class RoomNavigator;
class TeethManager;

enum class BathStep { Entered, SpongeDragged, SpongeDropped, Soaped, ShowerStarted, Left };

struct Pet {
  Hub& hub;
  Shell& shell;
  PetState& state;
  PetRig rig;

  Handle<DirtManager> dirt;
  Handle<TeethManager> teeth;
  Handle<BarManager> bar;
  Handle<CharacterManager> character;
  Handle<AnimationManager> animation;
  Handle<LevelManager> level;
  Handle<LevelSequence> levelSequence;
  Handle<LevelMenu> levelMenu;
  Handle<LevelGift> gift;
  Handle<Food> food;
  Handle<Market> market;
  Handle<Lamp> lamp;
  Handle<RoomNavigator> rooms;

  Signal<> washed;
  Signal<> wentToBed;
  Signal<> longSleepCounted;
  Signal<> potionOfferTaken;

  Signal<> mealEaten;
  // With the stock key of the food that the video pays.
  Signal<std::string_view> marketVideoRequested;

  Signal<int> levelReached;
  Signal<> levelVideoRequested;
  Signal<> videoWanted;
  Signal<> ratingWanted;
  Signal<> badgesWentStale;
  // Whoever has something that this level unlocks adds it to the entries of its bonus panel.
  Signal<int, std::vector<LevelEntry>&> levelEntriesWanted;

  // At the home scene's start, before the pet is brought up: the tutorial sets there the needs that the
  // time away is then taken from.
  Signal<> bringingUp;
  // During the tutorial the lamp raises this in place of putting the pet to bed.
  Signal<> tutorialBedtime;
  Signal<> tutorialMealEaten;
  // A food item is picked up, or let go.
  Signal<bool> foodHeld;
  // For the tutorial's hints to follow.
  Signal<BathStep> bathStepTaken;
};

// Adds the pet, its rules and its screens to the home scene, which keeps the result.
Pet& BuildPet(Hub& hub, PetState& state);

}  // namespace zib
