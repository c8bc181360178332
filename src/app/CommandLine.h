// Reads a program's options one after the other. A bad one is a FatalError that says what is wrong.
#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace zib {

class CommandLine {
 public:
  CommandLine(int count, char** arguments) : rest(arguments + 1, count - 1) {}

  // Moves to the next option; false at the end.
  bool Next();
  bool Is(std::string_view name) const { return option == name; }

  // The value that follows the option.
  std::string Text();
  std::uint64_t Number();
  glm::ivec2 Size();

  [[noreturn]] void Reject(std::string_view reason = "is not an option; try --help") const;

 private:
  std::span<char*> rest;
  std::string_view option;
};

// Runs `program`, and turns what stops it into one line and a failing exit status.
int RunProgram(int count, char** arguments, int (*program)(CommandLine));

}  // namespace zib
