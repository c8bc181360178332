#include "minigames/frame/screens/GameScene.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "minigames/frame/GamePet.h"
#include "rewards/screens/NoVideoPanel.h"
#include "rewards/screens/PrizeParts.h"

namespace zib {
namespace {

std::string FramePicture(const std::string& name) { return "Atlas/Frame/" + name; }

void BuildBar(Object& layer, LoaderGame& frame) {
  constexpr Vec2 tag{150, 44};
  Object& bar = layer.AddChild({.at = {0, 576}, .anchor = Anchor::Top});
  AddButton(bar, {.name = "game.pause",
                  .at = {-296, 0},
                  .tone = Tone::Second,
                  .icon = FramePicture("pause"),
                  .onClick = [&frame] { frame.Pause(); }});
  frame.ended.Connect([&bar](bool) { bar.Hide(); });
  FrameWidgets& widgets = frame.widgets;
  widgets.scoreLabel = AddTitle(bar, {.name = "game.score", .box = {220, 100}});
  widgets.coinsLabel =
      AddPriceTag(bar, {.name = "game.coins", .icon = KitPicture("coin"), .at = {268, 27}, .size = tag});
  widgets.bestScoreLabel =
      AddPriceTag(bar, {.name = "game.best", .icon = FramePicture("trophy"), .at = {268, -27}, .size = tag});
}

void BuildChallengeBanner(Object& layer, LoaderGame& frame) {
  Object& banner =
      layer.AddChild({.name = "game.challenge", .at = {0, 380}, .anchor = Anchor::Top, .hidden = true});
  Object& strip = banner.AddChild({.name = "strip"});
  AddTitle(strip, {.text = Localized(layer, "Challenge reached"), .at = {30, 0}, .box = {460, 84}}, Tone::Go);
  AddImage(strip, {.picture = FramePicture("trophy"), .at = {-226, 6}, .size = Vec2{116}});
  ClipPlayer& player = banner.Add<ClipPlayer>("Frame", "Menu_PingPong");
  player.playsWhenShown = true;
  player.finished.Connect([&banner] { banner.Hide(); });
  frame.widgets.challengeBanner = banner;
}

void AddHomeButton(Object& panel, std::string name, Vec2 at, LoaderGame& frame) {
  AddButton(panel, {.name = std::move(name),
                    .at = at,
                    .size = Vec2{116},
                    .tone = Tone::Second,
                    .icon = FramePicture("home"),
                    .onClick = [&frame] { frame.Quit(); }});
}

void BuildPauseMenu(Object& layer, LoaderGame& frame) {
  Dialog& dialog =
      AddDialog(layer, {.name = "pause", .title = Localized(layer, "Pause"), .size = {590, 290}});
  Object& panel = dialog.Panel();
  constexpr float row = -18;
  AddHomeButton(panel, "pause.home", {-198, row}, frame);
  AddButton(panel, {.name = "pause.resume",
                    .at = {0, row},
                    .size = {232, 132},
                    .tone = Tone::Go,
                    .icon = FramePicture("play"),
                    .onClick = [&frame] { frame.Resume(); }});
  AddButton(panel, {.name = "pause.restart",
                    .at = {198, row},
                    .size = Vec2{116},
                    .tone = Tone::Reward,
                    .icon = FramePicture("again"),
                    .onClick = [&frame] { frame.Restart(); }});
  dialog.closed.Connect([&frame] { frame.Resume(); });
  frame.widgets.pauseMenu = dialog;
}

void BuildContinueMenu(Object& layer, LoaderGame& frame) {
  Dialog& dialog =
      AddDialog(layer, {.name = "continue", .title = Localized(layer, "Continue?"), .size = {590, 560}});
  Object& panel = dialog.Panel();
  AddSunburst(panel, {0, 104}, 300);
  Object& heart = AddImage(panel, {.picture = FramePicture("heart"), .at = {0, 104}}).GetObject();
  ScaleTo(heart, Vec2{1.1f},
          {.duration = 0.4f, .ease = Ease::InOutSine, .repeat = TweenDef::Repeat::PingPong});
  frame.widgets.continueSlider =
      AddProgressBar(panel, {.at = {20, -50}, .size = {420, 40}, .color = palette::Main(Tone::Reward)});
  AddImage(panel, {.picture = FramePicture("clock"), .at = {-204, -46}, .size = Vec2{76}});
  AddButton(panel, {.name = "continue.video",
                    .at = {0, -172},
                    .size = {400, 124},
                    .tone = Tone::Go,
                    .icon = KitPicture("video"),
                    .text = Localized(layer, "Play on"),
                    .onClick = [&frame] { frame.VideoRewardContinue(); }});
  dialog.closed.Connect([&frame] { frame.GameOver(); });
  frame.widgets.continueMenu = dialog;
}

void BuildResult(Object& panel, FrameWidgets& widgets) {
  const auto addFigure = [&panel](std::string name, std::string icon, float x) -> Label& {
    return AddPriceTag(panel, {std::move(name), std::move(icon), "", {x, -46}, {226, 68}, palette::hollow});
  };
  widgets.gameOverScoreLabel =
      AddLabel(panel, {.name = "over.score", .at = {0, 76}, .box = {480, 170}, .style = {.size = 140}});
  widgets.gameOverBestScoreLabel = addFigure("over.best", FramePicture("trophy"), -128);
  widgets.gameOverCoinsLabel = addFigure("over.coins", KitPicture("coin"), 134);
}

void BuildGameOverButtons(Object& panel, LoaderGame& frame) {
  constexpr float row = -178;
  AddHomeButton(panel, "over.home", {-194, row}, frame);
  AddButton(panel, {.name = "over.restart",
                    .at = {0, row},
                    .size = {232, 128},
                    .tone = Tone::Go,
                    .icon = FramePicture("again"),
                    .onClick = [&frame] { frame.Restart(); }});
  // A child has a medal to look at in the button's place. The button signs the player in when it must, so a
  // game needs no sign-in button of its own.
  // It lies on a sunken disc, so that it reads as no button, and sways.
  AddPill(panel, {194, row}, Vec2{112}, palette::hollow);
  Object& medal =
      AddImage(panel, {.picture = FramePicture("medal"), .at = {194, row + 4}, .size = Vec2{92}}).GetObject();
  RotateTo(medal, 8, {.duration = 1.2f, .ease = Ease::InOutSine, .repeat = TweenDef::Repeat::PingPong});
  Button& leaderboard = AddButton(panel, {.name = "over.leaderboard",
                                          .at = {194, row},
                                          .size = Vec2{116},
                                          .tone = Tone::Reward,
                                          .icon = FramePicture("medal"),
                                          .onClick = [&frame] { frame.ShowLeaderBoars(); }});
  frame.widgets.coppa.emplace_back(leaderboard.GetObject());
}

void BuildGameOverMenu(Object& layer, MiniGame& game) {
  constexpr Color dusk = Color::Hex(0x3a2485, 0.55f);
  Object& menu = AddBlocker(layer, {.name = "over", .hidden = true});
  AddCover(menu, dusk);
  Object& card = menu.AddChild({.at = {0, -110}});
  Object& perch = card.AddChild({.at = {0, -240}});
  Object& panel = AddPanel(card, {0, 0}, {590, 570});
  Label& title = AddTitle(panel, {.name = "over.title", .at = {0, 210}, .box = {390, 88}});
  BuildResult(panel, game.frame.widgets);
  BuildGameOverButtons(panel, game.frame);
  Object& party = panel.AddChild({.name = "over.newBest"});
  AddImage(party, {.picture = FramePicture("popper"), .at = {-266, 282}});
  AddImage(party, {.picture = FramePicture("sparkles"), .at = {268, 282}});
  Feedback& confetti = menu.AddChild().Add<Feedback>();

  game.frame.widgets.gameOverMenu = menu;
  game.frame.ended.Connect([&](bool isNewBest) {
    title.SetText(Localized(menu, isNewBest ? "New best!" : "Well played!"));
    party.SetActive(isNewBest);
    game.hud.Hide();
    if (isNewBest) confetti.Burst({0, 180}, "GameBest");
    PopIn(card);
    AddGamePet(game, perch, {"over.pet", {0, 0}, 450, isNewBest ? PetPose::Cheer : PetPose::Wave, false});
    MoveTo(perch, {0, 186}, {.duration = 0.5f, .ease = Ease::OutBack, .delay = 0.25f});
  });
}

}  // namespace

void BuildGameScene(Scene& scene, Shell& shell, GamesState& state, const GameDef& def) {
  Engine& engine = scene.GetEngine();
  Object& root = scene.Root();
  const SoundGame& sound = scene.Keep<SoundGame>(engine.audio, def.name);
  // First, so that the frame has started before a game reports to it.
  LoaderGame& frame = root.Add<LoaderGame>(shell, state, def, sound);
  MiniGame& game = scene.Keep<MiniGame>(MiniGame{.def = def,
                                                 .scene = scene,
                                                 .shell = shell,
                                                 .state = state,
                                                 .random = engine.random,
                                                 .tuning = engine.resources.Read("data/games/" + def.name),
                                                 .clothes = Clothes(engine.resources),
                                                 .sound = sound,
                                                 .frame = frame,
                                                 .world = root.AddChild(),
                                                 .hud = root.AddChild(),
                                                 .feedback = root.AddChild().Add<Feedback>()});
  BuildBar(root, frame);
  BuildChallengeBanner(root, frame);
  BuildPauseMenu(root, frame);
  BuildContinueMenu(root, frame);
  BuildGameOverMenu(root, game);
  const NoVideoWidgets noVideo = BuildNoVideoPanel(root);
  noVideo.hint->Hide();
  frame.widgets.noVideoMenu = noVideo.noVideoMenu;
  def.setUp(game);
}

}  // namespace zib
