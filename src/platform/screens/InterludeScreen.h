// A parade across a meadow, with a countdown and a way to skip it.
#pragma once

#include "engine/ui/Kit.h"

namespace zib {

struct InterludeScreen {
  Handle<Object> root;
  Handle<Image> ring;
  Handle<Label> seconds;
};

InterludeScreen BuildInterludeScreen(Object& parent, std::function<void()> onSkip);

}  // namespace zib
