#include "platform/linux/DesktopReminders.h"

#include "engine/core/Log.h"
#include "platform/linux/Programs.h"

namespace zib {

void DesktopReminders::Init() {
  if (hasPrograms.has_value()) return;
  hasPrograms = IsOnPath("systemd-run") && IsOnPath("notify-send");
  if (!IsInitialized()) Log("there will be no reminders: they need systemd-run and notify-send");
}

}  // namespace zib
