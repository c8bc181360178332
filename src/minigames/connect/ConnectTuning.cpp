/*
 * Reads the settings from the data file, passing limits along with some of them.
 */
#include "minigames/connect/ConnectTuning.h"

namespace zib {

// Members are initialised in the order of their declaration, so matchCount must stay declared
// before nodeQuantity, which uses it.
ConnectTuning::ConnectTuning(const Data& file)
    : matchCount(file["matchCount"].Int(2)),
      chain{file["canLinkDifferenceNode"].Bool(), file["canCircuitLinkOn"].Int(0)},
      nodeQuantity(file["nodeQuantity"].Int(matchCount)),
      dropDelay(file["dropDelay"].Positive()),
      gravityScale(file["gravityScale"].Positive()),
      friction(file["friction"].Positive()),
      bounce(file["bounce"].Float()),
      blowForceX(file["blowForceX"].Pair()),
      blowForceY(file["blowForceY"].Pair()),
      stuckTime(file["stuckTime"].Positive()) {
  for (const Data& kind : file["kinds"].Items()) kinds.push_back(kind.String());
  // Read last, as it needs the length of the filled list.
  kindsInPlay = file["kindsInPlay"].Int(1, std::ssize(kinds));
}

}  // namespace zib
