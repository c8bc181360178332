#include "engine/ui/TextLayout.h"

#include <bit>

namespace zib {
namespace {

constexpr float smallestSize = 10;
constexpr float shrinkStep = 0.94f;

bool IsChineseOrJapanese(char32_t c) {
  return (c >= U'\u3000' && c <= U'\u9fff') || (c >= U'\uff00' && c <= U'\uffef');
}

// Without a dictionary, the only sure ends of a Thai syllable: before a leading vowel and after a closing
// one.
bool IsThaiSyllableEnd(char32_t before, char32_t after) {
  const auto isLeading = [](char32_t c) { return c >= U'เ' && c <= U'ไ'; };
  const bool isConsonant = after >= U'ก' && after <= U'ฮ';
  return isLeading(after) ? !isLeading(before) : isConsonant && (before == U'ะ' || before == U'ำ');
}

// Chinese, Japanese and Thai put no spaces between words.
bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view neverFirst =
      U" !?,.:;)、。，．！？：；）」』…ー々ゃゅょっャュョッァィゥェォๆ";
  constexpr std::u32string_view neverLast = U"(（「『";
  if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
  return before == U' ' || IsChineseOrJapanese(before) || IsChineseOrJapanese(after) ||
         IsThaiSyllableEnd(before, after);
}

// The pieces that no line may cut; a line feed is a piece of its own.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (char32_t before = U'\n'; !text.empty();) {
    const char* start = text.data();
    const char32_t character = PopCharacter(text);
    if (before == U'\n' || character == U'\n' || CanBreakBetween(before, character)) words.emplace_back();
    words.back().append(start, text.data());
    before = character;
  }
  return words;
}

std::string Trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::vector<TextLayout::Line> Wrap(const std::vector<std::string>& words, float ems,
                                   const TextLayout::Measure& measure) {
  std::vector<TextLayout::Line> lines;
  std::string line;
  const auto endLine = [&] {
    lines.push_back({Trimmed(line), measure(Trimmed(line))});
    line.clear();
  };
  for (const std::string& word : words) {
    if (word == "\n" || (!line.empty() && measure(Trimmed(line + word)) > ems)) endLine();
    if (word != "\n") line += word;
  }
  if (!line.empty()) endLine();
  return lines;
}

}  // namespace

char32_t PopCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  const int leadingOnes = std::countl_one(first);
  const auto length = std::min<std::size_t>(std::clamp(leadingOnes, 1, 4), text.size());
  char32_t character = first & 0x7f >> leadingOnes;
  for (std::size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return character;
}

TextLayout TextLayout::Fit(std::string_view text, Vec2 box, float largestSize, const Measure& widthInEms) {
  const std::vector<std::string> words = Words(text);
  for (float size = largestSize;; size *= shrinkStep) {
    TextLayout layout{size, Wrap(words, box.x / size, widthInEms)};
    const bool fitsAcross =
        std::ranges::all_of(layout.lines, [&](const Line& l) { return l.width * size <= box.x; });
    const float height = size * (1 + lineSpacing * (static_cast<float>(layout.lines.size()) - 1));
    if ((fitsAcross && height <= box.y) || size <= smallestSize) return layout;
  }
}

}  // namespace zib
