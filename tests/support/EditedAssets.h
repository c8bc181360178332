// The game's assets with some data files added or replaced.
#pragma once

#include <map>

#include "platform/Window.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace zib {

class EditedAssets : public TempDir {
 public:
  // Contents by path, such as "data/rooms.json".
  using Files = std::map<std::filesystem::path, std::string>;

  explicit EditedAssets(const Files& files) {
    const std::filesystem::path real = Window::AssetFolder();
    for (const auto& [file, contents] : files) {
      const std::filesystem::path folder = *file.begin();
      if (!exists(Path() / folder))
        copy(real / folder, Path() / folder, std::filesystem::copy_options::recursive);
      Overwrite(Path() / file, contents);
    }
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
      const std::filesystem::path& folder = entry.path();
      if (!exists(Path() / folder.filename())) create_directory_symlink(folder, Path() / folder.filename());
    }
  }
};

}  // namespace zib
