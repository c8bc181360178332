// The system's local notifications, which call the player back.
#pragma once

#include <chrono>
#include <string>

namespace zib {

struct Reminder {
  std::chrono::seconds delay;
  std::string title;
  std::string body;
};

class Reminders {
 public:
  virtual ~Reminders() = default;

  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;

  // It arrives even if the game has closed by then.
  virtual void Schedule(const Reminder& reminder) = 0;
  // Cancels the pending ones, of earlier runs too, and takes the delivered ones off the screen.
  virtual void CancelAll() = 0;
};

}  // namespace zib
