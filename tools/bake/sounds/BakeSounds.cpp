/*
 * Every member of a recipe file becomes one sound: its recipe is read, synthesized, mastered and
 * encoded as 16-bit mono WAV. The instruments are read first and shared by all sounds.
 */
#include "bake/sounds/BakeSounds.h"

#include "bake/Files.h"
#include "bake/Fingerprint.h"
#include "bake/Oven.h"
#include "bake/sounds/Mastering.h"
#include "bake/sounds/Synthesizer.h"

namespace zib::bake {
namespace {

namespace fs = std::filesystem;

// Raise it with any change to the baker that changes its sounds.
constexpr int formatVersion = 1;

// The lowest byte comes first.
template <typename T>
void Append(std::string& bytes, std::initializer_list<long> values) {
  // Two bytes of 0x1234 come out as 34 12. Negative values shift with their sign, so -2 gives FE
  // FF.
  for (long value : values) {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
  }
}

std::string EncodeWav(const Samples& signal) {
  constexpr long formatSize = 16, restOfHeader = 36, pcm = 1, channels = 1, sampleSize = sizeof(std::int16_t);
  // For 1000 samples this is 2000, and the size after "RIFF" is 2036: the rest of the header and
  // the data.
  const long dataSize = std::ssize(signal) * sampleSize;
  std::string bytes = "RIFF";
  Append<std::int32_t>(bytes, {restOfHeader + dataSize});
  bytes += "WAVEfmt ";
  Append<std::int32_t>(bytes, {formatSize});
  Append<std::int16_t>(bytes, {pcm, channels});
  Append<std::int32_t>(bytes, {sampleRate, sampleRate * sampleSize});
  Append<std::int16_t>(bytes, {sampleSize, sampleSize * 8});
  bytes += "data";
  Append<std::int32_t>(bytes, {dataSize});
  // Nothing is clamped here, and a sample beyond 1 would wrap round. Master keeps the peak well
  // below that.
  for (float sample : signal) Append<std::int16_t>(bytes, {std::lround(sample * INT16_MAX)});
  return bytes;
}

}  // namespace

std::vector<std::string> BakeSounds(const fs::path& recipes, const fs::path& output) {
  const fs::path instrumentFile = recipes / "_instruments.json";
  const std::string instrumentText = ReadFile(instrumentFile);
  const Instruments instruments = Instrument::ReadAll(Data::Parse(instrumentText, instrumentFile));
  Oven oven(output);
  for (const fs::path& file : ListTree(recipes)) {
    if (file.extension() != ".json" || file == instrumentFile) continue;
    const std::string text = ReadFile(file);
    // All sounds of a file share this fingerprint, so a change to one affects them all, and a
    // change to the instruments affects every sound.
    const std::string fingerprint = Fingerprint().Add(formatVersion, instrumentText, text).Text();
    for (const Data& sound : Data::Parse(text, file).Members()) {
      // The sound "hoot" in "birds/owl.json" is named "birds/owl/hoot". The instruments are
      // captured by reference and must live until Bake returns.
      oven.Add({.name = file.lexically_relative(recipes).replace_extension() / sound.Key(),
                .endings = {".wav"},
                .fingerprint = fingerprint,
                .finish = [sound, &instruments] {
                  const Recipe recipe = Recipe::Read(sound, instruments);
                  return std::vector{EncodeWav(Master(Synthesize(recipe), recipe))};
                }});
    }
  }
  return oven.Bake();
}

}  // namespace zib::bake
