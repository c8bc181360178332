/*
 * Each line of a recipe is split into steps, and each step into notes with a start, a length and a
 * level. The notes of all lines go into one list, line after line and so not sorted by start. Each
 * note points to its instrument in the caller's map, which must outlive the recipe.
 */
#include "bake/sounds/Recipe.h"

#include <fmt/core.h>

#include <sstream>

namespace zib::bake {
namespace {

constexpr int mostRepeats = 100;

// Empty pieces are dropped, so doubled separators do no harm.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

float Hertz(const std::string& name, const Data& source) {
  // Each letter stands at its semitone of the octave.
  constexpr std::string_view scale = "C D E  G A";
  constexpr float a4 = 440;
  // The index is the number of semitones above C: D is 2, G is 7, A is 9. A space would be found
  // too, but words have been split at spaces before.
  const auto semitone = scale.find(name[0]);
  if (name.size() != 2 || semitone == scale.npos || name[1] < '1' || name[1] > '8') {
    source.Fail(fmt::format("\"{}\" is not one of the notes C, D, E, G, A with an octave from 1 to 8", name));
  }
  // Octaves are counted from A4. C5 gives 1 + (0 - 9) / 12 = 0.25, so about 523.25 Hz. The cast to
  // float matters, as an unsigned difference would wrap below zero.
  const float octaves = (name[1] - '4') + (static_cast<float>(semitone) - scale.find('A')) / 12;
  return a4 * std::exp2(octaves);
}

// What all notes of a line have in common.
Note ReadManner(const Data& line, const Instruments& instruments) {
  const auto found = instruments.find(line["play"].String());
  if (found == instruments.end()) line["play"].Fail("is not an instrument");
  const Instrument& instrument = found->second;
  Note note{.instrument = &instrument, .attack = instrument.attack, .vibrato = instrument.vibrato};
  if (const auto attack = line.Find("attack")) note.attack = attack->Positive();
  if (const auto vibrato = line.Find("vibrato")) note.vibrato = Wobble::Read(*vibrato);
  if (const auto tremolo = line.Find("tremolo")) note.tremolo = Wobble::Read(*tremolo);
  return note;
}

// Reads "C5>G5:ua".
Note Spell(Note note, const std::string& word, const Data& source) {
  // The example yields two pitches, about 523 and 784 Hz, and the vowels u and a. Without a colon,
  // the whole word is pitches.
  const auto colon = word.find(':');
  for (const auto& name : Split(word.substr(0, colon), '>')) note.pitches.push_back(Hertz(name, source));
  if (note.pitches.empty()) source.Fail(fmt::format("\"{}\" lacks a note", word));
  const auto& vowels = note.instrument->vowels;
  for (char letter : colon == word.npos ? "" : word.substr(colon + 1)) {
    if (!vowels.contains(letter)) source.Fail(fmt::format("the instrument cannot sing \"{}\"", letter));
    note.vowels.push_back(vowels.at(letter));
  }
  return note;
}

std::vector<std::string> ReadSteps(const Data& line) {
  const auto once = Split(line["notes"].String(), ' ');
  const auto repeat = line.Find("repeat");
  std::vector<std::string> steps;
  // The repeats are written out in full, so the changes of pace and level in ReadLine run once
  // over all of them and do not restart.
  for (int left = repeat ? repeat->Int(1, mostRepeats) : 1; left > 0; --left) {
    steps.insert(steps.end(), once.begin(), once.end());
  }
  return steps;
}

void ReadLine(const Data& line, const Instruments& instruments, std::vector<Note>& notes) {
  line.AllowOnly({"play", "notes", "at", "step", "hold", "level", "repeat", "attack", "vibrato", "tremolo"});
  const Vec2 pace = line["step"].Pair(), level = line.Pair("level", Vec2{1});
  const float hold = line.Float("hold", 1);
  float time = line.Float("at", 0);
  if (pace.x <= 0 || pace.y <= 0) line["step"].Fail("must be above 0");
  if (hold <= 0) line["hold"].Fail("must be above 0");
  if (time < 0) line["at"].Fail("must be at least 0");

  Note note = ReadManner(line, instruments);
  const auto steps = ReadSteps(line);
  std::size_t firstSounding = notes.size();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Runs from 0 at the first step to 1 at the last; the third of five steps has 0.5. The minimum
    // of 1 avoids dividing by zero when there is a single step.
    const float progress = static_cast<float>(i) / std::max<std::size_t>(steps.size() - 1, 1);
    const float step = Mix(pace.x, pace.y, progress);
    note.start = time;
    note.length = step * hold;
    note.level = Mix(level.x, level.y, progress);
    time += step;
    // A dash lengthens all notes of the step before by a whole step, whatever the hold. With step
    // 0.5 and hold 0.8, "C5 -" lasts 0.4 + 0.5 = 0.9. After a rest or at the start of a line there
    // is nothing to lengthen.
    if (steps[i] == "-") {
      for (std::size_t held = firstSounding; held < notes.size(); ++held) notes[held].length += step;
      continue;
    }
    // Set before the test for a rest, so that a dash after a rest does not revive older notes.
    firstSounding = notes.size();
    if (steps[i] == ".") continue;
    // Notes joined by '+', as in "C5+E5", share start, length and level.
    for (const std::string& word : Split(steps[i], '+')) notes.push_back(Spell(note, word, line["notes"]));
  }
}

}  // namespace

Recipe Recipe::Read(const Data& data, const Instruments& instruments) {
  data.AllowOnly({"lines", "loudness", "echo", "loop"});
  Recipe recipe{.loudness = data.Float("loudness", 0), .echo = data.Float("echo", 0)};
  if (const auto loop = data.Find("loop")) recipe.loop = loop->Positive();
  for (const Data& line : data["lines"].Items()) ReadLine(line, instruments, recipe.notes);
  // A recipe of rests alone also ends here.
  if (recipe.notes.empty()) data["lines"].Fail("must play a note");
  return recipe;
}

}  // namespace zib::bake
