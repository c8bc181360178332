// A scene's time, and the timed calls and routines that wait on it.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/scene/Routine.h"

namespace zib {

class Scheduler {
 public:
  struct CallDef {
    std::string name;
    float delay = 0;
    std::optional<float> period;
    std::function<void()> call;
  };

  void Advance(float seconds, float realSeconds);
  double Now() const { return now; }

  void Schedule(const Owner& owner, CallDef def);
  // Without a name, every call of the owner.
  void Cancel(const Owner& owner, std::optional<std::string_view> name);
  bool IsPending(const Owner& owner, std::string_view name) const;
  void Start(const Owner& owner, Routine routine);

  void RunDue();
  void RunEndOfFrame();

 private:
  struct TimedCall {
    Owner::Watch owner;
    CallDef def;
    double due;
  };
  struct Running {
    Owner::Watch owner;
    Routine routine;
    double due = 0;
    std::uint64_t suspendedIn = 0;
  };

  void RunCalls();
  void Resume(Running& running);
  void ResumeWhere(const std::function<bool(const Running&)>& isDue);

  double now = 0;
  double realNow = 0;
  std::uint64_t frame = 0;
  // Lists, because a running entry may add others.
  std::list<TimedCall> calls;
  std::list<Running> routines;
};

}  // namespace zib
