// The system's local notifications, which call the player back.
#pragma once

namespace zib {

class Reminders {
 public:
  virtual ~Reminders() = default;

  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace zib
