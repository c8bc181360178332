/*
 * Turns what happens to the pet into parameters and triggers of its animation clip, mostly with a
 * matching voice. The mode flags decide which requests are let through: a sleeping pet ignores
 * many of them. Most reactions draw a variant, fire a trigger and then tell the clip which resting
 * state comes next. Two repeating timers run beside this, one to keep the idle pose in line with
 * the mood and one to let the pet ask for what it needs.
 */
#include "pet/AnimationManager.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "pet/BarManager.h"
#include "pet/RoomNavigator.h"

namespace zib {
namespace {

constexpr float exhaustedBelow = 0.35f;
constexpr float sadBelow = 0.35f;
constexpr float boredBelow = 0.5f;

// These lie above the mood's limits, so the pet asks for sleep at an energy of 0.45 while it can
// still look happy.
constexpr float tiredBelow = 0.5f;
constexpr float hungryBelow = 0.7f;
constexpr int oneNagIn = 10;
constexpr int naggingDraw = 5;

constexpr int tapsToKnockOut = 11;
constexpr float knockOutTime = 4;
constexpr float excitementLingers = 1;
constexpr int bellyShape = 0;
constexpr float bellyOffset = 60;

}  // namespace

Mood MoodOf(const Needs& needs) {
  if (needs.energyNow < exhaustedBelow) return Mood::Tired;
  if (needs.joyNow < sadBelow) return Mood::Sad;
  return needs.joyNow < boredBelow ? Mood::Bored : Mood::Happy;
}

bool IsTired(const Needs& needs) { return needs.energyNow < tiredBelow; }
bool IsHungry(const Needs& needs) { return needs.foodNow < hungryBelow; }

void ShowBelly(const PetRig& rig, float food) {
  // No belly shows up to and including a food level of 1; only overeating gives one. The body and
  // the dress get the same weight, so that they keep the same shape.
  const float weight = food > 1 ? food * Mesh::fullWeight - bellyOffset : 0;
  rig.fat->SetShapeWeight(bellyShape, weight);
  rig.fatDress->SetShapeWeight(bellyShape, weight);
}

// The rig must already have its clip, which is dereferenced here.
AnimationManager::AnimationManager(Pet& pet, Placements placements, TouchZones zones)
    : pet(pet),
      needs(pet.state.needs),
      teeth(pet.state.teeth),
      modes(pet.state.modes),
      clip(*pet.rig.clip),
      voice(pet.hub.voice),
      placements(std::move(placements)),
      zones(std::move(zones)) {}

void AnimationManager::OnCreate() {
  clip.SetFloat("GROW", static_cast<float>(growth::Stored(pet.shell.prefs)));
  clip.eventReached.Connect(*this, [this](std::string_view event) {
    if (event == "DressingExit") DressingExit();
  });
  Every("InitIdleAll", 0, moodPeriod, [this] { InitIdleAll(); });
  Every("RandomAnimation", firstNeedShown, needShownEvery, [this] { RandomAnimation(); });
}

void AnimationManager::OnStart() {
  if (!pet.shell.isTutoEnable) return;
  Place(Spot::Intro);
  clip.SetTrigger("INTRO");
}

// The old deco flag is read before the assignment, so it survives while the other flags return to
// their defaults.
void AnimationManager::Quit() { modes = {.isDeco = modes.isDeco}; }

bool AnimationManager::IsIn(std::initializer_list<std::string_view> states) const {
  return std::ranges::count(states, clip.CurrentState(PetRig::reactionLayer)) > 0;
}

// The variant is set before the trigger, so the clip finds it when it changes state. With "EAT"
// and 3 it sets EAT to 1, 2 or 3 and fires EAT_ANY_STATE. The number is returned so that the voice
// can fit the movement.
int AnimationManager::React(std::string_view parameter, int variants) {
  const int random = GetEngine().random.Int(1, variants + 1);
  clip.SetFloat(parameter, static_cast<float>(random));
  clip.SetTrigger(fmt::format("{}_ANY_STATE", parameter));
  return random;
}

// Dirty teeth count only in the teeth mode; otherwise the pet goes back to sleeping or being
// awake.
void AnimationManager::CheckNext() {
  if (modes.isTeeth && teeth.IsAnyDirt()) {
    clip.SetTrigger("TEETH_CHECK");
  } else {
    clip.SetTrigger(modes.isSleeping ? "SLEEP_CHECK" : "AWAKE_CHECK");
  }
}

void AnimationManager::InitIdleAll() { clip.SetFloat("IDLE", static_cast<float>(MoodOf(needs))); }

void AnimationManager::RandomAnimation() {
  if (pet.shell.isTutoEnable || pet.state.level.isLevelUp) return;
  if (modes.isSleeping || modes.isTeeth || modes.isSelfie || modes.isDressing) return;
  // A request for food or sleep would cut these reactions short.
  if (IsIn({"ANIMATION.GROW", "ANIMATION.CUDDLE", "ANIMATION.HIP", "ANIMATION.HEAD", "ANIMATION.KO",
            "ANIMATION.FOOD_FULL", "ANIMATION.SHOWER", "ANIMATION.EAT", "ANIMATION.POTION",
            "ANIMATION.BATH_FINISH", "ANIMATION.AWAKE", "ANIMATION.FOOT_LEFT", "ANIMATION.FOOT_RIGHT"})) {
    return;
  }
  Random& random = GetEngine().random;
  const bool isTired = IsTired(needs);
  const bool isHungry = IsHungry(needs);
  // Dirty teeth get one turn in ten. Otherwise a pet that is both hungry and tired asks for either
  // with equal chance, and one that has a single need asks for that.
  if (teeth.IsAnyDirt() && random.Int(0, oneNagIn) == naggingDraw) {
    clip.SetTrigger("TEETH");
    voice.Teeth();
  } else if (isHungry && (!isTired || random.Int(0, 2) == 1)) {
    voice.Hungry(React("HUNGRY", 4));
  } else if (isTired) {
    voice.Sleep(React("SLEEP", 4));
  }
}

// Works as a switch: a second call wakes the pet.
void AnimationManager::SleepAnimation() {
  if (pet.shell.isTutoEnable) return;
  if (modes.isSleeping) return Wake();
  modes.isSleeping = true;
  // A wake-up still pending in the clip would end the sleep at once.
  clip.ResetTrigger("AWAKE_ANY_STATE");
  clip.SetTrigger("SLEEP_IDLE");
  voice.Sleep(1);
}

// The same switch through another trigger, and without the voice when falling asleep.
void AnimationManager::SleepEntry() {
  if (pet.shell.isTutoEnable) return;
  if (modes.isSleeping) return Wake();
  modes.isSleeping = true;
  clip.SetTrigger("SLEEP_ENTRY");
}

void AnimationManager::Wake() {
  modes.isSleeping = false;
  voice.WakeUp(React("AWAKE", 2));
}

void AnimationManager::Eat() {
  clip.ResetTrigger("FOOD_EXCITING");
  voice.Eat(React("EAT", 3));
}

void AnimationManager::Potions() {
  clip.SetTrigger("POTION");
  voice.Potion();
  CheckNext();
}

void AnimationManager::Full() {
  if (modes.isSleeping || IsIn({"ANIMATION.TEETH_CLEAN", "ANIMATION.TEETH_IDLE"})) return;
  voice.Full(React("FOOD_FULL", 3));
  CheckNext();
}

void AnimationManager::Exciting() {
  if (!modes.isSleeping) clip.SetTrigger("FOOD_EXCITING");
}

void AnimationManager::ExcitingEnd() {
  After("ExcitingExitDelay", excitementLingers, [this] {
    // Checked again when the delay is over, since the pet may have fallen asleep meanwhile.
    if (!modes.isSleeping) clip.SetTrigger("FOOD_FINISH");
  });
}

void AnimationManager::ShowerSpongeEnter() {
  if (!modes.isSleeping) clip.SetTrigger("BATH_SPONGE");
}

void AnimationManager::Shower() {
  if (modes.isSleeping) return;
  clip.ResetTrigger("SHOWER_EXIT_ANY_STATE");
  React("SHOWER", 3);
}

void AnimationManager::ShowerExit() { voice.ShowerEnd(React("SHOWER_EXIT", 3)); }

void AnimationManager::TeethBrush() {
  if (modes.isSleeping || !teeth.IsAnyDirt()) return;
  clip.SetTrigger("TEETH_BRUSH");
  // From here the pet stops asking for things, and reactions return to the teeth while any dirt is
  // left.
  modes.isTeeth = true;
}

void AnimationManager::TeethBrushExit() {
  if (modes.isSleeping) return;
  clip.SetTrigger("TEETH_CLEAN");
  modes.isTeeth = false;
}

void AnimationManager::TeethHover(TeethZone zone, bool isOver) {
  // Must follow the order of `TeethZone`, whose value is the index; `at` throws for a value past
  // the end.
  constexpr std::array triggers{"TEETH_LEFT_UP", "TEETH_RIGHT_UP", "TEETH_LEFT_DOWN", "TEETH_RIGHT_DOWN",
                                "TEETH_CHECK"};
  const char* trigger = triggers.at(static_cast<std::size_t>(zone));
  // Leaving a zone withdraws its trigger, so a quick pass doesn't play later.
  isOver ? clip.SetTrigger(trigger) : clip.ResetTrigger(trigger);
}

void AnimationManager::TeethEye(Side side) {
  if (teeth.isLaserDirt) return;
  clip.SetFloat("FOOD_FULL", side == Side::Left ? 3 : 2);
  clip.SetTrigger("FOOD_FULL_ANY_STATE");
  voice.Full(2);
  CheckNext();
}

void AnimationManager::TeethClean() {
  if (modes.isSleeping) return;
  EnableAnimationCollider();
  clip.SetTrigger("TEETH_CLEAN");
}

void AnimationManager::TeethFinish() {
  if (!modes.isSleeping) clip.SetTrigger("TEETH_FINISH");
}

void AnimationManager::Gift() {
  // Each of the two gift calls withdraws the other's trigger, so the latest one wins.
  clip.ResetTrigger("NO_GIFT");
  clip.SetTrigger("GIFT");
  voice.Gift();
}

void AnimationManager::NoGift() {
  clip.ResetTrigger("GIFT");
  clip.SetTrigger("NO_GIFT");
}

void AnimationManager::PurchaseDressing() {
  if (modes.isSleeping) return;
  // Stays set until the clip sends its DressingExit event.
  modes.isDressing = true;
  voice.Dressing(React("DRESSING", 3));
}

void AnimationManager::DressingExit() {
  EnableAnimationCollider();
  modes.isDressing = false;
}

void AnimationManager::PurchaseRoom() {
  // The order of the tests matters: a sleeping pet keeps the deco flag, while an awake one loses
  // it even if it is out of the room and doesn't react.
  if (modes.isSleeping || !std::exchange(modes.isDeco, false) || pet.rooms->IsOut()) return;
  voice.Room(React("ROOM", 3));
  clip.SetTrigger("ROOM_EXIT");
}

void AnimationManager::Ear(Side side) {
  if (IsDazed()) return;
  clip.SetTrigger(side == Side::Left ? "EAR_LEFT" : "EAR_RIGHT");
  voice.Ear();
  CheckNext();
}

// Taps 1 to 9 each get a head reaction, the tenth gets none and the eleventh knocks the pet out.
// The count starts again 4 seconds later, and until then no plain head reaction plays. Slow taps
// add up too, since nothing here lowers the count in between.
void AnimationManager::Head() {
  ++ko;
  if (ko >= tapsToKnockOut && !IsIn({"ANIMATION.KO"})) {
    clip.ResetTrigger("HEAD_ANY_STATE");
    voice.Ko(React("KO", 3));
    After("KoExit", knockOutTime, [this] { ko = 0; });
  } else if (ko < tapsToKnockOut - 1) {
    voice.Head(React("HEAD", 3));
    CheckNext();
  }
}

void AnimationManager::Hip() {
  if (IsDazed()) return;
  voice.Hip(React("BODY", 3));
  CheckNext();
}

void AnimationManager::Foot(Side side) {
  if (IsDazed()) return;
  React(side == Side::Left ? "FOOT_LEFT" : "FOOT_RIGHT", 2);
  voice.Foot();
  CheckNext();
}

void AnimationManager::Caresse() {
  // May be called over and over during a stroke; a cuddle under way is not started again.
  if (!pet.bar->IsCuddled()) CaresseEnter();
}

void AnimationManager::CaresseEnter() {
  // A level-up ends the cuddle, so that its joy stops as well.
  if (pet.state.level.isLevelUp) return CaresseExit();
  if (IsDazed()) return;
  clip.ResetTrigger("CUDDLE_EXIT_ANY_STATE");
  React("CUDDLE", 2);
  pet.bar->CuddleJoy();
}

void AnimationManager::CaresseExit() {
  clip.SetTrigger("CUDDLE_EXIT_ANY_STATE");
  CheckNext();
  pet.bar->StopCuddleJoy();
}

void AnimationManager::Selfie(int pose) {
  if (modes.isSleeping || !teeth.IsAnyDirt()) return;
  modes.isSelfie = true;
  clip.SetFloat("SELFIE", static_cast<float>(pose));
  clip.SetTrigger("SELFIE_ANY_STATE");
}

void AnimationManager::SelfieExit() {
  modes.isSelfie = false;
  clip.SetTrigger("SELFIE_EXIT_ANY_STATE");
}

void AnimationManager::SetTouchZones(bool on) {
  for (const Handle<TouchArea>& zone : zones.enableAnimation) zone->SetEnabled(on);
}

// The new size is set before the trigger that shows it. Touches are off during the ceremony, so
// that no reaction interrupts it, and afterwards the pet returns to a room.
void AnimationManager::Tall() {
  Place(Spot::Living);
  DisableAnimationCollider();
  clip.SetFloat("GROW", static_cast<float>(growth::Stored(pet.shell.prefs)));
  clip.SetTrigger("GROW_ANY_STATE");
  voice.Pitch();
  voice.BabyOrGrow();
  After("CheckRoom", ceremonyTime, [this] { CheckRoom(); });
  After("EnableAnimationCollider", ceremonyTime, [this] { EnableAnimationCollider(); });
}

void AnimationManager::Place(Spot spot) {
  // The touch zones come on again when the dressing ends.
  if (spot == Spot::Dressing) DisableAnimationCollider();
  // Where things are tried on it dozes on its feet, since its blanket would cover them.
  clip.SetFloat("BED", spot == Spot::Dressing || spot == Spot::MakeUp ? 2 : 1);
  // The scene opens with the pet in its place.
  placements.Put(*pet.rig.character, spot, growth::Stored(pet.shell.prefs),
                 GetScene().Now() > 0 ? moveTime : 0);
}

void AnimationManager::CheckRoom() {
  // A page keeps the pet on a spot of its own, and puts it back in the room when it closes.
  if (pet.rooms->IsPageOpen()) return;
  // Takes the first room in this order that has been created, and leaves the pet where it is if
  // there is none. The cast needs `Spot` to give these rooms the same values as `Room`.
  for (const Room room : {Room::Living, Room::Bedroom, Room::Kitchen, Room::Bathroom}) {
    if (pet.shell.isRoomCreated[room]) return Place(static_cast<Spot>(room));
  }
}

void AnimationManager::Fat() { ShowBelly(pet.rig, needs.foodNow); }

}  // namespace zib
