/*
 * Gathers triangles into batches by texture and clip, then uploads them together and draws batch
 * by batch. AddTriangles moves corners into the world, drops what misses the clip and lets
 * BatchFor choose a batch that keeps the painting order; AddPass queues drawing done elsewhere.
 * Present walks the queue and empties it, while Stack draws at once, apart from the queue. Colours
 * are premultiplied, so one blend mode serves covering and additive paint alike. Batches keep bare
 * texture pointers, so a texture must live until Present has drawn it.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Shaders.h"

namespace zib {
namespace {

constexpr Color clearColor = Color::Hex(0x3b2a55);
// Up to twice as many texels as pixels, mipmapping with its lean towards the sharper level takes the first
// level in any case. Well below that, so that the driver's estimate of the footprint cannot round it over.
constexpr float sharpestDensity = 1.5f;

// How many texels a unit spans across the triangle, at most; the norm bounds the footprint in every
// direction.
float Density(std::span<const Corner> triangle, Vec2 texels) {
  const Vec2 side1 = triangle[1].position - triangle[0].position;
  const Vec2 side2 = triangle[2].position - triangle[0].position;
  const float area = side1.x * side2.y - side1.y * side2.x;
  // A triangle without area covers no pixels, and dividing by it would spoil the batch's maximum.
  if (std::abs(area) < 1e-6f) return 0;
  const Vec2 uv1 = (triangle[1].uv - triangle[0].uv) * texels;
  const Vec2 uv2 = (triangle[2].uv - triangle[0].uv) * texels;
  const Vec2 alongX = (uv1 * side2.y - uv2 * side1.y) / area;
  const Vec2 alongY = (uv2 * side1.x - uv1 * side2.x) / area;
  // The triangle (0, 0), (1, 0), (0, 1) with two texels per unit on both axes gives (2, 0) and (0,
  // 2), so 2.83, which is above the true 2.
  return std::hypot(Length(alongX), Length(alongY));
}

// Additive paint keeps its colour but writes alpha 0, so blending leaves what lies below in full.
// Red at alpha 0.5 becomes 128, 0, 0, 128, or 128, 0, 0, 0 when additive.
std::array<std::uint8_t, 4> Premultiply(const Paint& paint, float alpha) {
  const float a = Clamp01(paint.color.a * alpha);
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
  return {byte(paint.color.r * a), byte(paint.color.g * a), byte(paint.color.b * a),
          byte(paint.additive ? 0 : a)};
}

std::array<Corner, 6> QuadCorners(const Picture& picture, const Rect& source, const Rect& target) {
  const Corner low{target.min, picture.UvAt(source.min)};
  const Corner high{target.max, picture.UvAt(source.max)};
  const Corner right{{high.position.x, low.position.y}, {high.uv.x, low.uv.y}};
  const Corner left{{low.position.x, high.position.y}, {low.uv.x, high.uv.y}};
  return {low, right, high, low, high, left};
}

void Scissor(const Display& display, const Rect& clip) {
  const Vec2 low = display.ToPixel(clip.min);
  const Vec2 high = display.ToPixel(clip.max);
  // GL counts rows from the bottom. In a window 100 pixels high, a clip from row 80 up to row 30
  // gives y 20 and height 50. Edges are rounded, not sizes, so clips that share an edge meet
  // without a gap.
  glScissor(RoundToInt(low.x), display.Pixels().y - RoundToInt(low.y), RoundToInt(high.x) - RoundToInt(low.x),
            RoundToInt(low.y) - RoundToInt(high.y));
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& shaders) : program(LinkProgram(shaders / "Sprite")) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  // One attribute takes position and uv together, which needs Corner to stay four floats in that
  // order, at the start of Vertex.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  // GL takes the colour's offset in the vertex as a pointer.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(sizeof(Corner)));  // NOLINT(performance-no-int-to-ptr)

  constexpr std::uint32_t opaqueWhite = 0xffffffff;
  whiteTexture.Write(&opaqueWhite, {0, 0}, {1, 1});

  // While bound, a sampler replaces the texture's own filters; with a minifying filter that names
  // no mipmaps, only level 0 is read.
  glGenSamplers(1, &firstLevel);
  glSamplerParameteri(firstLevel, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(firstLevel, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(firstLevel, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(firstLevel, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Renderer::~Renderer() {
  glDeleteSamplers(1, &firstLevel);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
}

// Triangles go as early as what lies under them allows, so that the like layers of neighbours share batches.
Renderer::Batch& Renderer::BatchFor(const Texture& texture, const Rect& clip, const Rect& box) {
  const auto liesUnder = [&](const Batch& batch) {
    return std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.Overlaps(box); });
  };
  // A pass has no texture, so triangles never join it.
  const auto fits = [&](const Batch& batch) { return batch.texture == &texture && batch.clip == clip; };
  // base() gives the place just after the topmost batch under the box, or the start if there is
  // none. The search begins at that batch itself, because triangles inside a batch keep their
  // order. Batches further on do not touch the box, so joining one changes nothing visible. If
  // none fits, a new batch goes in right here.
  const auto above = std::ranges::find_if(batches.rbegin(), batches.rend(), liesUnder).base();
  const auto joined = std::ranges::find_if(above == batches.begin() ? above : above - 1, batches.end(), fits);
  return joined != batches.end() ? *joined : *batches.emplace(above, &texture, clip);
}

void Renderer::AddTriangles(const DrawContext& context, const Texture& texture,
                            std::span<const Corner> corners, const Paint& paint) {
  if (corners.empty() || paint.color.a <= 0) return;
  const auto color = Premultiply(paint, context.alpha);
  float foot = corners.front().position.y, top = foot;
  if (paint.bottom) {
    for (const Corner& corner : corners) {
      foot = std::min(foot, corner.position.y);
      top = std::max(top, corner.position.y);
    }
  }
  const auto colorAt = [&](float y) {
    // Without any height there is nothing to shade over, and the division below would be by 0.
    if (!paint.bottom || top <= foot) return color;
    return Premultiply({Mix(*paint.bottom, paint.color, (y - foot) / (top - foot)), paint.additive},
                       context.alpha);
  };
  const Vec2 first = context.toWorld * corners.front().position;
  Rect box{first, first};
  scratch.clear();
  for (const Corner& corner : corners) {
    scratch.push_back({{context.toWorld * corner.position, corner.uv}, colorAt(corner.position.y)});
    box = box.Including(scratch.back().corner.position);
  }
  if (!box.Overlaps(context.clip)) return;

  // Parts outside the clip must not count as cover, or they would keep later triangles out of
  // earlier batches.
  box = box.Within(context.clip);
  Batch& batch = BatchFor(texture, context.clip, box);
  if (texture.Levels() > 1) {
    for (std::size_t first = 0; first + 3 <= scratch.size(); first += 3) {
      const std::array triangle{scratch[first].corner, scratch[first + 1].corner, scratch[first + 2].corner};
      batch.density = std::max(batch.density, Density(triangle, texture.Size()));
    }
  }
  batch.vertices.insert(batch.vertices.end(), scratch.begin(), scratch.end());
  batch.covered.push_back(box);
}

void Renderer::AddQuad(const DrawContext& context, const Picture& picture, const Rect& source,
                       const Rect& target, const Paint& paint) {
  AddTriangles(context, *picture.texture, QuadCorners(picture, source, target), paint);
}

void Renderer::AddPass(const DrawContext& context, std::function<int()> draw) {
  // Counting the whole clip as covered keeps later triangles that touch it above the pass.
  batches.push_back({.clip = context.clip, .covered = {context.clip}, .pass = std::move(draw)});
}

void Renderer::SetView(Vec2 center, Vec2 size, glm::ivec2 pixels) const {
  glViewport(0, 0, pixels.x, pixels.y);
  glUseProgram(program);
  // Clip space is 2 wide: in a view 400 wide, a point 200 from the centre comes to 200 * 2 / 400 =
  // 1, the edge.
  glUniform4f(glGetUniformLocation(program, "view"), center.x, center.y, 2 / size.x, 2 / size.y);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Present(const Display& display) {
  scratch.clear();
  for (const Batch& batch : batches)
    scratch.insert(scratch.end(), batch.vertices.begin(), batch.vertices.end());
  SetView({0, 0}, display.Window().Size(), display.Pixels());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(scratch) * GLsizeiptr{sizeof(Vertex)}, scratch.data(),
               GL_STREAM_DRAW);
  // Comes before the scissor test is switched on, which would limit the clear.
  glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  glEnable(GL_SCISSOR_TEST);
  // Walks the upload in batch order. Passes hold no vertices, so they do not shift it.
  GLint first = 0;
  drawCalls = 0;
  for (const Batch& batch : batches) {
    Scissor(display, batch.clip);
    if (batch.pass) {
      glBindSampler(0, 0);
      drawCalls += batch.pass();
      // The pass may have changed the program, the buffers or the blending.
      SetView({0, 0}, display.Window().Size(), display.Pixels());
      continue;
    }
    const auto count = static_cast<GLint>(batch.vertices.size());
    // At 2 pixels per unit the limit is 3 texels per unit: a density of 2.83 samples the first
    // level, 4 uses the mipmaps.
    const bool isSharp = batch.density < sharpestDensity * display.PixelsPerUnit();
    glBindSampler(0, batch.texture->Levels() > 1 && isSharp ? firstLevel : 0);
    glBindTexture(GL_TEXTURE_2D, batch.texture->Id());
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
    ++drawCalls;
  }
  glBindSampler(0, 0);
  glDisable(GL_SCISSOR_TEST);
  batches.clear();
}

void Renderer::Stack(Texture& target, std::span<const Picture* const> layers) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id(), 0);
  // The first layer sets the view, so `layers` must not be empty.
  const Rect& canvas = layers.front()->bounds;
  // Upside down, because a texture's first row is its top.
  SetView(canvas.Center(), canvas.Size() * Vec2{1, -1}, target.Size());
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  for (const Picture* layer : layers) {
    std::vector<Vertex> quad;
    for (const Corner& corner : QuadCorners(*layer, layer->bounds, layer->bounds)) {
      quad.push_back({corner, Premultiply({}, 1)});
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(quad) * GLsizeiptr{sizeof(Vertex)}, quad.data(), GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, layer->texture->Id());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
    // From the second layer on, colour is weighted by the alpha already there, and that alpha
    // stays: an opaque layer over 0.5 gives 1 * 0.5 + 0.5 * 0 = 0.5.
    glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glBindTexture(GL_TEXTURE_2D, target.Id());
  // Drawing filled level 0 alone, so the smaller ones are made anew from it.
  if (target.Levels() > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

std::vector<std::uint8_t> Renderer::ReadPixels(glm::ivec2 size) {
  const std::ptrdiff_t row = std::ptrdiff_t{4} * size.x;
  std::vector<std::uint8_t> pixels(row * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL hands over the bottom row first. Of three rows the outer two swap and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row, pixels.end() - (y + 1) * row);
  }
  return pixels;
}

}  // namespace zib
