/*
 * Reads an atmosphere from data, starting from the defaults and replacing just the fields that are
 * given.
 */
#include "engine/space/Atmosphere.h"

namespace zib {

Atmosphere Atmosphere::Read(const Data& def) {
  def.AllowOnly({"sun", "light", "shade", "skyLow", "skyHigh", "skySpan", "fog", "mist"});
  Atmosphere air;
  air.sun = ReadVec3(def, "sun", air.sun);
  for (auto [field, color] : {std::pair{"light", &air.light},
                              {"shade", &air.shade},
                              {"skyLow", &air.skyLow},
                              {"skyHigh", &air.skyHigh}}) {
    if (const auto value = def.Find(field)) *color = value->Rgba();
  }
  for (auto [field, span] : {std::pair{"skySpan", &air.skySpan}, {"fog", &air.fog}, {"mist", &air.mist}}) {
    *span = def.Pair(field, *span);
    // Canvas3D divides by the difference of the two ends. A falling span is fine, as the default
    // `mist` shows.
    if (span->x == span->y) def[field].Fail("must be two different numbers");
  }
  return air;
}

}  // namespace zib
