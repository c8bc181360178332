// One run of the game, from launch to close. It owns everything that lasts that long.
#pragma once

#include "app/HomeScene.h"
#include "engine/Engine.h"
#include "minigames/frame/GameDef.h"
#include "platform/InterludeVideos.h"
#include "shell/Shell.h"
#include "visit/VisitState.h"

namespace zib {

class App {
 public:
  // Comes up in the home scene, ready for its first frame.
  App(const EngineDef& def, const Platform& platform);
  ~App();

  // A frame is these three in order; Draw may be left out.
  void Update(float seconds);
  void Draw() { engine.Draw(); }
  void EndFrame();

  // No frames are run between these two. Closing the game is a pause and then the destructor.
  void Pause();
  void Resume();
  bool IsPaused() const { return isPaused; }

  // Any scene but the one that boots the game, which must never run twice.
  bool CanLaunch(std::string_view scene) const;

  Engine& GetEngine() { return engine; }
  Shell& GetShell() { return shell; }
  PetState& GetPetState() { return home.pet; }
  VisitState& GetVisitState() { return visitState; }
  InterludeVideos& GetVideos() { return videos; }

 private:
  // Moves only when a frame starts, so that a pause is dated to the last frame even if the machine slept
  // since.
  class FrameClock : public Clock {
   public:
    explicit FrameClock(const Clock& wall) : wall(wall), now(wall.Now()) {}

    Instant Now() const override { return now; }
    std::chrono::seconds UtcOffset(Instant at) const override { return wall.UtcOffset(at); }

    const Clock& wall;
    Instant now;
  };

  void CloseScene();
  void CastInterludes();

  FrameClock clock;
  Engine engine;
  InterludeVideos& videos;
  Shell shell;
  HomeState home;
  GamesState gamesState;
  VisitState visitState;
  bool isPaused = false;
  bool hasComeUp = false;
};

}  // namespace zib
