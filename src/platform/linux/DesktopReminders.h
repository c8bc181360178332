// Reminders as desktop notifications, sent by timers of the user's systemd.
#pragma once

#include <optional>

#include "platform/Clock.h"
#include "platform/Reminders.h"
#include "platform/linux/Programs.h"

namespace zib {

class DesktopReminders : public Reminders {
 public:
  explicit DesktopReminders(const Clock& clock) : clock(clock) {}

  void Init() override;
  bool IsInitialized() const override { return isAvailable.value_or(false); }

  void Schedule(const Reminder& reminder) override;
  void CancelAll() override;

 private:
  const Clock& clock;
  std::optional<bool> isAvailable;
  int scheduledCount = 0;
  ProgramQueue programs;
};

}  // namespace zib
