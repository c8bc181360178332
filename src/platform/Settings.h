// The build's application keys and outside addresses.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zib {

inline constexpr auto productName = "Zib";

struct Settings {
  // Throws FatalError when the file is broken.
  static Settings Load(const std::filesystem::path& assets);

  std::string childVideoKey;
  std::string generalVideoKey;
  std::string supportAddress;
  struct {
    std::string terms, privacy, social, kesh, quib, yarro;
    // The page for writing a review, if the build is sold in a store.
    std::optional<std::string> store;
  } links;
};

}  // namespace zib
