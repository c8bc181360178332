#include <gmock/gmock.h>

#include <random>

#include "platform/SaveDatabase.h"
#include "platform/SaveStore.h"

namespace zib {
namespace {

using testing::HasSubstr;

// Whole numbers, floats and texts, as a player's save holds them.
SavedValues Mixed(int number) {
  constexpr int rows = 100;
  SavedValues values;
  for (int row = 0; row < rows; ++row) {
    const std::string stem = "Character_Custom_Hats" + std::to_string(row);
    values[stem] = number * rows + row;
    values[stem + "_Bar"] = static_cast<float>(number) + static_cast<float>(row) / 7;
    values[stem + "_Name"] = "Diamonds " + std::to_string(number);
  }
  return values;
}

TEST_F(Store, AFlippedBitIsFoundAndNeverReachesTheBackup) {
  const fs::path backup = directory / "backup.db";
  Launch(Mixed(1));
  {
    Preferences later(directory);
    Play(later, Mixed(2));
  }
  const std::string sound = ContentsOf(save), backedUp = ContentsOf(backup);
  ASSERT_FALSE(fs::exists(SaveDatabase::WalOf(save)));

  // Every bit of the header, where SQLite keeps what it needs to read the rest, and bits at random elsewhere.
  constexpr std::size_t headerBits = 100 * 8;
  constexpr int randomFlips = 400;
  std::vector<std::size_t> bits(headerBits);
  std::iota(bits.begin(), bits.end(), 0);
  std::mt19937 random(18);
  std::uniform_int_distribution<std::size_t> anywhere(headerBits, sound.size() * 8 - 1);
  for (int flip = 0; flip < randomFlips; ++flip) bits.push_back(anywhere(random));

  int found = 0;
  for (const std::size_t bit : bits) {
    fs::remove_all(directory);
    fs::create_directory(directory);
    std::string damaged = sound;
    damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
    Overwrite(save, damaged);
    Overwrite(backup, backedUp);
    {
      const CapturedLog launchLog;
      Preferences prefs(directory);
      const bool isSound = prefs.All() == Mixed(2);
      ASSERT_TRUE(isSound || prefs.All() == Mixed(1)) << "bit " << bit;
      found += isSound ? 0 : 1;
      prefs.SetInt("Played", 1);
      prefs.Commit();
      prefs.KeepBackup();
    }
    SavedValues kept = SaveDatabase::Read(backup).values;
    kept.erase("Played");
    ASSERT_TRUE(kept == Mixed(1) || kept == Mixed(2)) << "bit " << bit;
  }
  std::printf("%d of %zu flipped bits were found\n", found, bits.size());
}

TEST_F(Store, ASaveFromBeforeChecksumsIsReadAsItIsOnce) {
  constexpr const char* key = "Character_Custom_Hats0";
  Launch(Mixed(1));
  RunSql("PRAGMA user_version = 0; UPDATE preferences SET value = 7 WHERE key = 'Character_Custom_Hats0'");
  SavedValues edited = Mixed(1);
  edited[key] = 7;
  EXPECT_TRUE(Saved() == edited);
  EXPECT_THAT(log.Text(), testing::IsEmpty());

  RunSql("UPDATE preferences SET value = 8 WHERE key = 'Character_Custom_Hats0'");
  EXPECT_TRUE(Saved() == Mixed(1));
  EXPECT_THAT(log.Text(), HasSubstr("do not match their checksum"));
}

}  // namespace
}  // namespace zib
