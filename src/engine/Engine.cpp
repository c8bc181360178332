#include "engine/Engine.h"

namespace zib {
namespace {

// Pictures are baked at 1.5 pixels a unit, so half of that is sharp up to about here.
constexpr float halfDetailLimit = 0.8f;

}  // namespace

Engine::Engine(const EngineDef& def)
    : warmHeap(workers, def.warmHeapBytes),
      display(def.pixels),
      resources(def.assets, &workers),
      readAhead(def, resources),
      audio(resources, def.useSoundDevice),
      renderer(def.assets / "shaders"),
      random(def.seed),
      effectsRandom(~def.seed),
      current(std::make_unique<Scene>(*this, "")) {
  Resize(def.pixels);
  if (def.onSound) audio.played.Connect(def.onSound);
  for (Scene* scene : {&lasting, &overlay, current.get()}) scene->Begin();
}

Engine::~Engine() = default;

Engine::ReadAhead::ReadAhead(const EngineDef& def, Resources& resources) {
  if (def.readAhead) def.readAhead(resources);
}

void Engine::LoadScene(std::string_view name) {
  if (HasScene(name)) {
    nextScene = name;
  } else {
    resources.ReportMissing(name);
  }
}

bool Engine::SwapScene() {
  if (!nextScene) return false;
  warmHeap.Release();
  while (nextScene) {
    const std::string name = *nextScene;
    nextScene.reset();
    current->Root().Destroy();
    current = std::make_unique<Scene>(*this, name);
    sceneList.at(name)(*current);
    current->Begin();
    resources.UnloadUnused();
  }
  return true;
}

void Engine::Update(float seconds) {
  seconds = std::clamp(seconds, 0.f, longestFrame);
  if (std::exchange(holdsTime, false)) seconds = std::min(seconds, 1.f / static_cast<float>(targetFrameRate));
  audio.Update(seconds);
  const auto running = IsCovered() ? std::vector{&overlay} : std::vector{&lasting, current.get()};
  // Before the input, so that a wait which a touch begins counts from this frame.
  for (Scene* scene : running) scene->Advance(seconds);
  touch.Deliver(TopScene().Root());
  for (Scene* scene : running) scene->Update();
  // The overlay may have come or gone, and what is drawn must have started.
  TopScene().StartNewcomers();
}

void Engine::Draw() {
  hasDrawn = true;
  resources.Settle();
  textAtlas.Tidy();
  DrawBackdrop();
  TopScene().Draw(renderer, display.View());
  renderer.Present(display);
}

// Only the game's part of the window, without the backdrop at its sides.
Capture Engine::CaptureScreen() {
  Draw();
  const glm::ivec2 pixels = display.Pixels();
  const std::vector<std::uint8_t> window = Renderer::ReadPixels(pixels);
  const Rect view = display.View();
  const Vec2 topLeft = display.ToPixel({view.min.x, view.max.y});
  const Vec2 bottomRight = display.ToPixel({view.max.x, view.min.y});
  const int left = std::clamp(RoundToInt(topLeft.x), 0, pixels.x);
  const int top = std::clamp(RoundToInt(topLeft.y), 0, pixels.y);
  const glm::ivec2 size{std::clamp(RoundToInt(bottomRight.x), left, pixels.x) - left,
                        std::clamp(RoundToInt(bottomRight.y), top, pixels.y) - top};
  std::vector<std::uint8_t> kept;
  kept.reserve(std::size_t{4} * size.x * size.y);
  for (int y = top; y < top + size.y; ++y) {
    const auto start = window.begin() + std::ptrdiff_t{4} * (std::ptrdiff_t{y} * pixels.x + left);
    kept.insert(kept.end(), start, start + std::ptrdiff_t{4} * size.x);
  }
  return MakeCapture(size, std::move(kept), view);
}

void Engine::DrawBackdrop() {
  const Rect window = display.Window();
  const Rect view = display.View();
  const bool isWide = window.max.x - view.max.x > window.max.y - view.max.y;
  if (backdrop.empty() || Length(window.max - view.max) * display.PixelsPerUnit() < 1) return;
  if (!backdropTile) {
    backdropTile = resources.LoadPicture(backdrop);
    // Asked for after the frame's pictures were handed over, so its own must follow before it is drawn.
    resources.Settle();
  }
  if (!backdropTile) return;

  const Rect side{isWide ? Vec2{view.max.x, window.min.y} : Vec2{window.min.x, view.max.y}, window.max};
  const Vec2 tile = backdropTile->frame.Size();
  for (const Rect& margin : {side, Rect{-side.max, -side.min}}) {
    for (float y = margin.min.y; y < margin.max.y; y += tile.y) {
      for (float x = margin.min.x; x < margin.max.x; x += tile.x) {
        const Affine place{.origin = Vec2{x, y} - backdropTile->frame.min};
        renderer.AddPicture({.renderer = renderer, .toWorld = place, .clip = margin}, *backdropTile);
      }
    }
  }
}

void Engine::EndFrame() {
  for (Scene* scene : {&lasting, &overlay, current.get()}) scene->EndFrame();
  // The first frame's text is drawn by now.
  if (hasDrawn) warmHeap.Cool();
  drawsAhead |= SwapScene();
  resources.EndFrame();
  // A test that never looks at the screen gains nothing by it.
  if (std::exchange(drawsAhead, false) && hasDrawn) {
    Draw();
    holdsTime = true;
  }
}

void Engine::Pause(bool paused) {
  if (paused) touch.Cancel();
  SwapScene();
  audio.SetSuspended(paused);
  for (Scene* scene : {current.get(), &lasting, &overlay}) scene->Pause(paused);
}

void Engine::Resize(glm::ivec2 pixels) {
  display = Display(pixels);
  resources.SetDetail(display.PixelsPerUnit() <= halfDetailLimit ? Atlas::Detail::Half : Atlas::Detail::Full);
}

void Engine::SetFont(std::shared_ptr<const Font> newFont) {
  font = std::move(newFont);
  textAtlas.Clear();
}

}  // namespace zib
