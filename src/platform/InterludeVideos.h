// The offline form of rewarded videos: short animated films of our own, shown over the game in turn.
#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "platform/Videos.h"
#include "platform/screens/InterludeScreen.h"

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
  // Who stars in the films; they also play without.
  Casting casting;
  // What `casting` answers to, for reading the films.
  std::function<bool(std::string_view)> isCue = [](std::string_view) { return true; };

 private:
  const Film& NextFilm();
  void Finish(const Signal<>& outcome);

  std::optional<VideoAudience> audience;
  bool isLoaded = false;
  Handle<Object> playing;
  std::vector<Film> films;
  std::size_t nextFilm = 0;
};

}  // namespace zib
