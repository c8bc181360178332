#include <gmock/gmock.h>

#include "engine/core/Printable.h"

namespace zib {
namespace {

TEST(Printable, WritesControlBytesAndWhatIsNotUtf8AsHexAndLeavesTheRest) {
  for (const auto& [text, shown] : {
           std::pair<std::string, std::string>{"Zoé ก 日本 🦄", "Zoé ก 日本 🦄"},
           {std::string("a\0b\n\t\x7f", 6), R"(a\x00b\x0a\x09\x7f)"},
           {"\xff\xfe", R"(\xff\xfe)"},
           {"\xc3", R"(\xc3)"},                          // cut short
           {"\xc0\x80", R"(\xc0\x80)"},                  // a longer form of 0
           {"\xed\xa0\x80", R"(\xed\xa0\x80)"},          // half of a UTF-16 pair
           {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},  // beyond Unicode
           {"\xe6\x97\xa5\xe6", R"(日\xe6)"},
           {"\xc2\x85 \xc2\xa0", "\\xc2\\x85 \xc2\xa0"},  // a control of the second row, and a space
           {R"(a\x0a)", R"(a\\x0a)"},                     // no escape, but a backslash
       }) {
    EXPECT_EQ(Printable(text), shown) << shown;
  }
}

}  // namespace
}  // namespace zib
