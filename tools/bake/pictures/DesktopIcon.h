// The game's icon for the desktop: one drawing, written as PNG files at the sizes that desktops look for.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zib::bake {

// The square sizes of the theme's folders, as in `hicolor/48x48/apps`.
inline constexpr int desktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Writes `<output>/hicolor/<size>x<size>/apps/<name>.png` for each size, named after the drawing; returns
// the files that had to be drawn, and throws FatalError for a bad drawing.
std::vector<std::string> BakeDesktopIcon(const std::filesystem::path& drawing,
                                         const std::filesystem::path& output);

}  // namespace zib::bake
