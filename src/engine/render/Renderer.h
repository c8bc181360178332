// Collects a frame's triangles and draws them in few calls.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace zib {

class Renderer;

struct Paint {
  Color color;
  // Adds light instead of covering.
  bool additive = false;
  // With it, the colour at the foot of what is drawn, which shades up into `color` at its top, in its own
  // space.
  std::optional<Color> bottom;
};

// Where a component is asked to draw.
struct DrawContext {
  Renderer& renderer;
  Affine toWorld;
  float alpha = 1;
  Rect clip;

  bool Sees(const Rect& local) const { return clip.Overlaps(toWorld * local); }
};

struct Corner {
  Vec2 position;
  Vec2 uv;
};

class Renderer {
 public:
  explicit Renderer(const std::filesystem::path& shaders);
  ~Renderer();

  void AddTriangles(const DrawContext& context, const Texture& texture, std::span<const Corner> corners,
                    const Paint& paint);
  // Shows the part `source` of the picture's own space in the rectangle `target`.
  void AddQuad(const DrawContext& context, const Picture& picture, const Rect& source, const Rect& target,
               const Paint& paint);
  void AddPicture(const DrawContext& context, const Picture& picture, const Paint& paint = {}) {
    AddQuad(context, picture, picture.bounds, picture.bounds, paint);
  }
  // Covers the clip with whatever `draw` does itself, when its turn comes; it answers with its draw calls.
  void AddPass(const DrawContext& context, std::function<int()> draw);
  // Draws what was added since the last time.
  void Present(const Display& display);
  int DrawCalls() const { return drawCalls; }

  // Draws the layers into `target` at once, which covers the first; the others show only where that is.
  void Stack(Texture& target, std::span<const Picture* const> layers);

  // One white unit square, for plain fills.
  const Picture& White() const { return white; }
  // The window's pixels as RGBA, top row first.
  static std::vector<std::uint8_t> ReadPixels(glm::ivec2 size);

 private:
  struct Vertex {
    Corner corner;
    std::array<std::uint8_t, 4> color;
  };
  struct Batch {
    const Texture* texture;
    Rect clip;
    std::vector<Vertex> vertices;
    std::vector<Rect> covered;
    std::function<int()> pass;
    // The most texels that a unit of the UI spans, in any of the batch's triangles.
    float density = 0;
  };

  Batch& BatchFor(const Texture& texture, const Rect& clip, const Rect& box);
  void SetView(Vec2 center, Vec2 size, glm::ivec2 pixels) const;

  unsigned program = 0;
  unsigned buffer = 0;
  unsigned vertexArray = 0;
  // Samples the first level alone, which the driver does more cheaply than choosing among mipmaps.
  unsigned firstLevel = 0;
  Texture whiteTexture{{1, 1}};
  Picture white{.texture = &whiteTexture, .bounds = Rect::Around({0, 0}, {1, 1}), .frame = white.bounds};
  std::vector<Batch> batches;
  std::vector<Vertex> scratch;
  int drawCalls = 0;
};

}  // namespace zib
