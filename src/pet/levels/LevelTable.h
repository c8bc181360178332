// How many points each level takes and what it brings.
#pragma once

#include "engine/resources/Data.h"

namespace zib {

class LevelTable {
 public:
  // Every later level spans the same points as this one.
  static constexpr int topLevel = 100;
  // The share of its span at which a level is done.
  static constexpr float dueAt = 0.95f;

  struct Stage {
    std::string growName;
    float growBarValue;
  };

  explicit LevelTable(const Data& data);

  int Start(int level) const { return levelStep[std::min(level, topLevel)]; }
  int End(int level) const { return levelStep[std::min(level, topLevel) + 1]; }
  float Fraction(int level, int points) const;
  bool IsDue(int level, int points) const { return Fraction(level, points) >= dueAt; }
  // The level from which one level-up lands where the points belong; none when they are beyond the table.
  std::optional<int> LevelToLeave(int level, int points) const;

  int Coins(int level) const { return coins.At(level); }
  int VideoCoins(int level) const { return videoCoins.At(level); }
  static int Diamonds(int level);
  // The stage that the pet grows into on reaching this level.
  static std::optional<int> StageAt(int level);
  const Stage& StageOf(int stage) const;

  // The sticker draws that every level brings.
  const int stickers;
  // For a whole bar gained asleep, and at play.
  const float pointsPerEnergy;
  const float pointsPerJoy;

 private:
  struct Reward {
    explicit Reward(const Data& data) : base(data["base"].Int(0)), perLevel(data["perLevel"].Int(0)) {}
    int At(int level) const { return SaturateToInt(base + static_cast<double>(perLevel) * level); }

    int base;
    int perLevel;
  };

  std::vector<int> levelStep;
  std::vector<Stage> stages;
  Reward coins;
  Reward videoCoins;
};

}  // namespace zib
