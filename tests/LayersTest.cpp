/*
 * Reads the includes of the game's and the tools' sources and fails on one that points to a folder
 * its own may not see. `FolderOf` turns a path into a folder, and `IsAllowed` compares two folders
 * by `ranks` and `toolsSee`. The second test feeds `IsAllowed` made-up lines, so that a check that
 * lets everything through is noticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace zib {
namespace {

namespace fs = std::filesystem;

const fs::path sources = ZIB_SOURCE_DIR "/src";
const fs::path tools = ZIB_SOURCE_DIR "/tools";

// A folder may include itself and the folders of a lower rank.
const std::map<std::string, int> ranks = {{"engine", 0},    {"platform", 1}, {"shell", 2},   {"pet", 3},
                                          {"wardrobe", 4},  {"home", 5},     {"rewards", 6}, {"album", 7},
                                          {"minigames", 8}, {"visit", 8},    {"app", 9}};

// A tool sees the game's folders up to a rank, itself and the tools it names; the game sees no tool.
struct Tool {
  int sees;
  std::set<std::string> tools;
};
const std::map<std::string, Tool> toolsSee = {{"tools/bake", {0, {}}},
                                              {"tools/playtest", {9, {}}},
                                              {"tools/bench", {9, {"tools/playtest"}}},
                                              {"tools/pacing", {9, {"tools/playtest"}}}};

// The folder of src/ that a path lies in, or "tools/" and the tool's folder.
std::string FolderOf(const fs::path& file) {
  // Works on the text of the path alone, so the file need not exist. "src/pet/../home/Food.h"
  // gives "home". Seen from `tools`, a path outside it begins with "..".
  const fs::path path = file.lexically_normal();
  const fs::path inTools = path.lexically_relative(tools);
  if (!inTools.empty() && *inTools.begin() != "..") return "tools/" + inTools.begin()->string();
  return path.lexically_relative(sources).begin()->string();
}

bool IsAllowed(const fs::path& file, const std::string& line) {
  static const std::regex include(R"(\s*#\s*include\s*(["<])([^">]+).*)");
  std::smatch match;
  // The search for the word spares most lines the slower regex. The regex must match the whole
  // line, so an include behind "//" does not count.
  if (line.find("include") == line.npos || !std::regex_match(line, match, include)) return true;

  const std::string name = match[2];
  const std::string from = FolderOf(file);
  // A file next to the including one comes before one of that name under src/.
  const bool isRelative = name.starts_with(".") || fs::exists(file.parent_path() / name);
  std::string to = FolderOf((isRelative ? file.parent_path() : sources) / name);
  // "playtest/Playtest.h" has no ranked folder in src/, but is found among the tools and becomes
  // "tools/playtest".
  if (!isRelative && !ranks.contains(to) && fs::exists(tools / name)) to = FolderOf(tools / name);
  if (to == from) return true;
  const bool isTool = to.starts_with("tools/");
  // Neither game nor tool, so a library: fine in angle brackets, refused in quotes.
  if (!ranks.contains(to) && !isTool) return match[1] == "<" && !isRelative;
  // Strictly lower, so "minigames" and "visit", both 8, may not include each other.
  if (!toolsSee.contains(from)) return !isTool && ranks.at(to) < ranks.at(from);
  const Tool& tool = toolsSee.at(from);
  return isTool ? tool.tools.contains(to) : ranks.at(to) <= tool.sees;
}

TEST(Layers, NoIncludePointsTheWrongWay) {
  for (const fs::path& root : {sources, tools}) {
    for (const fs::path& file : fs::recursive_directory_iterator(root)) {
      if (file.extension() != ".h" && file.extension() != ".cpp") continue;
      const std::string folder = FolderOf(file);
      // A new folder has to be entered in one of the tables first; without an entry `IsAllowed`
      // would throw at `ranks.at(from)`.
      ASSERT_TRUE(ranks.contains(folder) || toolsSee.contains(folder)) << file << " is in no known folder";
      std::ifstream stream(file);
      for (std::string line; std::getline(stream, line);)
        EXPECT_TRUE(IsAllowed(file, line)) << file << ": " << line;
    }
  }
}

// The including files are invented. The second line also tries a space after "#", angle brackets
// and a comment at the end.
TEST(Layers, TheCheckSeesEveryWayOfPointingWrong) {
  for (const auto& [file, line] : {std::pair{sources / "engine/core/A.h", "#include \"platform/Clock.h\""},
                                   {sources / "engine/core/A.h", "# include <pet/Pet.h>  // why"},
                                   {sources / "pet/A.h", "#include \"../home/Food.h\""},
                                   {sources / "minigames/frame/A.h", "#include \"visit/Visit.h\""},
                                   {sources / "visit/A.h", "#include \"minigames/frame/Frame.h\""},
                                   {sources / "app/A.h", "#include \"../../tools/bake/Atlas.h\""},
                                   {sources / "app/A.h", "#include \"playtest/Playtest.h\""},
                                   {tools / "bake/A.h", "#include \"platform/Window.h\""},
                                   {tools / "bake/A.h", "#include \"playtest/Playtest.h\""},
                                   {tools / "playtest/A.h", "#include \"bench/Floor.h\""},
                                   {tools / "pacing/A.h", "#include \"../bench/Floor.h\""}}) {
    EXPECT_FALSE(IsAllowed(file, line)) << file << ": " << line;
  }
  // The line from bench to playtest passes only while tools/playtest/Playtest.h exists, since that
  // is how the tool is recognised.
  for (const auto& [file, line] : {std::pair{tools / "bake/A.h", "#include \"engine/core/Log.h\""},
                                   {tools / "bench/A.h", "#include \"playtest/Playtest.h\""},
                                   {tools / "bench/A.h", "#include \"app/App.h\""}}) {
    EXPECT_TRUE(IsAllowed(file, line)) << file << ": " << line;
  }
}

}  // namespace
}  // namespace zib
