/*
 * Opens an offscreen window and draws one half-transparent texture over all of it three times per
 * frame. The constructor leaves program, texture and blending bound, and Draw relies on finding
 * them so.
 */
#include "bench/Floor.h"

#include <GLES3/gl3.h>

namespace zib {
namespace {

constexpr int layers = 3;

// Vertex ids 0 to 3 become the screen's corners, so the strip needs no vertex buffer.
constexpr const char* vertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D layer;
in vec2 uv;
out vec4 color;
void main() { color = texture(layer, uv); })";

}  // namespace

Floor::Floor(glm::ivec2 size) : window({.size = size, .offscreen = true}) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);

  constexpr std::uint32_t halfClear = 0x80406070;
  const std::vector pixels(static_cast<std::size_t>(size.x) * size.y, halfClear);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter wants mipmaps; without this line the texture would be incomplete and sample
  // as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glEnable(GL_BLEND);
  // Takes the texture's colours as already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Floor::Draw() {
  glClear(GL_COLOR_BUFFER_BIT);
  for (int layer = 0; layer < layers; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  Window::Finish();
}

}  // namespace zib
