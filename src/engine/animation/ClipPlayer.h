// Plays one clip of a set on its object, forwards or backwards, as a panel opens and closes.
#pragma once

#include "engine/animation/Poser.h"
#include "engine/core/Signal.h"

namespace zib {

struct PlayDef {
  // Negative plays backwards.
  float speed = 1;
  bool showFirst = false;
  bool hideAtEnd = false;
};

class ClipPlayer : public Component {
 public:
  ClipPlayer(std::string setName, std::string defaultClip)
      : setName(std::move(setName)), defaultClip(std::move(defaultClip)) {}

  // A clip that is already playing goes on from where it is. An inactive object plays nothing.
  void Play(std::string_view name, const PlayDef& def = {});
  void Play(const PlayDef& def = {}) { Play(defaultClip, def); }
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  // Starts the default clip over whenever the object is shown.
  bool playsWhenShown = false;

  Signal<> finished;

 private:
  void OnEnable() override;
  void OnStart() override { OnEnable(); }
  void OnDisable() override;
  void OnLateUpdate() override;

  void Show();
  void Finish();

  std::string setName;
  std::string defaultClip;
  std::shared_ptr<const ClipSet> set;
  const Clip* clip = nullptr;
  Poser poser;
  Pose pose;
  PlayDef playing;
  bool isPlaying = false;
  float time = 0;
};

}  // namespace zib
