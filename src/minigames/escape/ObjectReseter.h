// Returns to its pool whatever the runner has left far behind, and asks for a new step for each of the
// path's.
#pragma once

#include "minigames/escape/EscapeManager.h"

namespace zib {

// Its object trails the runner out of sight, and takes all that falls behind it.
class ObjectReseter : public Component {
 public:
  explicit ObjectReseter(EscapeManager& manager) : manager(manager) {}

 private:
  void OnUpdate() override;

  EscapeManager& manager;
};

}  // namespace zib
