// Reminders as desktop notifications, which need systemd-run and notify-send.
#pragma once

#include <optional>

#include "platform/Reminders.h"

namespace zib {

class DesktopReminders : public Reminders {
 public:
  void Init() override;
  bool IsInitialized() const override { return hasPrograms.value_or(false); }

 private:
  std::optional<bool> hasPrograms;
};

}  // namespace zib
