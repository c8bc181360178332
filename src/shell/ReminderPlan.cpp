/*
 * Builds the list in three steps: shuffle the general texts, choose the delay to the first
 * reminder, then add whole days to that delay for each entry. It only returns the plan and
 * schedules nothing itself.
 */
#include "shell/ReminderPlan.h"

namespace zib {
namespace {

using std::chrono::days;
using std::chrono::hours;

// These sentences are handed to `texts.Text` as they stand, so editing one also changes what is
// looked up.
constexpr std::array generalTexts{"I feel funny !",
                                  "I miss you !",
                                  "Don’t you miss me ?!",
                                  "You don’t love me anymore ?",
                                  "I could go for something to eat.",
                                  "Don’t you want to play with me ?",
                                  "Hey, have you forgotten me ?",
                                  "Do you think about me ?"};
constexpr auto giftText = "Get your gift !";
constexpr auto diamondsText = "Click to win diamonds !";
constexpr int giftDays = 9;

// A first launch by day sets the delay for ever. After one by night, the first reminder aims at this evening,
// or from the afternoon on at the next morning.
hours FirstDelay(int sessionStartHour, int hour) {
  constexpr int dayStart = 8, dayEnd = 22, afternoon = 16, evening = 20, nextMorning = 31;
  // Here the hour of day serves as a number of hours: a first launch at 10 gives a delay of 10
  // hours, whatever the time is now.
  if (sessionStartHour >= dayStart && sessionStartHour <= dayEnd) return hours(sessionStartHour);
  // At 2 o'clock this gives 20 - 2 = 18 hours, and at 23 it gives 31 - 23 = 8, which is 7 the next
  // morning.
  return hours((hour < afternoon ? evening : nextMorning) - hour);
}

// Sattolo's shuffle, which leaves no text in its place.
auto ShuffledTexts(Random& random) {
  auto texts = generalTexts;
  // The draw stops short of `i`; including it would let a text stay where it is.
  for (int i = static_cast<int>(texts.size()) - 1; i > 0; --i) std::swap(texts[i], texts[random.Int(0, i)]);
  return texts;
}

}  // namespace

std::vector<Reminder> PlanReminders(const Shell& shell, const Localization& texts, Random& random) {
  const auto general = ShuffledTexts(random);
  const bool hasGift = !shell.isTutoEnable && shell.bonusDay < giftDays;
  const std::pair<int, const char*> plan[] = {{0, general[1]},  {1, hasGift ? giftText : general[2]},
                                              {2, general[3]},  {3, diamondsText},
                                              {4, general[4]},  {5, general[5]},
                                              {6, general[6]},  {7, general[7]},
                                              {14, general[7]}, {28, general[6]}};
  const hours first = FirstDelay(shell.sessionStartHour, shell.clock.Hour());
  std::vector<Reminder> reminders;
  // With a first delay of 10 hours, the entry for day 3 comes 72 + 10 = 82 hours from now.
  for (const auto& [day, text] : plan)
    reminders.push_back({first + days(day), productName, texts.Text(text)});
  return reminders;
}

}  // namespace zib
