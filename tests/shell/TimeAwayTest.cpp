/*
 * Moves the clock of a game and checks how long it believes the player was away. The fixture fixes
 * the time zone for each test and puts the old one back, because results depend on local time. The
 * first tests go through a whole game, by pausing, relaunching or letting the clock jump, and the
 * last ones call the packing and clamping functions directly.
 */
#include "shell/PackedTime.h"
#include "shell/TimeCompare.h"
#include "support/Game.h"

namespace zib {
namespace {

using namespace std::chrono_literals;

constexpr double hour = 3600;
constexpr double day = 24 * hour;

// The tests run in central Europe, where the clocks go forward in the night to 29 March 2026.
class TimeAway : public testing::Test {
 protected:
  // In this notation -1 means one hour ahead of UTC. Summer time runs from the last Sunday of
  // March to the last Sunday of October.
  TimeAway() { SetZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
  ~TimeAway() override { SetZone(zone ? zone->c_str() : nullptr); }

  static void SetZone(const char* name) {
    // A null name stands for a variable that was not set at all, and tzset makes the C library
    // read the change.
    name ? setenv("TZ", name, 1) : unsetenv("TZ");
    tzset();
  }

  // Initialized before the constructor's body changes TZ, and kept as a copy because setenv may
  // invalidate what getenv returned.
  const std::optional<std::string> zone = getenv("TZ") ? std::optional(getenv("TZ")) : std::nullopt;
};

TEST_F(TimeAway, EveryWayOfReturningMeasuresTheWallClockAndNoticesANewDay) {
  struct Row {
    std::string left;
    double away, timeDiff;
    bool newDay;
  };
  // The rows of 31 and 365 days come back on the same day of the month or year, which must still
  // count as new. In the last row two real hours after 01:00 the clock shows 04:00, so three are
  // measured.
  const Row rows[] = {{"2026-03-04T10:00:00", 2 * hour, 2 * hour, false},
                      {"2026-03-04T10:00:00", -3000, -3000, false},
                      {"2026-03-04T23:50:00", 1200, 1200, true},
                      {"2026-01-05T10:00:00", 31 * day, 31 * day, true},
                      {"2026-01-05T10:00:00", 365 * day, 365 * day, true},
                      {"2026-03-29T01:00:00", 2 * hour, 3 * hour, false}};
  const std::function<void(Game&, double)> ways[] = {[](Game& game, double away) { game.Background(away); },
                                                     [](Game& game, double away) { game.Relaunch(away); },
                                                     [](Game& game, double away) {
                                                       game.outside.now +=
                                                           std::chrono::seconds(std::lround(away));
                                                       // One short step must be enough to notice that the
                                                       // clock jumped during play.
                                                       game.Wait(0.025);
                                                     }};
  for (const Row& row : rows) {
    for (const auto& comeBack : ways) {
      SCOPED_TRACE(testing::Message() << row.left << " + " << row.away << ", way " << &comeBack - ways);
      Game game({}, {.now = row.left});
      comeBack(game, row.away);
      const Shell& shell = game.GetApp().GetShell();
      EXPECT_NEAR(shell.timeDiff, row.timeDiff, 0.1);
      EXPECT_EQ(shell.newDay, row.newDay);
      // A second absence must replace the first result, not add to it, and clear newDay.
      game.Background(60);
      EXPECT_NEAR(shell.timeDiff, 60, 0.1);
      EXPECT_FALSE(shell.newDay);
    }
  }
}

TEST_F(TimeAway, TheTimeIsStoredAfterTwoSecondsAndThenEveryTwentyFive) {
  Game game;
  game.Wait(1).Background(0);
  const Instant resumed = game.outside.now - 25ms;
  // Waits add up to 1.9, 2.1, 26.9 and 27.1 seconds, just before and after the saves at 2 and 27.
  for (const auto& [wait, stored] : {std::pair{1.9, 0s}, {0.2, 2s}, {24.8, 2s}, {0.2, 27s}}) {
    EXPECT_EQ(game.Wait(wait).Prefs().String("sysString"), PackTime(resumed + stored)) << wait;
  }
}

TEST_F(TimeAway, AnUnreadableTimeIsNoTimeAway) {
  Game game;
  // In turn: no value, empty, no number, a number with a tail, one too large for 64 bits, and an
  // integer in place of text.
  const std::optional<Preferences::Value> stored[] = {std::nullopt,           "", "soon", "-858428988485x",
                                                      "99999999999999999999", 7};
  for (const auto& time : stored) {
    game.Relaunch(hour, {{"sysString", time}});
    EXPECT_EQ(game.GetApp().GetShell().timeDiff, 0);
  }
}

TEST_F(TimeAway, TheStoredFormIsTicksOfUtcUnderTheLocalMark) {
  const Outside clock;
  EXPECT_EQ(PackTime(Instant()), "-8602016068854775808");
  // This text and the next differ by 2^63, the sign bit. With the mark the ticks are UTC, so the
  // zone adds an hour; without it they are taken as they stand.
  EXPECT_EQ(UnpackTime("-8602016068854775808", clock), LocalTime(1h));
  EXPECT_EQ(UnpackTime("621355968000000000", clock), LocalTime());
  EXPECT_GT(UnpackTime(PackTime(Instant::max()), clock), LocalTime(std::chrono::years(9000)));
}

TEST_F(TimeAway, CountdownsAndTimersStayInTheirRangeWhateverTheTimeAway) {
  struct Row {
    float timeDiff;
    int countdown;
    float timer;
  };
  for (const Row& row :
       {Row{30.5f, 70, 130.5f}, {-50, 150, 50}, {-3000, 600, 0}, {3e11f, 0, 3e11f}, {-3e11f, 600, 0}}) {
    EXPECT_EQ(CountdownAfter(100, 600, row.timeDiff), row.countdown) << row.timeDiff;
    EXPECT_EQ(TimerAfter(100, row.timeDiff), row.timer) << row.timeDiff;
  }
}

}  // namespace
}  // namespace zib
