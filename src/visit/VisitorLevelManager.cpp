/*
 * Stores the drawn level and boost in the shared visitor and shows both; the boost depends on the
 * level, so GetBoostValue needs OnCreate to have run.
 */
#include "visit/VisitorLevelManager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "visit/VisitorDraws.h"

namespace zib {

void VisitorLevelManager::OnCreate() {
  visitor.level = visitor::DrawLevel(GetEngine().random);
  levelLabel->SetNumber(visitor.level);
}

void VisitorLevelManager::GetBoostValue() {
  visitor.boost = visitor::DrawBoost(GetEngine().random, visitor.level);
  boostLabel->SetText(fmt::format("+{} %", visitor.boost));
}

}  // namespace zib
