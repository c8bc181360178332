/*
 * Feeds texts in several scripts to TextLayout::Fit and compares the lines and the text size that
 * come out. Widths are counted in characters, so a box 100 wide holds five of them at the full
 * size of 20.
 */
#include <gmock/gmock.h>

#include "engine/ui/TextLayout.h"

namespace zib {
namespace {

// Every character is one em wide.
float Width(std::string_view line) {
  float ems = 0;
  for (; !line.empty(); ++ems) PopCharacter(line);
  return ems;
}

TEST(TextLayout, WrapsWhereTheScriptAllowsAndShrinksOnlyAsFarAsItMust) {
  struct Row {
    std::string text;
    Vec2 box;
    std::vector<std::string> lines;
    float size = 20;
  };
  // Closing marks may not begin a line and opening ones may not end it, and a break at a space or
  // comma is preferred to a fuller line.
  const Row rows[] = {
      {"", {100, 100}, {}},
      {"ab cd ef", {100, 100}, {"ab cd", "ef"}},
      {"a\n\nb", {100, 100}, {"a", "", "b"}},
      {"ab cd !", {100, 100}, {"ab", "cd !"}},
      {"да нет", {100, 100}, {"да", "нет"}},
      {"가나 다라마", {100, 100}, {"가나", "다라마"}},
      {"今日は晴れです", {100, 100}, {"今日は晴れ", "です"}},
      {"今日は晴れ。雨", {100, 100}, {"今日は晴", "れ。雨"}},
      {"今日は晴「雨」", {100, 100}, {"今日は晴", "「雨」"}},
      {"あいう、えおかき", {100, 100}, {"あいう、", "えおかき"}},
      {"あい うえお", {100, 100}, {"あい", "うえお"}},
      {"あいうえおかきく けこ", {100, 100}, {"あいうえお", "かきく", "けこ"}},
      {"น้ำหน่อย", {100, 100}, {"น้ำ", "หน่อย"}},
      {"เล่นเกม", {100, 100}, {"เล่น", "เกม"}},
      {"abcdefgh", {120, 100}, {"abcdefgh"}, 15},
      {"abc def", {112, 24}, {"abc def"}, 16},
      {"far too long to fit", {5, 5}, {"far", "too", "long", "to", "fit"}, 10},
  };
  for (const Row& row : rows) {
    const TextLayout layout = TextLayout::Fit(row.text, row.box, 20, Width);
    std::vector<std::string> lines;
    lines.reserve(layout.lines.size());
    for (const TextLayout::Line& line : layout.lines) lines.push_back(line.text);
    EXPECT_EQ(lines, row.lines) << row.text;
    // Fit may end a little below the largest size that fits, but never above it. Eight letters in
    // a width of 120 allow 15, and the hopeless box stops at 10.
    EXPECT_THAT(layout.size, testing::AllOf(testing::Le(row.size), testing::Gt(row.size * 0.94f)))
        << row.text;
  }
}

}  // namespace
}  // namespace zib
