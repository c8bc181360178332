/*
 * Runs the Linux platform services against a temporary directory, altered environment variables
 * and small shell scripts installed under the names of desktop programs. A test sets the
 * environment first and then builds or calls the service that reads it. What the service did is
 * judged from its return value, the files it left, the captured log or the arguments the scripts
 * wrote down. The fixture owns the directory and puts the variables back afterwards, so no test
 * leaks its environment into the next.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

#include "platform/linux/AnalyticsLog.h"
#include "platform/linux/DesktopReminders.h"
#include "platform/linux/LocalGameServices.h"
#include "platform/linux/PicturesFolder.h"
#include "platform/linux/SaveDirectory.h"
#include "platform/linux/StoredConsent.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/SystemLanguage.h"
#include "platform/linux/SystemLinks.h"
#include "support/CapturedLog.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace zib {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;

// Polls every millisecond for up to ten seconds. The condition is tested before the deadline, so
// it runs at least once, and a slow machine delays a pass instead of failing it.
bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class LinuxServices : public testing::Test {
 protected:
  // An entry without a value was unset before the test, so it is unset again; setting it to an
  // empty string would leave a different environment.
  ~LinuxServices() override {
    for (const auto& [name, value] : before)
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

  void SetVariable(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    // try_emplace keeps the first value met, so a test that sets LANG once per case still restores
    // what was there before the test. The old text is copied here because setenv may invalidate
    // the pointer from getenv.
    before.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }

  // The script gets execute permission, and a service finds it once PATH names the temporary
  // directory.
  void Install(const char* program, const std::string& script) {
    Overwrite(temp.Path() / program, "#!/bin/sh\n" + script);
    fs::permissions(temp.Path() / program, fs::perms::owner_all);
  }

  const TempDir temp;

 private:
  std::map<std::string, std::optional<std::string>> before;
};

// LC_ALL outranks LC_MESSAGES, which outranks LANG, and an empty one counts as unset. LANGUAGE is
// a list of preferences: ":ca:es_ES:en" passes over the empty entry and ca and gives Spanish,
// while "gl" alone falls back to the locale's Portuguese. With the C locale, or none, the list is
// ignored. "kok_IN" must not be taken for "ko" by its first two letters.
TEST_F(LinuxServices, TheLanguageFollowsTheLocaleAsInGettext) {
  const struct {
    const char *all, *messages, *lang, *list, *expected;
  } cases[] = {{"", "", "fr_CA.UTF-8", "", "French"},
               {"", "de_DE@euro", "fr_FR", "", "German"},
               {"ja_JP.eucJP", "de_DE", "fr_FR", "", "Japanese"},
               {"", "", "th", "", "Thai"},
               {"", "", "zh_CN.UTF-8", "", "ChineseSimplified"},
               {"", "", "zh_TW.UTF-8", "", "ChineseTraditional"},
               {"", "", "en_US.UTF-8", ":ca:es_ES:en", "Spanish"},
               {"", "", "pt_BR.UTF-8", "gl", "Portuguese"},
               {"C.UTF-8", "", "fr_FR", "es", "Unknown"},
               {"", "", "kok_IN", "", "Unknown"},
               {"", "", "", "es", "Unknown"}};
  for (const auto& [all, messages, lang, list, expected] : cases) {
    SetVariable("LC_ALL", all);
    SetVariable("LC_MESSAGES", messages);
    SetVariable("LANG", lang);
    SetVariable("LANGUAGE", list);
    EXPECT_EQ(SystemLanguage(), expected) << lang;
  }
}

// A data home that is empty or not absolute is ignored, and the path under HOME is used instead.
TEST_F(LinuxServices, TheSaveDirectoryFollowsTheXdgRules) {
  SetVariable("HOME", "/home/kim");
  for (auto [dataHome, expected] : {std::pair{"/data", "/data/zib"},
                                    {"", "/home/kim/.local/share/zib"},
                                    {"relative", "/home/kim/.local/share/zib"}}) {
    SetVariable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(DefaultSaveDirectory(), expected);
  }
}

// An entry that names the home directory itself means there is no such folder, so "$HOME/" gives
// the default, as a file without the entry does.
TEST_F(LinuxServices, PicturesGoToTheUsersPicturesFolder) {
  SetVariable("HOME", "/home/kim");
  SetVariable("XDG_CONFIG_HOME", temp.Path().string());
  for (auto [line, expected] : {std::pair{R"(XDG_PICTURES_DIR="$HOME/Bilder")", "/home/kim/Bilder"},
                                {R"(XDG_PICTURES_DIR="/media/photos")", "/media/photos"},
                                {R"(XDG_PICTURES_DIR="$HOME/")", "/home/kim/Pictures"},
                                {"# nothing set", "/home/kim/Pictures"}}) {
    // The desktop entry comes first, so the folder has to be found by its key and not by its
    // position.
    Overwrite(temp.Path() / "user-dirs.dirs",
              std::string("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") + line + "\n");
    EXPECT_EQ(PicturesFolder::UserFolder(), expected) << line;
  }
}

TEST_F(LinuxServices, ASharedPictureIsAPngBesideTheOthersAndOverwritesNone) {
  // Two pixels of four bytes each, which matches the size of 2 by 1.
  const std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 255};
  const SharedPicture picture{.size = {2, 1}, .pixels = pixels, .fileName = "Zib"};
  PicturesFolder folder(temp.Path() / "Pictures");
  fs::create_directories(temp.Path() / "Pictures");
  // With Zib.png taken, numbering starts at 2 and goes on to 3 for the second share.
  Overwrite(temp.Path() / "Pictures/Zib.png", "mine");
  EXPECT_EQ(folder.Share(picture), temp.Path() / "Pictures/Zib 2.png");
  EXPECT_EQ(folder.Share(picture), temp.Path() / "Pictures/Zib 3.png");
  EXPECT_EQ(ContentsOf(temp.Path() / "Pictures/Zib.png"), "mine");
  // A PNG file starts with one byte that is not text, followed by the letters PNG.
  EXPECT_EQ(ContentsOf(temp.Path() / "Pictures/Zib 2.png").substr(1, 3), "PNG");

  // No directory can be made below an ordinary file, so sharing there has to give nullopt.
  Overwrite(temp.Path() / "file", "");
  EXPECT_EQ(PicturesFolder(temp.Path() / "file/Pictures").Share(picture), std::nullopt);
}

TEST_F(LinuxServices, TheRegionComesFromTheTimeZoneOrElseTheLocale) {
  using enum Consent::Region;
  // A cut-down zone table: country code, coordinates, zone name and, for Zurich, a fourth column
  // that must not become part of the name.
  Overwrite(
      temp.Path() / "zone.tab",
      "# codes\tcoordinates\tTZ\nNO\t+5955+01045\tEurope/Oslo\nCH\t+4723+00832\tEurope/Zurich\tall of it\n");
  SetVariable("TZDIR", temp.Path());
  Preferences prefs(temp.Path());
  // A zone in the table decides alone, so Oslo gives Eea despite a Japanese locale. The colon and
  // the directories before Europe/Zurich have to be stripped to find its row. UTC has no row, so
  // the country of the locale decides, and en_US and C leave the region unknown.
  for (auto [zone, locale, region] : {std::tuple{"Europe/Oslo", "ja_JP", Eea},
                                      {":/usr/share/zoneinfo/Europe/Zurich", "de_DE", Other},
                                      {"UTC", "fr_FR.UTF-8", Eea},
                                      {"UTC", "fr_CA.UTF-8", Other},
                                      {"UTC", "en_US.UTF-8", Unknown},
                                      {"", "C", Unknown}}) {
    SetVariable("TZ", zone);
    SetVariable("LC_ALL", locale);
    EXPECT_EQ(StoredConsent(prefs).GetRegion(), region) << zone << " " << locale;
  }
}

TEST_F(LinuxServices, ConsentIsKeptInTheSaveAndAStrangeValueIsUnknown) {
  Preferences prefs(temp.Path());
  // Each step uses a new StoredConsent, so the status has to travel through the preferences and
  // not through a member.
  StoredConsent(prefs).SetStatus(Consent::Status::Revoked);
  EXPECT_EQ(StoredConsent(prefs).GetStatus(), Consent::Status::Revoked);
  prefs.SetInt("Consent", 7);
  EXPECT_EQ(StoredConsent(prefs).GetStatus(), Consent::Status::Unknown);
}

TEST_F(LinuxServices, TheAnalyticsLogKeepsTheNewestEventsWithinItsBoundAndBearsABadDisk) {
  const SystemClock clock;
  const fs::path file = temp.Path() / "analytics.log";
  AnalyticsLog analytics(file, clock);
  const std::string event(200, 'e');
  // Counts just the text of the events, so the bytes sent come to at least three times the bound
  // and old events have to be dropped.
  for (std::size_t sent = 0; sent < 3 * AnalyticsLog::mostBytes; sent += event.size()) analytics.Send(event);
  // The line break has to become a space, or one event would look like two.
  analytics.Send("Two\nlines");

  EXPECT_THAT(ContentsOf(file), EndsWith("Z Two lines\n"));
  // Sums the whole directory, since older events may lie in a file beside the log. The total may
  // exceed the bound, but not twice the bound.
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(temp.Path())) bytes += entry.file_size();
  EXPECT_GT(bytes, AnalyticsLog::mostBytes);
  EXPECT_LE(bytes, 2 * AnalyticsLog::mostBytes);

  // The first path cannot be opened, as its parent is a file; /dev/full opens but fails each write
  // for want of space.
  for (const fs::path& bad : {file / "below a file", fs::path("/dev/full")}) {
    EXPECT_NO_THROW(AnalyticsLog(bad, clock).Send("Lost"));
  }
}

TEST_F(LinuxServices, ALinkIsOneArgumentToAProgramThatIsNotWaitedForButReaped) {
  // PATH holds nothing but the still empty temporary directory, so the first link finds no
  // program.
  SetVariable("PATH", temp.Path());
  CapturedLog log;
  SystemLinks().Open("https://example.org");
  EXPECT_THAT(log.Text(), HasSubstr("cannot start xdg-open"));

  // Writes its process id, argument count and first argument, then runs until its own file is
  // removed. It uses shell built-ins alone, because PATH leads to no other programs.
  Install("xdg-open", R"sh(echo "$$ $# $1" >&2; while [ -e "$0" ]; do :; done; exit 3)sh");
  const std::size_t logged = log.Text().size();
  const std::string address = "mailto:a@example.org?subject=a b&body=$(id);'\"";
  SystemLinks().Open(address);
  // The count of 1 and the unchanged address show that no shell split or expanded it. Open has
  // returned although the program is still running.
  ASSERT_TRUE(Eventually([&] { return log.Text().ends_with(" 1 " + address + "\n"); })) << log.Text();

  const pid_t program = std::stoi(log.Text().substr(logged));
  fs::remove(temp.Path() / "xdg-open");
  EXPECT_TRUE(Eventually([&] { return log.Text().ends_with("failed with status 3\n"); })) << log.Text();
  // -1 means that the child is already reaped; a zombie would give its process id, and a running
  // child 0.
  EXPECT_EQ(waitpid(program, nullptr, WNOHANG), -1);
}

TEST_F(LinuxServices, RemindersNeedTheirProgramsAndAUserSessionAndSaySoOnce) {
  // The missing directory in front has to be passed over in the search.
  SetVariable("PATH", "/nowhere:" + temp.Path().string());
  SetVariable("XDG_RUNTIME_DIR", temp.Path());
  fs::create_directory(temp.Path() / "systemd");
  const std::vector needs{"systemd-run", "systemctl", "notify-send", "systemd/private"};
  const SystemClock clock;
  // Each round installs all four and removes one. Nothing is called "nothing", so the last round
  // keeps them all.
  for (const std::string_view lacking : {needs[0], needs[1], needs[2], needs[3], "nothing"}) {
    for (const char* need : needs) Install(need, "");
    fs::remove(temp.Path() / lacking);
    CapturedLog log;
    DesktopReminders reminders(clock);
    reminders.Init();
    reminders.Init();
    EXPECT_EQ(reminders.IsInitialized(), lacking == "nothing");
    // The comparison gives 1 or 0, so two calls of Init may log one line between them when
    // something is lacking.
    EXPECT_EQ(std::ranges::count(log.Text(), '\n'), lacking != "nothing") << lacking;
  }
}

TEST_F(LinuxServices, RemindersReachSystemdInOrderAndBeforeTheGameEnds) {
  SetVariable("PATH", temp.Path().string() + ":/bin");
  // Appends the arguments, each closed by a bar, as one line to the file "calls" beside the
  // script.
  const std::string note = R"(printf '%s|' "$@" >> "${0%/*}/calls"; echo >> "${0%/*}/calls")";
  // The delay would let systemd-run write first if the two programs were not run one after the
  // other. PATH includes /bin for sleep.
  Install("systemctl", "sleep 0.1; " + note);
  Install("systemd-run", note);
  // Time stands still at one day after the epoch. Adding 38 hours gives 86400 + 136800 = 223200
  // seconds, the number in the unit's name, which is 14:00 on 3 January 1970.
  struct : Clock {
    Instant Now() const override { return Instant(std::chrono::days(1)); }
  } clock;
  {
    DesktopReminders reminders(clock);
    reminders.CancelAll();
    reminders.Schedule({std::chrono::hours(38), "Zib", "-u $HOME; 'hi'"});
  }
  // The file is read right after the reminders are destroyed, so the destructor has to wait for
  // both programs. The dollar sign is doubled because systemd would expand it, and "--" keeps a
  // text that starts with a dash from being read as an option.
  EXPECT_EQ(ContentsOf(temp.Path() / "calls"),
            "--user|stop|zib-reminder-*.timer|zib-reminder-*.service|\n"
            "--user|--quiet|--collect|--unit=zib-reminder-223200-1|--on-calendar=1970-01-03 14:00:00 UTC|"
            "--property=KillSignal=SIGINT|notify-send|--wait|--app-name=Zib|--|Zib|-u $$HOME; 'hi'|\n");
}

TEST_F(LinuxServices, ASignInIsAnsweredOnceOnALaterUpdateUnlessCalledOff) {
  Preferences prefs(temp.Path());
  LocalGameServices services(prefs);
  int answers = 0;
  services.signInSucceeded.Connect([&] { ++answers; });

  services.Init();
  // Calls off the pending sign-in, so the update that follows has nothing to answer.
  services.SignOut();
  services.Update();
  // Asks again, but the answer has to wait for an update, so that a caller is not answered from
  // within Init.
  services.Init();
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(services.IsInitialized());

  services.Update();
  // The answer was given by the update before, and this one must not repeat it.
  services.Update();
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(services.IsInitialized());
}

}  // namespace
}  // namespace zib
