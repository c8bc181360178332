#include <cstdlib>
#include <exception>
#include <filesystem>

#include "bake/pictures/BakePictures.h"
#include "bake/sounds/BakeSounds.h"
#include "engine/core/Log.h"

int main(int count, char** arguments) {
  if (count != 5) {
    zib::Log("usage: zib-bake <sources> <icon package> <output> <pantry>");
    return EXIT_FAILURE;
  }
  const std::filesystem::path sources = arguments[1], icons = arguments[2], output = arguments[3];
  try {
    zib::bake::BakePictures(sources / "art", icons, output / "pictures", arguments[4]);
    zib::bake::BakeSounds(sources / "sounds", output / "sounds");
  } catch (const std::exception& error) {
    zib::Log("{}", error.what());
    return EXIT_FAILURE;
  }
}
