// Drives the pet's state machine: its mood, its reactions with their voices, its place and its belly.
#pragma once

#include "pet/Pet.h"
#include "pet/Placements.h"

namespace zib {

enum class Side { Left, Right };
enum class Mood { Happy = 1, Bored = 2, Sad = 3, Tired = 5 };

// The idle that the needs call for, and what the pet shows of them now and then.
Mood MoodOf(const Needs& needs);
bool IsTired(const Needs& needs);
bool IsHungry(const Needs& needs);
// Fed past full, a pet grows a belly, under its dress too.
void ShowBelly(const PetRig& rig, float food);
enum class TeethZone { LeftUp, RightUp, LeftDown, RightDown, Center };

struct TouchZones {
  std::vector<Handle<TouchArea>> enableAnimation;
  // The mouth, which takes drops only while food is dragged.
  Handle<TouchArea> foodContainer;
};

class AnimationManager : public Component {
 public:
  static constexpr float ceremonyTime = 8;
  // From one spot to the next.
  static constexpr float moveTime = 0.3f;
  // How often the idle follows the mood, and a need shows.
  static constexpr float moodPeriod = 5;
  static constexpr float firstNeedShown = 3;
  static constexpr float needShownEvery = 10;

  AnimationManager(Pet& pet, Placements placements, TouchZones zones);

  // Ends every mode, before the home scene is left.
  void Quit();

  // Each of these two wakes the pet when it is asleep already.
  void SleepAnimation();
  void SleepEntry();

  void Eat();
  void Potions();
  void Full();
  void Exciting();
  void ExcitingEnd();

  void ShowerSpongeEnter();
  void ShowerSpongeExit() { clip.SetTrigger("BATH_SPONGE_EXIT"); }
  void Shower();
  void ShowerExit();

  void TeethBrush();
  void TeethBrushExit();
  void TeethHover(TeethZone zone, bool isOver);
  void TeethEye(Side side);
  void TeethClean();
  void TeethFinish();

  void Gift();
  void NoGift();
  void PurchaseDressing();
  void DressingExit();
  void PurchaseRoom();

  void Ear(Side side);
  void Head();
  void Hip();
  void Foot(Side side);
  // Each movement of a stroke, so that one begun on a dazed pet takes effect as soon as it can.
  void Caresse();
  void CaresseExit();
  void Selfie(int pose);
  void SelfieExit();

  void EnableAnimationCollider() { SetTouchZones(true); }
  void DisableAnimationCollider() { SetTouchZones(false); }
  TouchArea& FoodContainer() const { return *zones.foodContainer; }

  // The growth ceremony, into the stage that the caller has just stored.
  void Tall();
  bool IsGrowing() const { return IsPending("EnableAnimationCollider"); }
  void Place(Spot spot);
  void CheckRoom();
  void Fat();

 private:
  void OnCreate() override;
  void OnStart() override;

  void InitIdleAll();
  void RandomAnimation();
  void Wake();
  void CaresseEnter();
  void CheckNext();
  void SetTouchZones(bool on);
  // Draws a variant from 1 to `variants`, plays it, and answers which it was.
  int React(std::string_view parameter, int variants);
  bool IsIn(std::initializer_list<std::string_view> states) const;
  bool IsDazed() const { return IsIn({"ANIMATION.KO", "ANIMATION.HEAD"}); }

  Pet& pet;
  const Needs& needs;
  const TeethState& teeth;
  AnimationModes& modes;
  Animator& clip;
  VoiceManager& voice;
  Placements placements;
  TouchZones zones;
  // Head taps since the last knock-out.
  int ko = 0;
};

}  // namespace zib
