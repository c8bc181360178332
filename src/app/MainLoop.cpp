/*
 * Each pass handles the window's events, then updates, draws, ends and presents a frame, and
 * sleeps until the next is due. While the app is paused, a pass goes straight back to the events.
 */
#include "app/MainLoop.h"

#include <thread>

namespace zib {
namespace {

using Steady = std::chrono::steady_clock;

// False once the window is closed.
bool HandleEvents(App& app, Window& window) {
  Engine& engine = app.GetEngine();
  for (const WindowEvent& event : window.Poll(app.IsPaused())) {
    switch (event.kind) {
      using enum WindowEvent::Kind;
      case Finger: engine.touch.Queue(event.phase, engine.display.FromPixel(event.pixel)); break;
      case Resized: engine.Resize(window.Pixels()); break;
      case Hidden: app.Pause(); break;
      case Shown: app.Resume(); break;
      // Events queued after the closing are dropped.
      case Closed: return false;
    }
  }
  return true;
}

}  // namespace

void RunMainLoop(App& app, Window& window) {
  auto lastFrame = Steady::now();
  auto nextFrame = lastFrame;
  for (bool wasPaused = false; HandleEvents(app, window); wasPaused = app.IsPaused()) {
    if (app.IsPaused()) continue;
    const auto now = Steady::now();
    // Restarts both times after a pause, so that its length is not counted as one long frame.
    if (wasPaused) lastFrame = nextFrame = now;
    app.Update(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    app.Draw();
    app.EndFrame();
    window.Present();

    const auto period = Steady::duration(std::chrono::seconds(1)) / app.GetEngine().targetFrameRate;
    // At 60 frames a second the period is about 16.7 ms. A frame that took 40 ms is followed at
    // once by the next, and the schedule restarts from now instead of rushing to catch up.
    nextFrame = std::max(nextFrame + period, Steady::now());
    std::this_thread::sleep_until(nextFrame);
  }
  app.Pause();
}

}  // namespace zib
