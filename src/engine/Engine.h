// The services that every component can reach, and the frame that steps the scenes.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/WarmHeap.h"
#include "engine/core/Workers.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAtlas.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Touch.h"

namespace zib {

struct EngineDef {
  std::filesystem::path assets;
  glm::ivec2 pixels{720, 1280};
  std::uint64_t seed = 0;
  bool useSoundDevice = false;
  // Hears of every sound that starts audibly, from the very first.
  std::function<void(std::string_view path)> onSound;
  // Memory touched beforehand for the first scene's textures; see WarmHeap.
  std::size_t warmHeapBytes = 0;
  // Called as soon as assets can be read, to start reading what the first scene wants while the engine's
  // sound and drawing come up.
  std::function<void(Resources&)> readAhead;
};

// Needs a current OpenGL ES 3 context for as long as it lives.
class Engine {
 public:
  using SceneSetUp = std::function<void(Scene&)>;

  static constexpr float longestFrame = 0.1f;

  explicit Engine(const EngineDef& def);
  ~Engine();

  void AddScene(std::string name, SceneSetUp setUp) { sceneList.emplace(std::move(name), std::move(setUp)); }
  bool HasScene(std::string_view name) const { return sceneList.contains(name); }
  // The running scene is swapped at the end of the frame.
  void LoadScene(std::string_view name);
  Scene& CurrentScene() { return *current; }
  // Holds the objects that outlive every scene change.
  Scene& LastingScene() { return lasting; }
  // Covers the game and holds its time for as long as it has an object.
  Scene& Overlay() { return overlay; }
  // The scene that touches reach.
  Scene& TopScene() { return IsCovered() ? overlay : *current; }

  // A frame is these three in order; Draw may be left out.
  void Update(float seconds);
  void Draw();
  void EndFrame();
  // A screen that shows much that is new has its first frame drawn once more at the end of this frame: so
  // that, where frames are drawn, what it needs (its pictures, stacked textures, the driver's shaders) is
  // ready before the frames that follow, and the time that took is not handed to the next one. A new
  // scene is drawn ahead by itself.
  void DrawAhead() { drawsAhead = true; }
  // Draws the frame as it stands into the window, which the next Draw covers again, and keeps a copy of the
  // game's part of it.
  Capture CaptureScreen();

  void Pause(bool paused);
  void Resize(glm::ivec2 pixels);
  void SetFont(std::shared_ptr<const Font> newFont);
  const Font* GetFont() const { return font.get(); }
  // The tile that fills a window's sides where the game does not reach.
  void SetBackdrop(std::string picture) { backdrop = std::move(picture); }

  // For work that divides: as many as there are processors, the asking thread among them, up to eight.
  Workers workers{static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) - 1};

 private:
  WarmHeap warmHeap;
  bool hasDrawn = false;
  bool drawsAhead = false;
  bool holdsTime = false;

 public:
  Display display;
  Resources resources;

 private:
  struct ReadAhead {
    ReadAhead(const EngineDef& def, Resources& resources);
  } readAhead;

 public:
  Localization localization{resources};
  Audio audio;
  Renderer renderer;
  TextAtlas textAtlas;
  Touch touch;
  Random random;
  // For looks alone, so that a new sparkle never changes how a seeded game goes.
  Random effectsRandom;
  int targetFrameRate = 60;

 private:
  bool IsCovered() { return !overlay.Root().Children().empty(); }
  // Whether there is a new scene.
  bool SwapScene();
  void DrawBackdrop();

  std::shared_ptr<const Font> font;
  std::string backdrop;
  std::shared_ptr<const Picture> backdropTile;
  std::map<std::string, SceneSetUp, std::less<>> sceneList;
  std::optional<std::string> nextScene;
  Scene lasting{*this, "Lasting"};
  Scene overlay{*this, "Overlay"};
  std::unique_ptr<Scene> current;
};

}  // namespace zib
