// Turns a tree of recipes into the WAV files that the game plays.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zib::bake {

// Returns the names of the sounds that had to be baked; throws FatalError for a bad source.
std::vector<std::string> BakeSounds(const std::filesystem::path& recipes,
                                    const std::filesystem::path& output);

}  // namespace zib::bake
