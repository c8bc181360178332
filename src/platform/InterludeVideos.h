// The offline form of rewarded videos: a short animated interlude of our own, shown over the game.
#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "platform/Videos.h"

namespace zib {

class InterludeVideos : public Component, public Videos {
 public:
  void Init(const VideoAudience& newAudience) override { audience = newAudience; }
  bool IsInitialized() const override { return audience.has_value(); }
  void Load() override;
  bool IsReady() const override { return isLoaded && isAvailable; }
  void Show() override;

  const std::optional<VideoAudience>& Audience() const { return audience; }

  // Off, it behaves like a service that has nothing to offer.
  bool isAvailable = true;

 private:
  void Finish(const Signal<>& outcome);

  std::optional<VideoAudience> audience;
  bool isLoaded = false;
  Handle<Object> playing;
};

}  // namespace zib
