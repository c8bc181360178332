// Finds and starts the desktop's helper programs.
#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace zib {

bool IsOnPath(std::string_view program);

// The first argument names the program; no shell sees any of them. Does not wait, and logs a failure.
void StartProgram(std::vector<std::string> arguments);

// Runs programs in the same way, but each after the one before has ended. Its own end waits for them all.
class ProgramQueue {
 public:
  void Add(std::vector<std::string> arguments);

 private:
  std::future<void> last;
};

}  // namespace zib
