// The pet's four needs: moves them once a second, catches up the time away, and saves them.
#pragma once

#include "pet/NeedGauge.h"
#include "pet/Pet.h"

namespace zib {

// The seconds in which a need falls or rises by a whole unit.
struct NeedSpeeds {
  explicit NeedSpeeds(const Data& data);

  float foodSpeed, joySpeed, energySpeed;
  float joyUpSpeed, energyUpSpeed;
  // Joy rises by itself instead of falling.
  bool joyUp;
};

struct NeedGauges {
  NeedGauge food, joy, energy, life;
};

struct NeedChange {
  float add = 0;
  float substract = 0;
};

class BarManager : public Component {
 public:
  // What a clean body, each clean row of teeth and teeth without tartar give to hygiene.
  static constexpr float bodyShare = 1.f / 3;
  static constexpr float rowShare = 1.f / 6;
  static constexpr float tartarShare = 1.f / 3;

  BarManager(Pet& pet, const NeedSpeeds& speeds, NeedGauges gauges)
      : pet(pet), needs(pet.state.needs), prefs(pet.shell.prefs), speeds(speeds), gauges(std::move(gauges)) {}

  // One second of a need. With a change, the need's own movement runs before and after it.
  // No control runs all four at once: a second more of every need would be a second that never passed.
  void BarFood(NeedChange change = {});
  void BarJoy(NeedChange change = {});
  void BarEnergy(NeedChange change = {});
  void BarLife(NeedChange change = {});

  void Init();
  void Quit();

  // The light switch: puts the pet to bed, or wakes it.
  void Sleep();
  void AwakeIfSleep();
  // The pet leaves for a mini-game or a visit.
  void Play();
  void TooTiredToPLay();

  void CuddleJoy();
  void StopCuddleJoy() { Cancel("AddJoy"); }
  bool IsCuddled() const { return IsPending("AddJoy"); }

  // The covers of whatever a tired pet will not do; the screens that have one add it.
  std::vector<Handle<Object>> tiredOverlays;

 private:
  struct Bar {
    const char* modifiedCall;
    float& value;
    float most;
    float perSecond;
    NeedGauge& gauge;
  };

  void OnUpdate() override;
  void OnPause(bool paused) override { paused ? Quit() : Init(); }

  void Tick(const Bar& bar, NeedChange change, const std::function<void()>& beforeMoving = {});
  void Load();
  void CatchUp(float seconds);
  void SaveBar();
  void AddJoy();
  void WakeUp();
  void SetSleeping(bool on);
  void SetPlaying(bool on);

  Pet& pet;
  Needs& needs;
  Preferences& prefs;
  NeedSpeeds speeds;
  NeedGauges gauges;
};

}  // namespace zib
