// The boot scene's loader: asks for the home scene, which nothing waits on.
#pragma once

#include "engine/Engine.h"

namespace zib {

inline constexpr std::string_view homeScene = "_Main";

class LoadAsync : public Component {
  void OnCreate() override { GetEngine().LoadScene(homeScene); }
};

}  // namespace zib
