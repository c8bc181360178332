#include "app/HomeScene.h"

#include "home/RoomSets.h"
#include "shell/Controller.h"

namespace zib {

void BuildHomeScene(Scene& scene, Shell& shell) {
  Hub& hub = BuildHub(scene, shell);
  scene.Root().Add<RoomSets>(hub, scene.GetEngine().resources.Read("data/rooms"));

  // A player who has not said otherwise is treated as a child.
  constexpr int notAChild = 2;
  shell.controller->Init(shell.prefs.Int("IsCoppa") != notAChild);
}

}  // namespace zib
