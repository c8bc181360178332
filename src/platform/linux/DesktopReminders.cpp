#include "platform/linux/DesktopReminders.h"

#include <fmt/chrono.h>

#include <filesystem>
#include <regex>

#include "engine/core/Log.h"
#include "platform/linux/Environment.h"

namespace zib {
namespace {

const std::string unitPrefix = "zib-reminder-";

bool HasUserManager() {
  const std::filesystem::path runtime = Environment({"XDG_RUNTIME_DIR"});
  std::error_code error;
  return !runtime.empty() && exists(runtime / "systemd/private", error);
}

// systemd puts variables into a command's arguments.
std::string Literal(const std::string& text) { return std::regex_replace(text, std::regex("\\$"), "$&$&"); }

}  // namespace

void DesktopReminders::Init() {
  if (isAvailable.has_value()) return;
  isAvailable =
      HasUserManager() && IsOnPath("systemd-run") && IsOnPath("systemctl") && IsOnPath("notify-send");
  if (!IsInitialized()) Log("there will be no reminders: they need a systemd user session and notify-send");
}

// A calendar timer, since the other kinds stand still while the machine sleeps. A waiting notify-send takes
// its notification back when it is interrupted, which is how CancelAll reaches the delivered ones.
void DesktopReminders::Schedule(const Reminder& reminder) {
  const std::time_t due =
      std::chrono::floor<std::chrono::seconds>(clock.Now() + reminder.delay).time_since_epoch().count();
  programs.Add({"systemd-run", "--user", "--quiet", "--collect",
                fmt::format("--unit={}{}-{}", unitPrefix, due, ++scheduledCount),
                fmt::format("--on-calendar={:%F %T} UTC", fmt::gmtime(due)), "--property=KillSignal=SIGINT",
                "notify-send", "--wait", "--app-name=Zib", "--", Literal(reminder.title),
                Literal(reminder.body)});
}

void DesktopReminders::CancelAll() {
  programs.Add({"systemctl", "--user", "stop", unitPrefix + "*.timer", unitPrefix + "*.service"});
}

}  // namespace zib
