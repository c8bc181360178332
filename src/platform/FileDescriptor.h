// An open file or directory that is closed with its owner, and that programs we start do not inherit.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace zib {

class FileDescriptor {
 public:
  // Throws std::system_error.
  explicit FileDescriptor(const std::filesystem::path& path, int flags = O_RDONLY)
      : number(open(path.c_str(), flags | O_CLOEXEC, filePermissions)) {
    if (number < 0) throw std::system_error(errno, std::generic_category(), path.string());
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { close(number); }

  int Number() const { return number; }

 private:
  // What a file made by O_CREAT may allow, before the user's mask.
  static constexpr mode_t filePermissions = 0666;

  int number;
};

}  // namespace zib
