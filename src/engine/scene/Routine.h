// A coroutine that a component runs across frames: `co_await Seconds{2}`, or another Routine.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace zib {

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float length;
};
// Passes even while the time scale is 0.
struct RealSeconds {
  float length;
};

class [[nodiscard]] Routine {
 public:
  enum class Wait { Time, RealTime, EndOfFrame };

  // What the awaiting routines of one chain share; the innermost is the one to resume.
  struct Progress {
    // Null until the first wait, and then Resume starts the routine's own frame instead.
    std::coroutine_handle<> innermost;
    Wait wait = Wait::Time;
    float seconds = 0;
  };

  struct promise_type {
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    // An outermost routine has no caller, so its end hands over to a no-op and control goes back
    // to whoever called Resume.
    std::coroutine_handle<> caller = std::noop_coroutine();

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> caller;
      std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    // Nothing runs before Resume or a `co_await`, so the caller's progress can be swapped in
    // before the body records a wait.
    std::suspend_always initial_suspend() { return {}; }
    // Suspending here keeps the finished frame alive, so that IsDone can still ask it; the
    // destructor frees it.
    ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    // A real wait of no length passes even while the time scale is 0. It lasts until the next
    // frame only because the scheduler's RunDue skips what was suspended in the current one.
    auto await_transform(NextFrame) { return Suspend(Wait::RealTime, 0); }
    auto await_transform(EndOfFrame) { return Suspend(Wait::EndOfFrame, 0); }
    auto await_transform(Seconds seconds) { return Suspend(Wait::Time, seconds.length); }
    auto await_transform(RealSeconds seconds) { return Suspend(Wait::RealTime, seconds.length); }
    Routine&& await_transform(Routine&& inner) { return std::move(inner); }

    std::suspend_always Suspend(Wait wait, float seconds) {
      *progress = {Frame::from_promise(*this), wait, seconds};
      return {};
    }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Runs up to the next wait.
  void Resume() const { (Waiting().innermost ? Waiting().innermost : frame).resume(); }
  bool IsDone() const { return frame.done(); }
  const Progress& Waiting() const { return *frame.promise().progress; }

  bool await_ready() const { return false; }
  // The inner routine takes over the chain's progress, so that its waits show in the outermost
  // one, and runs at once. When it ends, ReturnToCaller carries on with `caller`.
  Frame await_suspend(Frame caller) const {
    frame.promise().progress = caller.promise().progress;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {}

 private:
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

}  // namespace zib
