/*
 * Leads a new player through birth, a meal, a bath and bedtime, and then hands over the normal
 * game. Signals from the rest of the game drive it: each one moves the arrow on or opens the next
 * room, and the current arrow doubles as the record of the step. Only the room that is due is open
 * at a time. At bedtime these connections are cut, the pet gets its first real needs, and a gift
 * of a collar closes the tutorial.
 */
#include "pet/tutorial/TutoManager.h"

#include "engine/Engine.h"
#include "pet/AnimationManager.h"
#include "pet/BarManager.h"
#include "pet/RoomNavigator.h"
#include "pet/hygiene/DirtManager.h"
#include "pet/levels/LevelManager.h"
#include "pet/levels/LevelSequence.h"

namespace zib {
namespace {

constexpr int firstLevel = 1;
constexpr int firstPoints = 101;
constexpr float firstHunger = 0.5f;
constexpr float muddy = 50000;
constexpr float whiteningTime = 0.1f;
constexpr float nightTime = 1;
constexpr float closedAlpha = 0.3f;

// The first morning: what the player is left with, and has to see to.
constexpr Needs morning{.foodNow = 0.2f, .joyNow = 0.75f, .energyNow = 0.75f, .lifeNow = 0.33f};
constexpr int morningFruit1 = 4;
constexpr int morningFruit2 = 2;

}  // namespace

void TutoManager::OnCreate() {
  // Connected already on creation, so that the pet is set up when bringingUp is raised and does
  // not have to wait for OnStart.
  if (pet.shell.isTutoEnable) pet.bringingUp.Connect(*this, [this] { SetUpPet(); });
}

void TutoManager::OnStart() {
  if (!pet.shell.isTutoEnable) return;
  SetUp();
  FollowThePlayer();
}

// Gives the pet a known start, whatever was saved before. Level and progress are written to the
// preferences and the state in one statement so that the two agree.
void TutoManager::SetUpPet() {
  SetDirt(0);
  pet.state.needs = {.foodNow = 1, .joyNow = 1, .energyNow = 1, .lifeNow = 1};
  prefs.SetInt("Level", pet.state.level.currentLevel = firstLevel);
  prefs.SetInt("BarLevel", pet.state.level.levelProgress = firstPoints);
  loader.widgets.levelCurrentLabel->SetNumber(firstLevel);
  prefs.SetInt("Fruit1", 1);
}

void TutoManager::SetUp() {
  pet.rooms->SetRoomBuilt(true);
  pet.animation->DisableAnimationCollider();
  loader.graphics.Load(Graphics::Intro);
  widgets.intro->Show();
  pet.hub.screen.menus->Hide();
  pet.hub.screen.roomBG[Room::Living]->Hide();
  // No room at all: an empty optional equals none of them, so every room is shut.
  Offer({});
  SetMenus(false);
}

void TutoManager::FollowThePlayer() {
  pet.rooms->roomEntered.Connect(steps, [this](Room room) { EnterRoom(room); });
  // The arrow gets out of the way while food is held, and comes back if it is let go.
  pet.foodHeld.Connect(steps, [this](bool isHeld) { Point(isHeld ? Arrow::None : Arrow::Food); });
  pet.tutorialMealEaten.Connect(steps, [this] { OpenBath(); });
  pet.bathStepTaken.Connect(steps, [this](BathStep step) { TakeBathStep(step); });
  pet.tutorialBedtime.Connect(steps, [this] { OpenHome(); });
}

void TutoManager::OpenGiftBirth() {
  loader.graphics.Destroy(Graphics::Intro);
  widgets.intro->Hide();
  pet.levelSequence->SetCeremony(true);
  pet.animation->NoGift();
  pet.animation->Tall();
  pet.hub.sound.BabyOrGrow();
  loader.FadeOut();
  // Both delays count from the birth: the banner comes during the ceremony, and the kitchen opens
  // when it is over.
  After("Hatch", LevelSequence::grownAt, [this] { pet.levelSequence->ShowGrown("Hatched"); });
  After("OpenKitchen", AnimationManager::ceremonyTime, [this] { OpenKitchen(); });
}

void TutoManager::OpenKitchen() {
  loader.FadeOut();
  pet.levelSequence->SetCeremony(false);
  pet.hub.sound.SpecialOffer();
  // SetUpPet filled the need, so the pet has to be made hungry before the meal can be taught.
  pet.bar->BarFood({.substract = firstHunger});
  Offer(Room::Kitchen);
  Point(Arrow::Kitchen);
  widgets.skip->Show();
}

void TutoManager::OpenBath() {
  GetEngine().audio.Play("Tutorial/wellDone");
  Offer(Room::Bathroom);
  Point(Arrow::Bathroom);
}

void TutoManager::EnterRoom(Room room) {
  if (room == Room::Kitchen) HideArrowKitchen();
  if (room == Room::Bathroom) HideArrowBathroom();
  if (room == Room::Bedroom) HideArrowRoom();
}

void TutoManager::HideArrowBathroom() {
  // The button can be pressed again from inside the room.
  if (arrow != Arrow::Bathroom) return;
  // Only now does the pet become dirty, so there is something to wash off once the player is in
  // the bathroom.
  SetDirt(muddy);
  Point(Arrow::Bathtub);
}

void TutoManager::TakeBathStep(BathStep step) {
  // Handled before the dirt test, because isDirt is already false when the player leaves after the
  // shower.
  if (step == BathStep::Left) return HideArrowBath();
  if (!isDirt) return;
  switch (step) {
    using enum BathStep;
    case Entered: return HideArrowBathtub();
    case Soaped: return Point(Arrow::Shower);
    case SpongeDragged:
    case SpongeDropped:
      // Once the arrow has reached the shower, picking up or dropping the sponge no longer moves
      // it back.
      if (arrow != Arrow::Shower) Point(step == SpongeDropped ? Arrow::Sponge : Arrow::None);
      return;
    case ShowerStarted:
      // A shower at a dirtCount of 0 is no progress, and the arrow stays where it is.
      if (pet.state.dirt.dirtCount == 0) return;
      isDirt = false;
      return Point(Arrow::BathtubQuit);
    case Left: return;
  }
}

void TutoManager::OpenRoom() {
  GetEngine().audio.Play("Tutorial/wellDone");
  pet.bar->BarEnergy({.substract = 1});
  Offer(Room::Bedroom);
  Point(Arrow::Room);
}

void TutoManager::OpenHome() {
  // A second call during the night would start the ending again, so it is ignored while the timer
  // runs.
  if (IsPending("TutorialEnd")) return;
  // From here on, entering a room is no longer taken for a step, which matters when TutorialEnd
  // opens the living room.
  steps.Revoke();
  Point(Arrow::None);
  widgets.night->Show();
  GetEngine().audio.Play("Tutorial/night");
  loader.FadeIn(whiteningTime);
  pet.bar->BarEnergy({.add = 1});
  After("TutorialEnd", nightTime, [this] { TutorialEnd(); });
}

void TutoManager::TutorialEnd() {
  // Skipped in the bath: left while the tutorial still runs, it keeps its points for the next bath.
  pet.rooms->ClosePage();
  pet.hub.sound.Bonus();
  pet.animation->EnableAnimationCollider();
  // The preference holds for later starts, the flag for the rest of this one.
  prefs.SetInt("Tuto", 0);
  pet.shell.isTutoEnable = false;
  // Stroking may have earned a level, whose panels would open under the gift.
  pet.level->isHeld = true;

  SetDirt(0);
  // Replaces the needs as a whole, and has to come before the four bar calls, which are given no
  // amounts and so work from these values.
  pet.state.needs = morning;
  prefs.SetInt("Fruit1", morningFruit1);
  prefs.SetInt("Fruit2", morningFruit2);
  pet.bar->BarFood();
  pet.bar->BarLife();
  pet.bar->BarJoy();
  pet.bar->BarEnergy();

  // The rooms are opened before the navigator is sent to one of them.
  for (const Room room : allRooms) SetOpen(room, true);
  SetMenus(true);
  widgets.skip->Hide();
  widgets.night->Hide();
  pet.rooms->Open(Room::Living);
  loader.FadeOut();
  widgets.tutoBonusMenu->Show();
}

void TutoManager::ChooseSkin() {
  collarsWanted.Raise();
  widgets.tutoBonusMenu->Hide();
  pet.hub.particle.Play();
  Point(Arrow::Collar);
  // The first room shown after this ends the tutorial. Revoking the connection makes it happen
  // once, and levels, held since TutorialEnd, are released before finished is raised.
  pet.rooms->roomShown.Connect(gift, [this](Room) {
    gift.Revoke();
    pet.level->isHeld = false;
    HideArrowDressing();
    finished.Raise();
  });
  pet.shell.newDay = true;
  dailyBonusWanted.Raise();
}

void TutoManager::CollarTaken() {
  // Moves on only from the collar's arrow, so taking a collar at another time shows nothing.
  if (arrow == Arrow::Collar) Point(Arrow::Dressing);
}

void TutoManager::HideArrowDressing() {
  if (arrow == Arrow::Collar || arrow == Arrow::Dressing) Point(Arrow::None);
}

// Shows the one arrow that matches and hides the others, so no step has to clear the arrow before
// it.
void TutoManager::Point(Arrow next) {
  arrow = next;
  for (const auto& [which, object] : widgets.arrows) object->SetActive(which == next);
}

void TutoManager::Offer(std::optional<Room> room) {
  // Opens one room and shuts the rest. Without a room, all are shut and no button wobbles.
  for (const Room each : allRooms) SetOpen(each, each == room);
  if (room) Wobble(widgets.roomButtons[*room]->Face());
}

// Button, its look and the room's menu change together, so a shut room is dim, cannot be pressed
// and shows no controls.
void TutoManager::SetOpen(Room room, bool on) {
  widgets.roomButtons[room]->SetEnabled(on);
  widgets.roomButtons[room]->Face().alpha = on ? 1 : closedAlpha;
  widgets.roomMenus[room]->SetActive(on);
}

void TutoManager::SetMenus(bool on) {
  for (const Handle<Object>& menu : widgets.menus) menu->SetActive(on);
}

void TutoManager::SetDirt(float seconds) {
  prefs.SetFloat("Dirt_Time", seconds);
  pet.state.dirt.isDirt = false;
  // Called last, when the saved time and the flag both hold their new values.
  pet.dirt->Init();
}

}  // namespace zib
