// Passes a picture on to where the player keeps or sends pictures.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace zib {

struct SharedPicture {
  glm::ivec2 size{0};
  // Opaque RGBA, top row first.
  std::span<const std::uint8_t> pixels;
  // Without its extension.
  std::string_view fileName;
  std::string_view message;
  std::string_view subject;
};

class Sharing {
 public:
  virtual ~Sharing() = default;

  // Answers the file that it went into, or none when it could not be passed on.
  virtual std::optional<std::filesystem::path> Share(const SharedPicture& picture) = 0;
};

}  // namespace zib
