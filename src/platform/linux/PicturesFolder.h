// Shares a picture by saving it as a PNG in a folder, next to whatever is there already.
#pragma once

#include "platform/Sharing.h"

namespace zib {

class PicturesFolder final : public Sharing {
 public:
  explicit PicturesFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

  // The user's pictures folder, as the desktop's user directories name it.
  static std::filesystem::path UserFolder();

  // The file is named after the picture, with a number added when that name is taken; none is overwritten.
  std::optional<std::filesystem::path> Share(const SharedPicture& picture) override;

 private:
  std::filesystem::path folder;
};

}  // namespace zib
