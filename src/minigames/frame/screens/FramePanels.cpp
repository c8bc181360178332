#include "minigames/frame/screens/FramePanels.h"

#include "engine/animation/Tween.h"
#include "minigames/frame/GamePet.h"

namespace zib {
namespace {

constexpr Color dusk = Color::Hex(0x3a2485, 0.55f);
constexpr float cardWidth = 590;
// Where every card's top edge lies, so that the pet looks over it from the same place.
constexpr float cardTop = 175;
constexpr float petHeight = 450;
constexpr float buttonSide = 116;
constexpr Vec2 mainButton{232, 128};
// A card's rows, from its edges.
constexpr float titleDown = 75, scoreDown = 209, chipsDown = 331, buttonsUp = 107;
// Where the pet's feet are, from the top edge, hidden behind the card and looking over it.
constexpr float hiddenDown = 525, peekingDown = 99;

struct Figures {
  Label& score;
  Label& best;
  Label& coins;
};

struct Card {
  Object& menu;
  Object& card;
  Object& perch;
  Object& panel;
  Label& title;
  Figures figures;
  // Half its height.
  float top;
};

// The score, and under it the best score and the coins on two chips.
Figures AddFigures(Object& panel, const std::string& name, float top) {
  const auto addChip = [&](std::string_view figure, std::string icon, float x) -> Label& {
    return AddPriceTag(panel, {.name = name + "." + std::string(figure),
                               .icon = std::move(icon),
                               .at = {x, top - chipsDown},
                               .size = {226, 68},
                               .color = palette::hollow});
  };
  return {
      .score = AddLabel(
          panel,
          {.name = name + ".score", .at = {0, top - scoreDown}, .box = {480, 170}, .style = {.size = 140}}),
      .best = addChip("best", FramePicture("trophy"), -128),
      .coins = addChip("coins", KitPicture("coin"), 134)};
}

Card AddCard(Object& layer, const std::string& name, float height) {
  const float top = height / 2;
  Object& menu = AddBlocker(layer, {.name = name, .hidden = true});
  AddCover(menu, dusk);
  Object& card = menu.AddChild({.at = {0, cardTop - top}});
  // Behind the panel, so that the pet is hidden until it rises.
  Object& perch = card.AddChild();
  Object& panel = AddPanel(card, {0, 0}, {cardWidth, height});
  Label& title = AddTitle(panel, {.name = name + ".title", .at = {0, top - titleDown}, .box = {390, 88}});
  return {menu, card, perch, panel, title, AddFigures(panel, name, top), top};
}

// The pet rises from behind the card and looks over it. It is made when first needed, and lives on while the
// game's time stands still.
void Peek(const MiniGame& game, const Card& card, PetPose pose) {
  GamePet* pet = card.perch.Children().empty() ? nullptr : card.perch.Children().front()->Get<GamePet>();
  if (!pet) {
    pet = &AddGamePet(game, card.perch,
                      {.name = card.menu.name + ".pet", .height = petHeight, .hasShadow = false});
    pet->rig.clip->ignoresTimeScale = true;
  }
  pet->SetPose(pose);
  card.perch.position = {0, card.top - hiddenDown};
  MoveTo(card.perch, {0, card.top - peekingDown},
         {.duration = 0.5f, .ease = Ease::OutBack, .delay = 0.25f, .ignoresTimeScale = true});
}

void ShowFigures(const Figures& figures, const LoaderGame& frame) {
  figures.score.SetNumber(frame.CurrentScore());
  figures.best.SetNumber(frame.BestScore());
  figures.coins.SetNumber(frame.CurrentCoins());
}

Button& AddRoundButton(Object& panel, std::string name, float x, Tone tone, std::string icon,
                       std::function<void()> onClick) {
  return AddButton(panel, {.name = std::move(name),
                           .at = {x, 0},
                           .size = Vec2{buttonSide},
                           .tone = tone,
                           .icon = std::move(icon),
                           .onClick = std::move(onClick)});
}

// The green one in the middle of a row, which goes on playing.
void AddMainButton(Object& row, std::string name, std::string icon, std::function<void()> onClick) {
  AddButton(row, {.name = std::move(name),
                  .size = mainButton,
                  .tone = Tone::Go,
                  .icon = std::move(icon),
                  .onClick = std::move(onClick)});
}

void AddHomeButton(Object& row, std::string name, LoaderGame& frame) {
  AddRoundButton(row, std::move(name), -194, Tone::Second, FramePicture("home"), [&frame] { frame.Quit(); });
}

Object& AddButtonRow(const Card& card) { return card.panel.AddChild({.at = {0, buttonsUp - card.top}}); }

// A pause panel over a game that stands still, which only its own buttons leave.
void BuildPauseMenu(Object& layer, MiniGame& game) {
  LoaderGame& frame = game.frame;
  const Card card = AddCard(layer, "pause", 570);
  card.title.SetText(Localized(layer, "Pause"));
  Object& row = AddButtonRow(card);
  AddHomeButton(row, "pause.home", frame);
  AddMainButton(row, "pause.resume", FramePicture("play"), [&frame] { frame.Resume(); });
  AddRoundButton(row, "pause.restart", 194, Tone::Reward, FramePicture("again"),
                 [&frame] { frame.Restart(); });
  Dialog& dialog = card.menu.Add<Dialog>(card.card);
  frame.widgets.pauseMenu = dialog;
  frame.paused.Connect([&game, card] {
    ShowFigures(card.figures, game.frame);
    Peek(game, card, PetPose::Idle);
  });
}

// The countdown runs along a bar under the chips, and a clock beside it ticks.
void BuildContinueMenu(Object& layer, MiniGame& game) {
  LoaderGame& frame = game.frame;
  const Card card = AddCard(layer, "continue", 680);
  card.title.SetText(Localized(layer, "Continue?"));
  constexpr float barAt = -118;
  frame.widgets.continueSlider = AddProgressBar(
      card.panel, {.at = {36, barAt}, .size = {420, 40}, .color = palette::Main(Tone::Reward)});
  Object& clock =
      AddImage(card.panel, {.picture = FramePicture("clock"), .at = {-208, barAt + 4}, .size = Vec2{84}})
          .GetObject();
  RotateTo(clock, 10, {.duration = 0.25f, .ease = Ease::InOutSine, .repeat = TweenDef::Repeat::PingPong});
  Object& row = AddButtonRow(card);
  Dialog& dialog = card.menu.Add<Dialog>(card.card);
  AddRoundButton(row, "continue.close", -194, Tone::Warning, KitPicture("close"), [&dialog] {
    dialog.Close();
  }).sound = "Ui/close";
  AddButton(row, {.name = "continue.video",
                  .at = {64, 0},
                  .size = {364, mainButton.y},
                  .tone = Tone::Go,
                  .icon = KitPicture("video"),
                  .text = Localized(layer, "Play on"),
                  .onClick = [&frame] { frame.VideoRewardContinue(); }});
  dialog.closed.Connect([&frame] { frame.GameOver(); });
  frame.widgets.continueMenu = dialog;
  frame.offered.Connect([&game, card] {
    ShowFigures(card.figures, game.frame);
    Peek(game, card, PetPose::Dizzy);
  });
}

void BuildGameOverButtons(Object& row, LoaderGame& frame) {
  AddHomeButton(row, "over.home", frame);
  AddMainButton(row, "over.restart", FramePicture("again"), [&frame] { frame.Restart(); });
  // A child has a medal to look at in the button's place. The button signs the player in when it must, so a
  // game needs no sign-in button of its own.
  // It lies on a sunken disc, so that it reads as no button, and sways.
  constexpr float x = 194;
  AddPill(row, {x, 0}, Vec2{112}, palette::hollow);
  Object& medal =
      AddImage(row, {.picture = FramePicture("medal"), .at = {x, 4}, .size = Vec2{92}}).GetObject();
  RotateTo(medal, 8, {.duration = 1.2f, .ease = Ease::InOutSine, .repeat = TweenDef::Repeat::PingPong});
  Button& leaderboard = AddRoundButton(row, "over.leaderboard", x, Tone::Reward, FramePicture("medal"),
                                       [&frame] { frame.ShowLeaderBoars(); });
  frame.widgets.coppa.emplace_back(leaderboard.GetObject());
}

void BuildGameOverMenu(Object& layer, MiniGame& game) {
  const Card card = AddCard(layer, "over", 570);
  FrameWidgets& widgets = game.frame.widgets;
  widgets.gameOverScoreLabel = card.figures.score;
  widgets.gameOverBestScoreLabel = card.figures.best;
  widgets.gameOverCoinsLabel = card.figures.coins;
  BuildGameOverButtons(AddButtonRow(card), game.frame);
  Object& party = card.panel.AddChild({.name = "over.newBest"});
  AddImage(party, {.picture = FramePicture("popper"), .at = {-266, 282}});
  AddImage(party, {.picture = FramePicture("sparkles"), .at = {268, 282}});
  Feedback& confetti = card.menu.AddChild().Add<Feedback>();

  widgets.gameOverMenu = card.menu;
  game.frame.ended.Connect([&game, card, &party, &confetti](bool isNewBest) {
    card.title.SetText(Localized(card.menu, isNewBest ? "New best!" : "Well played!"));
    party.SetActive(isNewBest);
    game.hud.Hide();
    if (isNewBest) confetti.Burst({0, 180}, "GameBest");
    PopIn(card.card);
    Peek(game, card, isNewBest ? PetPose::Cheer : PetPose::Wave);
  });
}

}  // namespace

std::string FramePicture(std::string_view name) { return "Atlas/Frame/" + std::string(name); }

void BuildFramePanels(Object& layer, MiniGame& game) {
  BuildPauseMenu(layer, game);
  BuildContinueMenu(layer, game);
  BuildGameOverMenu(layer, game);
}

}  // namespace zib
