/*
 * Moves whole files between disk and strings in binary mode and lists folder trees, with a failed
 * open or write turned into an error that names the file.
 */
#include "bake/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "engine/core/FatalError.h"

namespace zib::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw FatalError(fmt::format("{}: cannot be read", file.string()));
  std::string bytes(fs::file_size(file), '\0');
  stream.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings out a late write error while it can still be checked; the stream's
  // destructor would swallow it.
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
    throw FatalError(fmt::format("{}: cannot be written", file.string()));
  }
}

std::vector<fs::path> ListTree(const fs::path& folder) {
  if (!fs::is_directory(folder)) return {};
  std::vector<fs::path> paths{fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()};
  // Directory iteration has no fixed order; sorting makes it repeatable and puts a folder ahead of
  // its contents.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace zib::bake
