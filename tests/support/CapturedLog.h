// Collects what is logged while it lives, in place of standard error.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>

namespace zib {

// A pipe, unlike a file, still works while a test forbids writing to disk.
class CapturedLog {
 public:
  CapturedLog() {
    if (pipe2(ends.data(), O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    dup2(ends[1], STDERR_FILENO);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  ~CapturedLog() {
    dup2(original, STDERR_FILENO);
    for (const int file : {original, ends[0], ends[1]}) close(file);
  }

  const std::string& Text() {
    for (char c = 0; read(ends[0], &c, 1) == 1;) text += c;
    return text;
  }

 private:
  int original = dup(STDERR_FILENO);
  std::array<int, 2> ends{};
  std::string text;
};

}  // namespace zib
