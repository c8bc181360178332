// Where the save lives unless the player names a directory.
#pragma once

#include <filesystem>

namespace zib {

// Throws FatalError when the user has no home directory.
std::filesystem::path DefaultSaveDirectory();

}  // namespace zib
