#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace zib {
namespace {

namespace fs = std::filesystem;

const fs::path sources = ZIB_SOURCE_DIR "/src";

// A folder may include itself and the folders of a lower rank.
const std::map<std::string, int> ranks = {{"engine", 0},    {"platform", 1}, {"shell", 2},   {"pet", 3},
                                          {"wardrobe", 4},  {"home", 5},     {"rewards", 6}, {"album", 7},
                                          {"minigames", 8}, {"visit", 8},    {"app", 9}};

std::string FolderOf(const fs::path& file) {
  return file.lexically_normal().lexically_relative(sources).begin()->string();
}

bool IsAllowed(const fs::path& file, const std::string& line) {
  static const std::regex include(R"(\s*#\s*include\s*(["<])([^">]+).*)");
  std::smatch match;
  if (line.find("include") == line.npos || !std::regex_match(line, match, include)) return true;

  const std::string name = match[2];
  const std::string from = FolderOf(file);
  const bool isRelative = name.starts_with(".") || fs::exists(file.parent_path() / name);
  const std::string to = FolderOf((isRelative ? file.parent_path() : sources) / name);
  if (!ranks.contains(to)) return match[1] == "<" && !isRelative && to != "tools";
  return to == from || ranks.at(to) < ranks.at(from);
}

TEST(Layers, NoIncludePointsTheWrongWay) {
  for (const fs::path& file : fs::recursive_directory_iterator(sources)) {
    if (file.extension() != ".h" && file.extension() != ".cpp") continue;
    ASSERT_TRUE(ranks.contains(FolderOf(file))) << file << " is in no known folder";
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
      EXPECT_TRUE(IsAllowed(file, line)) << file << ": " << line;
  }
}

TEST(Layers, TheCheckSeesEveryWayOfPointingWrong) {
  for (auto [file, line] : {std::pair{"engine/core/A.h", "#include \"platform/Clock.h\""},
                            {"engine/core/A.h", "# include <pet/Pet.h>  // why"},
                            {"pet/A.h", "#include \"../home/Food.h\""},
                            {"minigames/frame/A.h", "#include \"visit/Visit.h\""},
                            {"visit/A.h", "#include \"minigames/frame/Frame.h\""},
                            {"app/A.h", "#include \"../../tools/bake/Atlas.h\""},
                            {"app/A.h", "#include \"playtest/Playtest.h\""}}) {
    EXPECT_FALSE(IsAllowed(sources / file, line)) << line;
  }
}

}  // namespace
}  // namespace zib
