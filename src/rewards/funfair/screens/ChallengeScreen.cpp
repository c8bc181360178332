/*
 * Shows the challenge as one card whose contents depend on the manager's state. The card is
 * emptied and filled again whenever `changed` is raised, while the time left is renewed by
 * `ticked` without a rebuild. Playing goes through the check for a tired pet and then launches the
 * current game; collecting calls GetReward, whose signals bring the resting card and the dialog
 * with the sum.
 */
#include "rewards/funfair/screens/ChallengeScreen.h"

#include "pet/BarManager.h"
#include "rewards/screens/PrizeParts.h"
#include "rewards/screens/TiredCover.h"

namespace zib {
namespace {

using State = ChallengeManager::State;

constexpr Vec2 cardSize{600, 710};
constexpr Vec2 pictureAt{0, 140};
constexpr Vec2 actionAt{0, -258};
constexpr Vec2 actionSize{380, 120};

std::string FunfairPicture(const char* name) { return std::string("Atlas/Funfair/") + name; }

void AddHeading(Object& card, const std::string& key, Tone tone) {
  // Positions count from the card's middle, so 710 / 2 = 355 centres the title on its top edge.
  AddTitle(
      card,
      {.name = "challenge.title", .text = Localized(card, key), .at = {0, cardSize.y / 2}, .box = {470, 88}},
      tone);
}

void AddTimer(Object& card, ChallengeManager& challenge, Vec2 at, Vec2 size) {
  Label& label = AddPriceTag(card, {.name = "challenge.timer",
                                    .icon = FunfairPicture("clock"),
                                    .text = challenge.TimeLeft(),
                                    .at = at,
                                    .size = size,
                                    .color = palette::hollow});
  // The label is passed to Connect with the handler because the card's next filling destroys it,
  // while the signal lives on with `challenge`. The handler holds a reference to the label and
  // must not run after it is gone.
  challenge.ticked.Connect(label, [&label, &challenge] { label.SetText(challenge.TimeLeft()); });
}

// The target, and what it pays.
void AddDeal(Object& card, const ChallengeManager& challenge, float y) {
  constexpr Vec2 size{210, 80};
  AddPriceTag(card, {"challenge.target",
                     FunfairPicture("target"),
                     std::to_string(challenge.Target()),
                     {-146, y},
                     size,
                     palette::hollow});
  AddImage(card, {.picture = KitPicture("right"),
                  .at = {-4, y},
                  .size = Vec2{48},
                  .color = palette::Main(Tone::Reward)});
  AddPriceTag(
      card,
      {"challenge.reward", KitPicture("diamond"), Plus(challenge.Reward()), {158, y}, size, palette::hollow});
}

// The picture tile and the button share `play`, so both go through the same check.
void AddRunning(Object& card, ChallengeManager& challenge, const std::function<void()>& play) {
  AddHeading(card, challenge.Game().titleKey, Tone::Selected);
  Object& tile = AddButton(card, {.name = "challenge.tile",
                                  .at = pictureAt,
                                  .size = {400, 312},
                                  .tone = Tone::Reward,
                                  .onClick = play})
                     .Face();
  AddImage(tile, {.picture = "Atlas/Games/Games/" + challenge.Game().name, .at = {0, 5}}).GetObject().scale =
      Vec2{1.9f};
  AddDeal(card, challenge, -76);
  AddTimer(card, challenge, {0, -158}, {230, 50});
  Beckon(AddButton(card, {.name = "challenge.play",
                          .at = actionAt - Vec2{0, 6},
                          .size = actionSize,
                          .tone = Tone::Go,
                          .icon = "Atlas/Home/games",
                          .text = Localized(card, "Play"),
                          .onClick = play})
             .GetObject());
}

// No time is shown here, since the end of the countdown does not take away a reward that waits.
void AddReached(Object& card, ChallengeManager& challenge) {
  AddSunburst(card, pictureAt, 420);
  AddImage(card, {.picture = FunfairPicture("trophy"), .at = pictureAt});
  AddHeading(card, "Challenge reached", Tone::Go);
  AddDeal(card, challenge, -110);
  Beckon(AddButton(card, {.name = "challenge.collect",
                          .at = actionAt,
                          .size = actionSize,
                          .tone = Tone::Reward,
                          .icon = KitPicture("diamond"),
                          .text = Localized(card, "Collect"),
                          .onClick = [&challenge] { challenge.GetReward(); }})
             .GetObject());
}

void AddResting(Object& card, ChallengeManager& challenge) {
  AddHeading(card, "Well played!", Tone::Second);
  AddImage(card, {.picture = FunfairPicture("hourglass"), .at = pictureAt - Vec2{0, 20}});
  AddLabel(
      card,
      {.text = Localized(card, "Next challenge"), .at = {0, -104}, .box = {500, 90}, .style = {.size = 38}});
  AddTimer(card, challenge, {6, -220}, {400, 92});
}

// The diamonds have been added before this opens, so `reward` is there to be shown and closing the
// dialog pays nothing. It hangs from the screen's panels and not from the card, which may be
// filled again beneath it.
void OpenRewardMenu(Hub& hub, int reward) {
  Object& panels = *hub.screen.panels;
  Dialog& dialog = AddDialog(panels, {.name = "challengeWon",
                                      .title = Localized(panels, "Challenge reached"),
                                      .size = {580, 680},
                                      .canClose = false});
  Object& panel = dialog.Panel();
  AddSunburst(panel, {0, 90}, 440);
  AddImage(panel, {.picture = FunfairPicture("diamond"), .at = {0, 90}});
  AddLabel(panel, {.name = "challengeWon.reward",
                   .text = Plus(reward),
                   .at = {0, -106},
                   .box = {400, 110},
                   .style = {.size = 92}});
  AddOkButton(dialog, "challengeWon.ok", {0, -240});
  dialog.closed.Connect([&dialog] { dialog.GetObject().Destroy(); });
  dialog.Open();
  hub.particle.Play();
}

}  // namespace

void BuildChallengeScreen(Object& root, const Wardrobe& wardrobe, ChallengeManager& challenge,
                          IDManager& rewards) {
  Pet& pet = wardrobe.pet;
  AddImage(root, {.picture = "Background/Challenge/bigTop"});
  AddPlayersPet(root, {0, 186}, 0.66f, wardrobe);
  // `card` is an inner child of the panel, so emptying it leaves the panel itself standing. The
  // pop-in below therefore goes to the card's parent.
  Object& card = AddPanel(root, {0, -124}, cardSize).AddChild();
  Object& tired = AddTiredCover(root, pet, rewards);

  const auto play = [&pet, &challenge, &tired] {
    // The call must come before the test: the cover's state afterwards decides whether the game is
    // launched. The scene is read at the press, so it is that of the game then current.
    pet.bar->TooTiredToPLay();
    if (!tired.IsActive()) pet.hub.loader.Launch(challenge.Game().scene);
  };
  // `play` is captured by value because the signal keeps this function after the builder has
  // returned, when the local `play` is gone. The other captures refer to objects that outlast the
  // call.
  const auto fill = [&card, &challenge, play] {
    card.DestroyChildren();
    // The running and resting cards go on to hide the dot. So a new challenge drawn while this
    // screen is open loses its dot at once, as the `changed` that follows leads here.
    switch (challenge.GetState()) {
      case State::Running: AddRunning(card, challenge, play); break;
      case State::Reached: return AddReached(card, challenge);
      case State::Resting: AddResting(card, challenge); break;
    }
    // The dot of a reward stays until it is collected.
    challenge.AchievementNotif();
  };
  // The first filling is made by hand, as the signal tells of later changes.
  fill();
  PopIn(*card.Parent());
  challenge.changed.Connect(root, fill);
  // GetReward raises `paid` after `changed`, so the resting card is already in place when the
  // dialog opens over it.
  challenge.paid.Connect(root, [&pet](int reward) { OpenRewardMenu(pet.hub, reward); });
}

}  // namespace zib
