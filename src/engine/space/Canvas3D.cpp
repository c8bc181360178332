#include "engine/space/Canvas3D.h"

#include <GLES3/gl3.h>

#include <array>
#include <utility>

#include "engine/render/Shaders.h"

namespace zib {
namespace {

// On a software renderer this costs less than multisampling, or than a pass that blurs the edges. At 1.5 the
// edges looked no smoother, for 44 % more pixels to fill.
constexpr float enlargement = 1.25f;

// What takes the first value of a span to 0 and the second to 1: a factor, and what to add.
Vec2 Ramp(Vec2 span) { return Vec2{1, -span.x} / (span.y - span.x); }

void SetUniform(GLuint program, const char* name, glm::vec4 value) {
  glUniform4fv(glGetUniformLocation(program, name), 1, &value.x);
}

void SetProjection(GLuint program, const Mat4& projection) {
  glUniformMatrix4fv(glGetUniformLocation(program, "projection"), 1, GL_FALSE, &projection[0].x);
}

glm::ivec2 PixelsOf(const Display& display) { return display.View().Size() * display.PixelsPerUnit() + 0.5f; }

}  // namespace

Canvas3D::Canvas3D(const std::filesystem::path& shaders)
    : program(LinkProgram(shaders / "Model")), shrinker(LinkProgram(shaders / "Sprite")) {
  glGenFramebuffers(1, &framebuffer);
  glGenTextures(1, &color);
  glGenRenderbuffers(1, &depth);
  // The whole view, as the sprites' program takes it: where on the screen and where in the picture.
  constexpr std::array<float, 24> cover{-1, -1, 0, 0, 1, -1, 1, 0, 1,  1, 1, 1,
                                        -1, -1, 0, 0, 1, 1,  1, 1, -1, 1, 0, 1};
  glGenVertexArrays(1, &coverArray);
  glGenBuffers(1, &coverBuffer);
  glBindVertexArray(coverArray);
  glBindBuffer(GL_ARRAY_BUFFER, coverBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof cover, cover.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  // Untinted.
  glVertexAttrib4f(1, 1, 1, 1, 1);
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &buffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  // GL takes the colour's offset in the vertex as a pointer.
  glVertexAttribPointer(
      1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
      reinterpret_cast<void*>(offsetof(Vertex, color)));  // NOLINT(performance-no-int-to-ptr)
}

Canvas3D::~Canvas3D() {
  glDeleteBuffers(1, &coverBuffer);
  glDeleteVertexArrays(1, &coverArray);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &color);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteProgram(shrinker);
  glDeleteProgram(program);
}

int Canvas3D::Draw(const Triangles& triangles, const View& view, const Atmosphere& air,
                   const Display& display) {
  drawCalls = 0;
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  BindTarget(Vec2{PixelsOf(display)} * enlargement);
  // Below its ramp the sky is all its low colour, which a clear paints for almost nothing.
  glClearColor(air.skyLow.r, air.skyLow.g, air.skyLow.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);

  SetAtmosphere(view, air, display.View());
  // Apart, so that the renderer's slow way with triangles it must cut is spent on those alone.
  DrawList(triangles.cut);
  DrawList(triangles.solid);
  DrawSky(air, display.View());
  SetAtmosphere(view, air, display.View());
  glEnable(GL_BLEND);
  DrawList(triangles.fading);
  glDepthMask(GL_FALSE);
  DrawList(triangles.clear);
  glDepthMask(GL_TRUE);

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  Shrink(display);
  return drawCalls;
}

void Canvas3D::BindTarget(glm::ivec2 newSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, newSize.x, newSize.y);
  if (std::exchange(size, newSize) == newSize) return;
  // A texture's storage cannot change its size, so a new one takes the old one's name.
  glDeleteTextures(1, &color);
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void Canvas3D::SetAtmosphere(const View& view, const Atmosphere& air, const Rect& screen) const {
  const auto rows = static_cast<float>(size.y);
  const Vec2 fog = Ramp(air.fog);
  const Vec2 mist = Ramp(air.mist - view.eye.y);
  SetProjection(program, view.projection);
  SetUniform(program, "fog", {view.forward * fog.x, fog.y});
  SetUniform(program, "mist", {axis::up * mist.x, mist.y});
  SetUniform(program, "skyRamp", {Ramp((air.skySpan - screen.min.y) / screen.Size().y * rows), 0, 0});
  SetUniform(program, "skyLow", {air.skyLow.r, air.skyLow.g, air.skyLow.b, 1});
  SetUniform(program, "skyHigh", {air.skyHigh.r, air.skyHigh.g, air.skyHigh.b, 1});
}

// The rest of the sky is a triangle over the view from where its ramp begins, behind everything and lost
// in the fog.
void Canvas3D::DrawSky(const Atmosphere& air, const Rect& screen) {
  constexpr float back = 0.99999f;
  constexpr glm::vec<4, std::uint8_t> white{255};
  const float low = std::clamp((air.skySpan.x - screen.min.y) / screen.Size().y * 2 - 1, -1.f, 1.f);
  SetProjection(program, Mat4{1});
  SetUniform(program, "fog", {0, 0, 0, 1});
  DrawList({{{-1, low, back}, 1, white}, {{3, low, back}, 1, white}, {{-1, 2 - low, back}, 1, white}});
}

void Canvas3D::DrawList(const std::vector<Vertex>& list) {
  if (list.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list) * GLsizeiptr{sizeof(Vertex)}, list.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.size()));
  ++drawCalls;
}

void Canvas3D::Shrink(const Display& display) {
  const glm::ivec2 low = (display.Pixels() - PixelsOf(display)) / 2;
  const glm::ivec2 high = low + PixelsOf(display);
  const glm::ivec2 extent = high - low;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(low.x, low.y, extent.x, extent.y);
  // Drawn with the sprites' shaders, which the driver has compiled before: a scaled copy would have it
  // build shaders of its own on the first frame.
  glUseProgram(shrinker);
  glUniform4f(glGetUniformLocation(shrinker, "view"), 0, 0, 1, 1);
  glBindVertexArray(coverArray);
  glBindTexture(GL_TEXTURE_2D, color);
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glEnable(GL_BLEND);
  ++drawCalls;
}

}  // namespace zib
