// Turns a pair of files of assets/shaders into a program.
#pragma once

#include <filesystem>

namespace zib {

// From `name`.vert and `name`.frag. The caller deletes it.
unsigned LinkProgram(const std::filesystem::path& name);

}  // namespace zib
