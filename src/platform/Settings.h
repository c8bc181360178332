// The build's application keys and outside addresses.
#pragma once

#include <filesystem>
#include <string>

namespace zib {

struct Settings {
  // Throws FatalError when the file is broken.
  static Settings Load(const std::filesystem::path& file);

  std::string childVideoKey;
  std::string generalVideoKey;
  std::string supportAddress;
  struct {
    std::string terms, privacy, social, store, kesh, quib, yarro;
  } links;
};

}  // namespace zib
