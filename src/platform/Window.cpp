/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into WindowEvents.
 * The constructor sets hints, starts the video subsystem, chooses a size, then makes the window
 * and its context; a failure on the way goes through Fail, which cleans up and throws. After that,
 * each frame calls Poll and Present. SDL measures windows and the mouse in points, while Pixels
 * and the finger positions are in pixels, so Poll converts between the two.
 */
#include "platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FatalError.h"

namespace zib {
namespace {

constexpr glm::ivec2 smallest{180, 320};
constexpr glm::ivec2 preferred{720, 1280};
constexpr float shareOfDesktop = 0.9f;

// A screen without a window manager leaves a full-screen window at the size it was made with.
glm::ivec2 ScreenSize() {
  SDL_Rect screen;
  return SDL_GetDisplayBounds(0, &screen) == 0 ? glm::ivec2{screen.w, screen.h} : preferred;
}

// What a window manager leaves free of panels.
std::optional<glm::ivec2> DesktopSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
  return glm::ivec2{desktop.w, desktop.h};
}

// Works in whole steps of 9 by 16, so that the shape is exact. A desktop 1000 high gives 900, thus
// 56 steps and a window of 504 by 896; from about 1423 upwards it stays at 720 by 1280.
glm::ivec2 FittingSize() {
  const auto desktop = DesktopSize();
  if (!desktop) return preferred;
  const int steps =
      std::min(static_cast<int>(static_cast<float>(desktop->y) * shareOfDesktop), preferred.y) / 16;
  return glm::ivec2{9, 16} * steps;
}

// Off screen, there is nothing to fit.
glm::ivec2 SizeFor(const WindowDef& def) {
  if (def.fullscreen) return ScreenSize();
  if (!def.size) return FittingSize();
  const auto desktop = DesktopSize();
  return def.offscreen || !desktop ? *def.size : FitWithin(*def.size, *desktop);
}

std::optional<WindowEvent::Kind> KindOf(const SDL_Event& event) {
  using enum WindowEvent::Kind;
  if (event.type == SDL_QUIT) return Closed;
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return Hidden;
  if (event.type == SDL_APP_DIDENTERFOREGROUND) return Shown;
  // The window part of the event holds meaning only for this type, so the test must come before
  // the switch.
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    // Unlike SDL_WINDOWEVENT_RESIZED, this one also comes when the program itself changes the
    // size.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Resized;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Hidden;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Shown;
    default: return std::nullopt;
  }
}

// SDL reports the first finger on a touch screen as the mouse, and only that one plays.
std::optional<WindowEvent> FingerOf(const SDL_Event& event, Vec2 pixelsPerPoint) {
  // On a display with two pixels to a point, a press at (100, 50) becomes (200, 100).
  const auto finger = [&](Touch::Phase phase, int x, int y) {
    return WindowEvent{WindowEvent::Kind::Finger, phase, Vec2(x, y) * pixelsPerPoint};
  };
  // Motion passes whether or not a button is held, so a Move can arrive without a Down before it.
  if (event.type == SDL_MOUSEMOTION) return finger(Touch::Phase::Move, event.motion.x, event.motion.y);
  const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
  if ((!isDown && event.type != SDL_MOUSEBUTTONUP) || event.button.button != SDL_BUTTON_LEFT)
    return std::nullopt;
  return finger(isDown ? Touch::Phase::Down : Touch::Phase::Up, event.button.x, event.button.y);
}

}  // namespace

glm::ivec2 FitWithin(glm::ivec2 size, glm::ivec2 room) {
  // The tighter side decides, and the 1.0 keeps a small window from growing. For 720 by 1280 in a
  // room of 1000 by 640 the shares are 1.39 and 0.5, which gives 360 by 640.
  const glm::dvec2 share = glm::dvec2(room) / glm::dvec2(size);
  const double scale = std::min({share.x, share.y, 1.0});
  const auto fitted = [scale](int length) {
    // A very long, thin size could otherwise round to a side of zero.
    return std::max(1, static_cast<int>(std::lround(length * scale)));
  };
  return {fitted(size.x), fitted(size.y)};
}

Window::Window(const WindowDef& def) {
  // The driver is chosen when the subsystem starts, so this must come before it. The override
  // priority also beats an SDL_VIDEODRIVER in the environment.
  if (def.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // With SDL's handlers off, Ctrl+C ends an offscreen run at once; with them on, it arrives as
  // SDL_QUIT and so as Closed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, def.offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");
  // Left to itself, SDL falls back on a window that nobody can see.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Fail appends SDL's current error, and no SDL call has failed here to set one.
    SDL_SetError("neither X11 nor Wayland answers");
    Fail("cannot reach a display");
  }

  // These must be set before the window is made, since its pixel format is chosen by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  const glm::ivec2 size = SizeFor(def);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (def.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window = SDL_CreateWindow("Zib", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("cannot open an OpenGL ES 3 window");
  // SDL enlarges a window that is below its minimum, which would change a small size asked for
  // offscreen.
  if (!def.offscreen) SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
}

void Window::Fail(std::string_view what) {
  // The text is taken before Close, whose SDL calls could replace the error. Close is called by
  // hand because a constructor that throws never reaches the destructor.
  const std::string line = fmt::format("{}: {}", what, SDL_GetError());
  Close();
  throw FatalError(line);
}

void Window::Close() {
  // The context goes before the window it was made for. Either may still be null when Fail comes
  // here early.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Pixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

std::vector<WindowEvent> Window::Poll(bool wait) {
  // Given no place to put it, SDL leaves the event in the queue, where the loop below finds it.
  if (wait) SDL_WaitEvent(nullptr);
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (const auto kind = KindOf(event)) events.push_back({*kind});
    if (const auto finger = FingerOf(event, Vec2(Pixels()) / Vec2(points))) events.push_back(*finger);
  }
  return events;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::Finish() { glFinish(); }

std::filesystem::path Window::AssetFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  // Without a known program folder, the working directory stands in.
  const std::filesystem::path program = folder ? folder.get() : ".";
  if (std::filesystem::is_directory(program / "assets")) return program / "assets";
  return (program / ZIB_ASSETS_FROM_PROGRAM).lexically_normal();
}

}  // namespace zib
