/*
 * Reads the options, then builds the Linux services, the window and the app, and runs the loop
 * until the window closes. RunProgram surrounds it all, so an exception from any step ends as a
 * logged line and a failing status.
 */
#include <fmt/core.h>

#include <random>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "platform/linux/AnalyticsLog.h"
#include "platform/linux/DesktopReminders.h"
#include "platform/linux/LocalGameServices.h"
#include "platform/linux/PicturesFolder.h"
#include "platform/linux/QuietLibraries.h"
#include "platform/linux/SaveDirectory.h"
#include "platform/linux/StoredConsent.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/SystemLanguage.h"
#include "platform/linux/SystemLinks.h"
#include "platform/linux/SystemNetwork.h"

namespace zib {
namespace {

constexpr std::string_view usage = R"(Usage: zib [options]
  --save DIR     keep the save in DIR
  --size WxH     open a window of that many pixels
  --fullscreen   fill the screen
  --help         show this text
  --version      show the version
)";

// The app refers to the services declared before it, so it must stay last: locals are destroyed in
// reverse order, and its closing may still use them. Analytics and reminders read the system clock
// itself, not the frame clock that App gives to the shell.
void Play(const std::filesystem::path& save, const WindowDef& windowDef) {
  QuietLibraries();
  Preferences prefs(save);
  Window window(windowDef);
  SystemClock clock;
  AnalyticsLog analytics(save / "analytics.log", clock);
  SystemLinks links;
  SystemNetwork network;
  DesktopReminders reminders(clock);
  StoredConsent consent(prefs);
  LocalGameServices gameServices(prefs);
  PicturesFolder pictures(PicturesFolder::UserFolder());
  App app({.assets = Window::AssetFolder(),
           .pixels = window.Pixels(),
           .seed = std::random_device()(),
           .useSoundDevice = true},
          {prefs, clock, analytics, links, network, reminders, consent, gameServices, pictures,
           SystemLanguage()});
  RunMainLoop(app, window);
}

// Options take effect from left to right, so a repeated one overrides the earlier.
int Main(CommandLine line) {
  std::optional<std::filesystem::path> save;
  WindowDef window;
  while (line.Next()) {
    if (line.Is("--save")) {
      save = line.Text();
    } else if (line.Is("--size")) {
      window.size = line.Size();
    } else if (line.Is("--fullscreen")) {
      window.fullscreen = true;
    } else if (line.Is("--help") || line.Is("--version")) {
      fmt::print("{}", line.Is("--help") ? std::string(usage) : fmt::format("Zib {}\n", Shell::version));
      // Returns before Play, so no window opens and later options are not read.
      return EXIT_SUCCESS;
    } else {
      line.Reject();
    }
  }
  Play(save ? *save : DefaultSaveDirectory(), window);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zib

int main(int count, char** arguments) { return zib::RunProgram(count, arguments, zib::Main); }
