// Videos that the player may choose to watch for a reward.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace zib {

struct VideoAudience {
  std::string applicationKey;
  bool isChildDirected;
  int userAge;
};

class Videos {
 public:
  virtual ~Videos() = default;

  virtual void Init(const VideoAudience& audience) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  // Uses up the video that is ready, and later raises exactly one of the two signals.
  virtual void Show() = 0;

  Signal<> finished;
  Signal<> skipped;
};

}  // namespace zib
