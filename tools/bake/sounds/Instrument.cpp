/*
 * Instruments are read from JSON into plain values, with the map's keys as their names. Notes
 * later point into that map, so it must outlive the recipes read with it.
 */
#include "bake/sounds/Instrument.h"

namespace zib::bake {
namespace {

Instrument ReadInstrument(const Data& data) {
  data.AllowOnly({"partials", "noise", "vowels", "attack", "release", "vibrato"});
  Instrument instrument{.attack = data["attack"].Positive(), .release = data["release"].Positive()};
  for (const Data& partial : data.Items("partials")) {
    // The order is ratio, level, decay. Only the decay may be 0.
    const auto values = partial.Items(3);
    instrument.partials.push_back({values[0].Positive(), values[1].Positive(), values[2].Float()});
  }
  // Without this entry the noise keeps level 0 and is silent; an entry that gives no level gets 1.
  if (const auto noise = data.Find("noise")) {
    noise->AllowOnly({"level", "focus", "decay"});
    instrument.noise = {noise->Float("level", 1), (*noise)["focus"].Positive(), noise->Float("decay", 0)};
  }
  for (const Data& vowel : data.Members("vowels")) {
    // Recipes spell vowels as single characters after a colon, and the map is keyed by one.
    if (vowel.Key().size() != 1) vowel.Fail("must be named by one letter");
    const auto values = vowel.Items(3);
    instrument.vowels[vowel.Key()[0]] = {{values[0].Positive(), values[1].Positive()}, values[2].Positive()};
  }
  if (const auto vibrato = data.Find("vibrato")) instrument.vibrato = Wobble::Read(*vibrato);
  return instrument;
}

}  // namespace

Wobble Wobble::Read(const Data& data) {
  const auto values = data.Items(2);
  return {values[0].Positive(), values[1].Float()};
}

Instruments Instrument::ReadAll(const Data& file) {
  Instruments instruments;
  for (const Data& data : file.Members()) instruments[data.Key()] = ReadInstrument(data);
  return instruments;
}

}  // namespace zib::bake
