/*
 * Holds the shipped texts of each listed language against the English ones and against the font
 * chosen for it. ReadTexts turns a language's folder into one map, and the fixture reads the list
 * of languages and the English map anew for each test. One test compares keys and placeholders in
 * both directions, the other takes the texts apart into characters and looks for their glyphs.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/Font.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextLayout.h"
#include "platform/Window.h"

namespace zib {
namespace {

using Texts = std::map<std::string, std::string>;

// Every text of a language, by key, from all the files of its folder.
Texts ReadTexts(const std::filesystem::path& folder) {
  Texts texts;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const auto table = nlohmann::json::parse(std::ifstream(file.path()));
    // The file name is part of the key, so equal keys in two files stay apart, and a text in the
    // wrong file counts as missing. A value that is not a string makes get throw.
    for (auto text = table.begin(); text != table.end(); ++text)
      texts[file.path().filename().string() + ": " + text.key()] = text->get<std::string>();
  }
  return texts;
}

// Gives the groups in braces as a set, so that a translation may reorder or repeat them: "{1} of
// {0}" matches "{0}, {1}", but a text without {1} does not.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
    found.insert(text.substr(at, text.find('}', at) - at + 1));
  return found;
}

class Languages : public testing::Test {
 protected:
  // Has to stay first: the members below take their paths from its root while they are
  // initialized.
  Resources resources{Window::AssetFolder()};
  nlohmann::json languages = nlohmann::json::parse(std::ifstream(resources.Root() / "data/languages.json"));
  Texts english = ReadTexts(resources.Root() / "locale/ENGLISH");
};

TEST_F(Languages, EachHasEveryEnglishTextWithItsPlaceholders) {
  for (const auto& choice : languages) {
    const std::string table = choice["language"];
    const Texts texts = ReadTexts(resources.Root() / "locale" / table);
    for (const auto& [key, text] : english) {
      const auto found = texts.find(key);
      if (found == texts.end()) {
        ADD_FAILURE() << table << " lacks " << key;
        // There is no text to look at, and found must not be dereferenced. Going on lists all the
        // gaps in one run.
        continue;
      }
      EXPECT_FALSE(found->second.empty()) << table << ", " << key;
      EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << table << ", " << key;
    }
    for (const auto& [key, text] : texts)
      EXPECT_TRUE(english.contains(key)) << table << " has a stray " << key;
  }
}

TEST_F(Languages, EachFontDrawsEveryCharacterOfItsTexts) {
  for (const auto& choice : languages) {
    const std::string table = choice["language"];
    const auto font = resources.LoadFont(choice["font"].get<std::string>());
    ASSERT_TRUE(font) << table;
    std::set<char32_t> missing;
    for (const auto& [key, text] : ReadTexts(resources.Root() / "locale" / table)) {
      // PopCharacter takes each character off the front of rest, which is what brings the loop to
      // its end.
      for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = PopCharacter(rest);
        // A line break is the one character that needs no glyph.
        if (character != U'\n' && !font->HasGlyph(character)) missing.insert(character);
      }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << table;
  }
}

}  // namespace
}  // namespace zib
