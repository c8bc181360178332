/*
 * Puts a running game into the background and reads the reminders it leaves with the platform.
 * PendingAfterPause takes them between Pause and Resume, so each test sees what a player who is
 * away would get. The tests check the delays, then the order of the texts, then when the set is
 * made and cancelled.
 */
#include <set>

#include "support/Game.h"

namespace zib {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

const std::string gift = "Get your gift !";

// Closing the game is a pause; this one leaves the game in the background to be looked at.
std::vector<Reminder> PendingAfterPause(Game& game) {
  game.GetApp().Pause();
  // Must be a copy taken before Resume, which empties the list.
  const std::vector<Reminder> pending = game.outside.pendingReminders;
  game.GetApp().Resume();
  return pending;
}

TEST(Reminders, TheFirstLaunchsHourOrElseThePresentOneSetsAllTenDelays) {
  // Hours 8 and 22 are used as stored, while 0, 7 and 23 fall back on the clock: 23 at 10:15 gives
  // 10h. The rows at 15:59 and 16:00 hold the jump from 5h to 15h.
  const struct {
    int sessionStartHour;
    std::string now;
    std::chrono::hours first;
  } rows[] = {{14, "09:05", 14h}, {8, "18:40", 8h},  {22, "10:15", 22h}, {23, "10:15", 10h},
              {7, "15:59", 5h},   {7, "16:00", 15h}, {0, "18:40", 13h}};
  for (const auto& [sessionStartHour, now, first] : rows) {
    Game game({{"Notifications", 1}, {"sessionStartHour", sessionStartHour}},
              {.now = "2026-03-04T" + now + ":00"});
    std::vector<std::chrono::seconds> delays, expected;
    for (const Reminder& reminder : PendingAfterPause(game)) delays.push_back(reminder.delay);
    // With a first delay of 14h this gives 14h, 38h and so on to 182h, then 350h and 686h.
    for (const int day : {0, 1, 2, 3, 4, 5, 6, 7, 14, 28}) expected.emplace_back(first + day * 24h);
    EXPECT_EQ(delays, expected) << sessionStartHour << " " << now;
  }
}

TEST(Reminders, TheTextsAreShuffledAroundTheGiftAndTheDiamonds) {
  Game game({{"Notifications", 1}});
  Shell& shell = game.GetApp().GetShell();
  std::set<std::string> firstTexts;
  for (int round = 0; round < 20; ++round) {
    for (const auto& [isTutorial, bonusDay, hasGift] :
         {std::tuple{false, 8, true}, {false, 9, false}, {true, 0, false}}) {
      shell.isTutoEnable = isTutorial;
      shell.bonusDay = bonusDay;
      std::vector<std::string> bodies;
      for (const Reminder& reminder : PendingAfterPause(game)) bodies.push_back(reminder.body);
      ASSERT_THAT(bodies, SizeIs(10));
      EXPECT_EQ(bodies[1] == gift, hasGift);
      EXPECT_EQ(bodies[3], "Click to win diamonds !");
      // Eight different texts fill ten places, so the last two repeat the eighth and the seventh.
      EXPECT_THAT(std::set(bodies.begin(), bodies.begin() + 8), SizeIs(8));
      EXPECT_EQ(bodies[8], bodies[7]);
      EXPECT_EQ(bodies[9], bodies[6]);
      firstTexts.insert(bodies[0]);
    }
  }
  EXPECT_THAT(firstTexts, testing::AllOf(SizeIs(7), testing::Not(testing::Contains("I miss you !"))));
}

TEST(Reminders, TheSwitchSchedulesOneSetWhichAReturnOrALaunchCancels) {
  Game game;
  // A reference to the live list, so later checks see it change.
  const std::vector<Reminder>& pending = game.outside.pendingReminders;
  EXPECT_THAT(PendingAfterPause(game), IsEmpty());

  EXPECT_EQ(game.Tap("top.options").Wait(1).Tap("options.reminders").Int("Notifications"), 1);
  EXPECT_THAT(pending, SizeIs(10));
  // Pausing with ten already pending must replace them, or there would be twenty.
  EXPECT_THAT(PendingAfterPause(game), SizeIs(10));
  EXPECT_THAT(pending, IsEmpty());

  // Empties the event journal, so that the ten counted next come from the relaunch alone.
  game.Events("reminder");
  game.Relaunch(60);
  EXPECT_THAT(game.Events("reminder"), testing::AllOf(SizeIs(10), testing::Each("Zib")));
  EXPECT_THAT(pending, IsEmpty());

  game.Tap("top.options").Wait(1).Tap("options.reminders").Tap("options.reminders");
  EXPECT_THAT(pending, SizeIs(10));
  EXPECT_EQ(game.Tap("options.reminders").Int("Notifications"), 0);
  EXPECT_THAT(pending, IsEmpty());
}

}  // namespace
}  // namespace zib
