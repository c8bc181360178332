/*
 * Runs the whole bake from the command line: pictures, then sounds, then the desktop icon, each
 * into its own folder of the output. An exception from one is logged, keeps the later ones from
 * running and gives a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "bake/pictures/BakePictures.h"
#include "bake/pictures/DesktopIcon.h"
#include "bake/sounds/BakeSounds.h"
#include "engine/core/Log.h"

int main(int count, char** arguments) {
  if (count < 5) {
    zib::Log("usage: zib-bake <sources> <icon package> <output> <pantry> [<prefix>=<icon package>...]");
    return EXIT_FAILURE;
  }
  const std::filesystem::path sources = arguments[1], output = arguments[3];
  std::vector<zib::bake::IconSource> icons{{.folder = arguments[2]}};
  for (int i = 5; i < count; ++i) {
    const std::string_view named = arguments[i];
    const auto equals = named.find('=');
    if (equals == named.npos) {
      zib::Log("an icon package after the pantry needs a prefix: {}", named);
      return EXIT_FAILURE;
    }
    // Split at the first equals sign, so the folder may contain more of them: x=icons/a=b gives
    // the prefix x and the folder icons/a=b.
    icons.push_back({.folder = named.substr(equals + 1), .prefix = std::string(named.substr(0, equals))});
  }
  try {
    zib::bake::BakePictures(sources / "art", icons, output / "pictures", arguments[4]);
    zib::bake::BakeSounds(sources / "sounds", output / "sounds");
    zib::bake::BakeDesktopIcon(sources / "desktop/zib.svg", output / "desktop");
  } catch (const std::exception& error) {
    zib::Log("{}", error.what());
    return EXIT_FAILURE;
  }
}
