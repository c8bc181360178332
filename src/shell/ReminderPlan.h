// When the ten reminders of the next four weeks come, and what they say.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/resources/Localization.h"
#include "platform/Reminders.h"
#include "shell/Shell.h"

namespace zib {

// Counted from now, with the general texts in a new order each time.
std::vector<Reminder> PlanReminders(const Shell& shell, const Localization& texts, Random& random);

}  // namespace zib
