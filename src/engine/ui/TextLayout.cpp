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

// A phrase ends at a space or a comma or full stop of Chinese and Japanese: lines break there first, and only
// inside a phrase that cannot have a line of its own.
bool EndsPhrase(char32_t before) {
  constexpr std::u32string_view ends = U" 、。，！？";
  return ends.find(before) != ends.npos;
}

// The phrases, each a list of the pieces that no line may cut; a line feed is a phrase of its own.
using Phrase = std::vector<std::string>;
std::vector<Phrase> Phrases(std::string_view text) {
  std::vector<Phrase> phrases;
  for (char32_t before = U'\n'; !text.empty();) {
    const char* start = text.data();
    const char32_t character = PopCharacter(text);
    const bool isFeed = before == U'\n' || character == U'\n';
    if (isFeed || (CanBreakBetween(before, character) && EndsPhrase(before))) phrases.emplace_back();
    if (isFeed || CanBreakBetween(before, character)) phrases.back().emplace_back();
    phrases.back().back().append(start, text.data());
    before = character;
  }
  return phrases;
}

std::string Trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::vector<TextLayout::Line> Wrap(const std::vector<Phrase>& phrases, float ems,
                                   const TextLayout::Measure& measure) {
  std::vector<TextLayout::Line> lines;
  std::string line;
  const auto endLine = [&] {
    lines.push_back({Trimmed(line), measure(Trimmed(line))});
    line.clear();
  };
  const auto fits = [&](const std::string& text) { return measure(Trimmed(text)) <= ems; };
  for (const Phrase& phrase : phrases) {
    if (phrase.front() == "\n") {
      endLine();
      continue;
    }
    std::string whole;
    for (const std::string& piece : phrase) whole += piece;
    if (fits(line + whole)) {
      line += whole;
    } else if (!line.empty() && fits(whole)) {
      endLine();
      line = whole;
    } else {
      for (const std::string& piece : phrase) {
        if (!line.empty() && !fits(line + piece)) endLine();
        line += piece;
      }
    }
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
  const std::vector<Phrase> phrases = Phrases(text);
  for (float size = largestSize;; size *= shrinkStep) {
    TextLayout layout{size, Wrap(phrases, box.x / size, widthInEms)};
    const bool fitsAcross =
        std::ranges::all_of(layout.lines, [&](const Line& l) { return l.width * size <= box.x; });
    const float height = size * (1 + lineSpacing * (static_cast<float>(layout.lines.size()) - 1));
    if ((fitsAcross && height <= box.y) || size <= smallestSize) return layout;
  }
}

}  // namespace zib
