/*
 * Reads, compiles and links a vertex and a fragment shader, and throws a FatalError that names the
 * shader when a step fails.
 */
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/FatalError.h"

namespace zib {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::filesystem::path& file) {
  std::ostringstream text;
  // Inserting a stream buffer fails when it yields no characters, so an empty file ends here like
  // a missing one.
  if (!(text << std::ifstream(file).rdbuf()))
    throw FatalError(fmt::format("{}: cannot be read", file.string()));
  const std::string source = text.str();
  const char* lines = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it: GL keeps a shader while it is attached to a program, so the queries below still
  // work.
  glDeleteShader(shader);

  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  std::array<char, 256> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // Keeps the first line of the log, which the buffer cuts at 255 characters.
  const std::string_view reasons = log.data();
  throw FatalError(fmt::format("{}: {}", file.string(), reasons.substr(0, reasons.find('\n'))));
}

}  // namespace

unsigned LinkProgram(const std::filesystem::path& name) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, name.string() + ".vert");
  AttachShader(program, GL_FRAGMENT_SHADER, name.string() + ".frag");
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw FatalError(fmt::format("{}: the shaders do not link", name.string()));
  return program;
}

}  // namespace zib
