/*
 * Plays one game from standard input: Main turns the options into a PlaytestDef and builds the
 * Playtest, then Serve answers each command until quit or the end of input.
 */
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "engine/core/FatalError.h"
#include "playtest/Commands.h"

namespace zib {
namespace {

constexpr std::string_view usage =
    "Usage: zib-playtest --save DIR [--seed N] [--size 720x1280] [--language French] [--now "
    "2026-03-04T10:00:00]\n"
    "Reads one command a line; docs/playtest.md lists them.\n";

void Serve(Playtest& game) {
  for (std::string line; std::getline(std::cin, line);) {
    std::string command;
    // A line of nothing but spaces gets no answer, so a caller must not wait for one.
    if (!(std::istringstream(line) >> command)) continue;
    // Flushed every time, so that a program at the other end of a pipe can read the answer before
    // it sends its next command.
    std::cout << Answer(game, line) << '\n' << std::flush;
    if (command == "quit") return;
  }
}

int Main(CommandLine line) {
  PlaytestDef def;
  while (line.Next()) {
    if (line.Is("--save")) {
      def.save = line.Text();
    } else if (line.Is("--seed")) {
      def.seed = line.Number();
    } else if (line.Is("--size")) {
      def.size = line.Size();
    } else if (line.Is("--language")) {
      def.language = line.Text();
    } else if (line.Is("--now")) {
      def.now = line.Text();
    } else if (line.Is("--help")) {
      std::cout << usage;
      return EXIT_SUCCESS;
    } else {
      line.Reject();
    }
  }
  if (def.save.empty()) throw FatalError("--save DIR is required");
  // The graphics driver would otherwise keep its compiled shaders in the home folder.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  // Built only after setenv, so the variable is set before the window exists.
  Playtest game(def);
  Serve(game);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zib

int main(int count, char** arguments) { return zib::RunProgram(count, arguments, zib::Main); }
