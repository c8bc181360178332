/*
 * Assembles a mini-game's scene from the back to the front: the frame component, the game's
 * layers, the bar, the banner and the panels, and last the game's own set-up. The builders leave
 * handles to their objects in `frame.widgets`, through which the frame reaches them, while the
 * buttons call straight back into the frame. The scene keeps both the sounds and the `MiniGame`,
 * because components and callbacks hold references to them.
 */
#include "minigames/frame/screens/GameScene.h"

#include "engine/animation/ClipPlayer.h"
#include "minigames/frame/screens/FramePanels.h"
#include "rewards/screens/NoVideoPanel.h"

namespace zib {
namespace {

void BuildBar(Object& layer, LoaderGame& frame) {
  constexpr Vec2 tag{150, 44};
  Object& bar = layer.AddChild({.at = {0, 576}, .anchor = Anchor::Top});
  AddButton(bar, {.name = "game.pause",
                  .at = {-296, 0},
                  .tone = Tone::Second,
                  .icon = FramePicture("pause"),
                  .onClick = [&frame] { frame.Pause(); }});
  // The game-over card shows the score, the best score and the coins itself, so the bar makes way
  // for it.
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
  // Showing the banner is enough to play it: the clip starts by itself, and its end hides the
  // banner again, ready for the next showing.
  ClipPlayer& player = banner.Add<ClipPlayer>("Frame", "Menu_PingPong");
  player.playsWhenShown = true;
  player.finished.Connect([&banner] { banner.Hide(); });
  frame.widgets.challengeBanner = banner;
}

}  // namespace

void BuildGameScene(Scene& scene, Shell& shell, GamesState& state, const GameDef& def) {
  Engine& engine = scene.GetEngine();
  Object& root = scene.Root();
  const SoundGame& sound = scene.Keep<SoundGame>(engine.audio, def.name);
  // First, so that the frame has started before a game reports to it.
  LoaderGame& frame = root.Add<LoaderGame>(shell, state, def, sound);
  // Braced initialisers run in the order written, so `world`, `hud` and `feedback` become children
  // of the root from back to front. Swapping them would change which layer covers which.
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
  BuildFramePanels(root, game);
  // Added after the continue offer, so that it lies over it.
  const NoVideoWidgets noVideo = BuildNoVideoPanel(root);
  noVideo.hint->Hide();
  frame.widgets.noVideoMenu = noVideo.noVideoMenu;
  // Comes last, when the layers, the widgets and the frame's signals that a set-up may use all
  // exist.
  def.setUp(game);
}

}  // namespace zib
