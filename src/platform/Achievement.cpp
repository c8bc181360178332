/*
 * Turns each member of the achievements data into a record, in the order the data gives them, with
 * the member's key as its id.
 */
#include "platform/Achievement.h"

namespace zib {

std::vector<Achievement> Achievement::ReadAll(const Resources& resources) {
  std::vector<Achievement> achievements;
  for (const Data& record : resources.Read("data/achievements").Members()) {
    record.AllowOnly({"goal", "secret"});
    // Starts with no goal, which remains so if the record names none.
    Achievement& achievement = achievements.emplace_back(record.Key());
    if (const auto goal = record.Find("goal")) achievement.goal = goal->Int(1);
    achievement.isSecret = record.Bool("secret", false);
  }
  return achievements;
}

}  // namespace zib
