/*
 * Renders sound recipes to WAV files and judges the samples for level, clicks, timing and pitch.
 * One test bakes the game's own recipes, the others a recipe built around a simple test
 * instrument. Both read the files back with LoadWav, which turns them into floats from about -1 to
 * 1, and measure them with Peak.
 */
#include <SDL_audio.h>
#include <SDL_error.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "bake/Files.h"
#include "bake/sounds/BakeSounds.h"
#include "bake/sounds/Samples.h"
#include "engine/core/FatalError.h"
#include "support/TempDir.h"

namespace zib::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// SDL allocates the bytes, so they are copied into the result and freed here. The format is
// checked first, because the cast below is right only for 16-bit samples.
Samples LoadWav(const fs::path& file) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw FatalError(SDL_GetError());
  EXPECT_EQ(std::tuple(format.freq, format.format, format.channels), std::tuple(44100, AUDIO_S16LSB, 1));
  const auto* first = reinterpret_cast<const Sint16*>(bytes);
  Samples signal(first, first + size / sizeof *first);
  SDL_FreeWAV(bytes);
  for (float& sample : signal) sample /= INT16_MAX;
  return signal;
}

// The range must lie within the signal: reading past its end throws instead of giving a wrong
// peak.
float Peak(const Samples& signal, std::size_t first, std::size_t count) {
  float peak = 0;
  for (std::size_t i = first; i < first + count; ++i) peak = std::max(peak, std::abs(signal.at(i)));
  return peak;
}

class SoundBaking : public testing::Test {
 protected:
  // The recipe becomes the entry "sound" of Test.json, which decides the path of the baked file.
  Samples Bake(std::string_view recipe) {
    WriteFile(recipes / "_instruments.json",
              R"({"tone": {"attack": 0.05, "release": 0.05, "partials": [[1, 1, 0]]}})");
    WriteFile(recipes / "Test.json", fmt::format(R"({{"sound": {}}})", recipe));
    BakeSounds(recipes, output);
    return LoadWav(output / "Test/sound.wav");
  }

  const TempDir temp;
  const fs::path recipes = temp.Path() / "recipes", output = temp.Path() / "baked";
};

TEST_F(SoundBaking, TheGamesSoundsAreHeardAndNeitherClipNorClick) {
  const std::set<std::string> loops{"Race/engine", "Sound/shower", "Sound/vacuum"};
  const auto names = BakeSounds(ZIB_SOURCE_DIR "/assets/sounds", output);
  ASSERT_THAT(names, testing::IsSupersetOf(loops));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Samples signal = LoadWav(output / (name + ".wav"));
    EXPECT_THAT(Peak(signal, 0, signal.size()), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.7f)));
    // Only sounds that end must start and stop near silence. A loop runs on from its last sample
    // to its first.
    if (loops.contains(name)) continue;
    constexpr std::size_t edge = 4;
    EXPECT_LT(Peak(signal, 0, edge), 0.005f);
    EXPECT_LT(Peak(signal, signal.size() - edge, edge), 0.005f);
  }
}

TEST_F(SoundBaking, ANoteHeldThroughALoopHasNoSeam) {
  Samples signal = Bake(R"({"loop": 0.5, "lines": [{"play": "tone", "step": 0.5, "notes": "C5"}]})");
  ASSERT_EQ(signal.size(), SampleCount(0.5));
  // Moves the seam between last and first sample to the middle, where the checks below treat it
  // like any other place.
  std::ranges::rotate(signal, signal.begin() + signal.size() / 2);
  const float peak = Peak(signal, 0, signal.size());
  // C5 is about 523 Hz, or 84.3 samples a cycle at 44100 a second. A window of 85 holds a whole
  // cycle and must reach nearly the full peak.
  constexpr std::size_t cycle = 85;
  for (std::size_t i = 1; i + cycle < signal.size(); ++i) {
    ASSERT_GT(Peak(signal, i, cycle), peak * 0.98f) << "a dip at " << i;
    // A sine of this pitch moves by at most 2π / 84.3, about 0.075 of its peak, from one sample to
    // the next. Anything above 0.08 is a jump.
    ASSERT_LT(std::abs(signal[i] - signal[i - 1]), peak * 0.08f) << "a jump at " << i;
  }
}

TEST_F(SoundBaking, NotesKeepTheirTimeAndPitchAndNoLoudnessMakesThemClip) {
  const Samples signal =
      Bake(R"({"loudness": 40, "lines": [{"play": "tone", "at": 0.5, "step": 0.5, "notes": ". A4 -"}]})");
  // The line starts at 0.5 s and the rest takes its first step, so nothing may sound before 1 s.
  EXPECT_EQ(Peak(signal, 0, SampleCount(1)), 0);
  EXPECT_LT(Peak(signal, 0, signal.size()), 0.7f);
  int cycles = 0;
  // Counts upward zero crossings from 1 s to 2 s, where the note and its hold last, so the count
  // is the pitch in Hz. The last round reads one sample further, which the release after 2 s
  // provides.
  for (std::size_t i = SampleCount(1); i < SampleCount(2); ++i)
    cycles += signal.at(i) < 0 && signal.at(i + 1) >= 0;
  EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(SoundBaking, ABadRecipeNamesItsFileAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("play": "tuba", "notes": "C5")", "play: is not an instrument"},
      {R"("play": "tone", "notes": "C5>F5")", "notes: \"F5\" is not one of the notes"},
      {R"("play": "tone", "notes": "C5:a")", "notes: the instrument cannot sing \"a\""},
  };
  // The instrument and the step are sound in themselves, so the reported path must point at the
  // one field each case spoils.
  for (const auto& [line, message] : cases) {
    const std::string recipe = fmt::format(R"({{"lines": [{{"step": 1, {}}}]}})", line);
    EXPECT_THAT([&] { Bake(recipe); },
                ThrowsMessage<FatalError>(HasSubstr(std::string("Test.json: sound.lines[0].") + message)));
  }
}

}  // namespace
}  // namespace zib::bake
