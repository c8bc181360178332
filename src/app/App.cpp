#include "app/App.h"

#include "app/CheckAssets.h"
#include "engine/animation/Clip.h"
#include "minigames/GameList.h"
#include "minigames/frame/GamePet.h"
#include "minigames/frame/screens/GameScene.h"
#include "platform/LocalStoreReview.h"
#include "rewards/city/TravelManager.h"
#include "shell/Controller.h"
#include "shell/LoadAsync.h"
#include "visit/screens/VisitScreen.h"

namespace zib {
namespace {

constexpr auto bootScene = "Boot";
// No frame takes this long, unless the machine slept or its clock was set.
constexpr std::chrono::seconds clockJump{5};

Platform WithClock(const Platform& p, const Clock& clock) {
  return {p.prefs,     clock,     p.analytics,    p.links,   p.network,
          p.reminders, p.consent, p.gameServices, p.sharing, p.systemLanguage};
}

// About what the first scene's textures take, the largest of them included.
constexpr std::size_t firstTextures = std::size_t{24} << 20;

// Every scene shows the pet, whose clips are the slowest of the data to read; and the textures of the first
// scene are many.
EngineDef ReadyForLaunch(EngineDef def) {
  def.readAhead = [](Resources& resources) { ClipSet::LoadSoon(resources, "Pet"); };
  def.warmHeapBytes = firstTextures;
  return def;
}

}  // namespace

App::App(const EngineDef& def, const Platform& platform)
    : clock(platform.clock),
      engine(ReadyForLaunch(def)),
      videos(engine.LastingScene().Root().Add<InterludeVideos>()),
      shell{WithClock(platform, clock), videos,
            engine.LastingScene().Root().Add<LocalStoreReview>(platform.prefs, clock),
            Settings::Load(def.assets)} {
  // Beside the first scene's building; a fault in them is told before the game goes on.
  Workers::Task checking = engine.workers.Start([this] { CheckAssets(engine.resources, engine.workers); });
  shell.gameServices.SetOverlay(engine.Overlay().Root());
  CastInterludes();
  engine.SetBackdrop("Background/Frame");
  engine.AddScene(bootScene, [this](Scene& scene) {
    engine.LastingScene().Root().Add<Controller>(shell);
    scene.Root().Add<LoadAsync>();
  });
  engine.AddScene(std::string(homeScene), [this](Scene& scene) { BuildHomeScene(scene, shell, home); });
  for (const GameDef& game : GameList())
    engine.AddScene(game.Scene(),
                    [this, &game](Scene& scene) { BuildGameScene(scene, shell, gamesState, game); });
  engine.AddScene(std::string(visitScene),
                  [this](Scene& scene) { BuildVisitScene(scene, shell, visitState); });
  engine.LoadScene(bootScene);
  try {
    engine.EndFrame();
    checking.Wait();
  } catch (...) {
    CloseScene();
    throw;
  }
  clock.now = clock.wall.Now();
}

App::~App() { CloseScene(); }

// The player's own pet stars in the videos, dressed as it is; the film draws its shadow.
void App::CastInterludes() {
  videos.isCue = &GamePet::IsCue;
  videos.casting = [this](Object& place, const Film& film) -> std::function<void(std::string_view)> {
    const Handle<GamePet> star =
        AddGamePet(place, shell.prefs, Clothes(engine.resources),
                   {.name = "video.pet", .height = film.starHeight, .hasShadow = false});
    return [star](std::string_view cue) {
      if (star) star->Cue(cue);
    };
  };
}

// The scene's last steps may still use the state that goes before the engine does.
void App::CloseScene() { engine.CurrentScene().Root().Destroy(); }

bool App::CanLaunch(std::string_view scene) const { return scene != bootScene && engine.HasScene(scene); }

void App::Update(float seconds) {
  if (std::chrono::abs(clock.wall.Now() - clock.now) > clockJump) {
    Pause();
    Resume();
  }
  clock.now = clock.wall.Now();
  shell.gameServices.Update();
  engine.Update(seconds);
}

void App::EndFrame() {
  engine.EndFrame();
  shell.prefs.Commit();
  if (!std::exchange(hasComeUp, true)) shell.prefs.KeepBackup();
}

void App::Pause() {
  if (std::exchange(isPaused, true)) return;
  engine.Pause(true);
  shell.prefs.Flush();
  shell.prefs.Commit();
}

void App::Resume() {
  if (!std::exchange(isPaused, false)) return;
  clock.now = clock.wall.Now();
  engine.Pause(false);
}

}  // namespace zib
