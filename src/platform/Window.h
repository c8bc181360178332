// The game's window with its OpenGL ES 3 context, and what the player does to it.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/ui/Touch.h"

struct SDL_Window;

namespace zib {

struct WindowDef {
  // Without one, a portrait window that fits the desktop. One that does not fit is shrunk.
  std::optional<glm::ivec2> size;
  bool fullscreen = false;
  // Draws for real, but needs no display.
  bool offscreen = false;
};

struct WindowEvent {
  enum class Kind { Finger, Resized, Hidden, Shown, Closed };

  Kind kind;
  Touch::Phase phase = Touch::Phase::Move;
  Vec2 pixel{0};
};

// A window larger than the room for it is shrunk until it fits, keeping its shape.
glm::ivec2 FitWithin(glm::ivec2 size, glm::ivec2 room);

class Window {
 public:
  // Throws FatalError when there is no display or no such context.
  explicit Window(const WindowDef& def);
  ~Window() { Close(); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 Pixels() const;
  // With `wait`, sleeps until something happens.
  std::vector<WindowEvent> Poll(bool wait);
  void Present();
  // Returns once the frame is really drawn.
  static void Finish();

  // Where the assets lie: beside the program in a build, and where the install put them otherwise.
  static std::filesystem::path AssetFolder();

 private:
  [[noreturn]] void Fail(std::string_view what);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace zib
