// Whole files in and out; each operation throws FatalError when it cannot be done.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zib::bake {

std::string ReadFile(const std::filesystem::path& file);
// Makes the folders that lead to the file.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// Everything below a folder, sorted; nothing when there is no such folder.
std::vector<std::filesystem::path> ListTree(const std::filesystem::path& folder);

}  // namespace zib::bake
