/*
 * Keeps scaled and real time, and runs the calls and routines that have come due. Cancelling or
 * finishing an entry only clears its owner; the entry itself is erased at the end of a run, so
 * pointers gathered for that run stay valid. Advance must come before RunDue in a frame, as the
 * frame number tells which routines have already waited.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <vector>

namespace zib {
namespace {

// Forty frames of 0.025 s must count as a second, whichever way the sum rounds.
constexpr double tolerance = 1e-5;

}  // namespace

void Scheduler::Advance(float seconds, float realSeconds) {
  now += seconds;
  realNow += realSeconds;
  ++frame;
}

void Scheduler::Schedule(const Owner& owner, CallDef def) {
  const double due = now + def.delay;
  calls.push_back({owner, std::move(def), due});
}

void Scheduler::Cancel(const Owner& owner, std::optional<std::string_view> name) {
  for (TimedCall& call : calls) {
    if (call.owner.Is(owner) && (!name || call.def.name == *name)) call.owner = {};
  }
}

bool Scheduler::IsPending(const Owner& owner, std::string_view name) const {
  return std::ranges::any_of(calls,
                             [&](const TimedCall& c) { return c.owner.Is(owner) && c.def.name == name; });
}

// Runs the routine up to its first wait at once, within the caller's own step.
void Scheduler::Start(const Owner& owner, Routine routine) {
  routines.push_back({owner, std::move(routine)});
  Resume(routines.back());
}

void Scheduler::RunDue() {
  RunCalls();
  ResumeWhere([this](const Running& running) {
    const Routine::Wait wait = running.routine.Waiting().wait;
    // Without the frame check, a NextFrame begun earlier in this frame would be due already, its
    // length being 0.
    if (wait == Routine::Wait::EndOfFrame || running.suspendedIn == frame) return false;
    return running.due <= (wait == Routine::Wait::Time ? now : realNow) + tolerance;
  });
}

void Scheduler::RunEndOfFrame() {
  ResumeWhere([](const Running& r) { return r.routine.Waiting().wait == Routine::Wait::EndOfFrame; });
}

void Scheduler::RunCalls() {
  // Gathered first, so that a call scheduled by another waits for the next run, even with no
  // delay.
  std::vector<TimedCall*> due;
  for (TimedCall& call : calls) {
    if (call.due <= now + tolerance) due.push_back(&call);
  }
  std::ranges::stable_sort(due, {}, &TimedCall::due);
  for (TimedCall* call : due) {
    // An earlier call of this run may have cancelled this one.
    if (!call->owner) continue;
    if (const auto period = call->def.period) {
      // Keeps to its rhythm unless a whole period was missed. With a period of 0.5 and due at 1, a
      // run at 1.2 sets 1.5, while a run at 2 sets 2.5 and does not catch up.
      call->due = call->due + *period > now ? call->due + *period : now + *period;
    } else {
      // Given up before it runs, so that IsPending no longer counts it from inside the call.
      call->owner = {};
    }
    call->def.call();
  }
  std::erase_if(calls, [](const TimedCall& call) { return !call.owner; });
}

void Scheduler::Resume(Running& running) {
  running.routine.Resume();
  if (running.routine.IsDone()) {
    running.owner = {};
    return;
  }
  const Routine::Progress& waiting = running.routine.Waiting();
  running.due = (waiting.wait == Routine::Wait::Time ? now : realNow) + waiting.seconds;
  running.suspendedIn = frame;
}

void Scheduler::ResumeWhere(const std::function<bool(const Running&)>& isDue) {
  std::vector<Running*> due;
  for (Running& running : routines) {
    if (running.owner && isDue(running)) due.push_back(&running);
  }
  for (Running* running : due) {
    if (running->owner) Resume(*running);
  }
  std::erase_if(routines, [](const Running& running) { return !running.owner; });
}

}  // namespace zib
