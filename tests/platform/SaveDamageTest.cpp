/*
 * Damages the save and its write-ahead log byte by byte or replaces them under the running game,
 * and checks that the values read are those of one whole state. The first tests flip bits in a
 * closed save and edit one from before checksums; the next breaks the files while the game holds
 * them. The fixture DamagedLog then builds a log of three commits once for each test and launches
 * on damaged copies of it. Messages are checked too, since a loss has to be told and a log cut
 * short by a kill must not be reported as one.
 */
#include <gmock/gmock.h>

#include <csignal>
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
    // The same key has a different value for each number, such as 105 in Mixed(1) and 205 in
    // Mixed(2) for row 5, so a mixture of two states equals neither.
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
  // The save holds Mixed(2) and the backup Mixed(1), so the values show whether a launch fell
  // back.
  const std::string sound = ContentsOf(save), backedUp = ContentsOf(backup);
  // Without a log the save file alone is complete, and copying it copies everything.
  ASSERT_FALSE(fs::exists(SaveDatabase::WalOf(save)));

  // Every bit of the header, where SQLite keeps what it needs to read the rest, and bits at random elsewhere.
  constexpr std::size_t headerBits = 100 * 8;
  constexpr int randomFlips = 400;
  std::vector<std::size_t> bits(headerBits);
  std::iota(bits.begin(), bits.end(), 0);
  // The fixed seed makes a failure repeatable.
  std::mt19937 random(18);
  std::uniform_int_distribution<std::size_t> anywhere(headerBits, sound.size() * 8 - 1);
  for (int flip = 0; flip < randomFlips; ++flip) bits.push_back(anywhere(random));

  int found = 0;
  for (const std::size_t bit : bits) {
    fs::remove_all(directory);
    fs::create_directory(directory);
    std::string damaged = sound;
    // Bit 805, for example, is in byte 100 under the mask 1 << 5.
    damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
    Overwrite(save, damaged);
    Overwrite(backup, backedUp);
    {
      const CapturedLog launchLog;
      Preferences prefs(directory);
      // A flip may go unnoticed when it hits bytes that carry no value, so Mixed(2) is allowed as
      // well; what may not appear is anything else.
      const bool isSound = prefs.All() == Mixed(2);
      ASSERT_TRUE(isSound || prefs.All() == Mixed(1)) << "bit " << bit;
      found += isSound ? 0 : 1;
      // Gives the session something to commit, and then asks for a backup while the damage may
      // still be in the save. A backup made from a damaged page would show in the check below.
      prefs.SetInt("Played", 1);
      prefs.Commit();
      prefs.KeepBackup();
    }
    SavedValues kept = SaveDatabase::Read(backup).values;
    // Erasing does nothing if the backup is older than this key.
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
  // This launch accepts the edited row, since there is no checksum to compare, and leaves a save
  // that has one.
  EXPECT_TRUE(Saved() == edited);
  EXPECT_THAT(log.Text(), testing::IsEmpty());

  // The same kind of edit now disagrees with the checksum, so the launch goes to the backup, which
  // still holds Mixed(1).
  RunSql("UPDATE preferences SET value = 8 WHERE key = 'Character_Custom_Hats0'");
  EXPECT_TRUE(Saved() == Mixed(1));
  EXPECT_THAT(log.Text(), HasSubstr("do not match their checksum"));
}

TEST_F(Store, ASaveRemovedReplacedOrDamagedUnderTheRunningGameIsWrittenAnewFromMemory) {
  const fs::path backup = directory / "backup.db", elsewhere = temp.Path() / "elsewhere.db";
  struct Fault {
    const char* name;
    std::function<void()> cause;
    // Else it is found when the game closes.
    bool isFoundAtTheNextCommit;
  };
  const Fault faults[] = {
      {"the directory removed", [&] { fs::remove_all(directory); }, true},
      {"the directory moved away", [&] { fs::rename(directory, temp.Path() / "moved"); }, true},
      {"the save removed", [&] { fs::remove(save); }, true},
      {"its log removed", [&] { fs::remove(SaveDatabase::WalOf(save)); }, true},
      {"another save put in its place",
       [&] {
         // Copying first and renaming over the save gives the path another file, while the running
         // game keeps the old one open.
         fs::copy_file(backup, elsewhere);
         fs::rename(elsewhere, save);
       },
       true},
      {"the save cut to nothing", [&] { fs::resize_file(save, 0); }, false},
      {"the save zeroed", [&] { Overwrite(save, std::string(fs::file_size(save), '\0')); }, false}};

  // Frames that change one key each, so that closing the game leaves the rest of the file as the fault left
  // it.
  constexpr const char* key = "A rather long key 0";
  // The expected end is every key of Frame(1) with just this one at 3. Writing the changed key
  // alone would lose the others.
  SavedValues last = Frame(1);
  last.insert_or_assign(key, 3);

  for (const auto& [name, cause, isFoundAtTheNextCommit] : faults) {
    fs::remove_all(directory);
    fs::remove_all(temp.Path() / "moved");
    Launch(Frame(1));
    CapturedLog runLog;
    {
      Preferences prefs(directory);
      Play(prefs, {{key, 2}});
      cause();
      Play(prefs, {{key, 3}});
      // A removal or a swap shows in the directory at the next commit. The two faults that change
      // the contents of the same file may go unseen until the game closes, so they are not checked
      // here.
      EXPECT_TRUE(!isFoundAtTheNextCommit || OnDisk() == last) << name;
    }
    EXPECT_TRUE(Saved() == last) << name;
    const std::string& text = runLog.Text();
    EXPECT_THAT(text, HasSubstr("while the game ran; it is written anew from memory")) << name;
    // One line tells that the save is written anew, and a second is allowed for when a damaged
    // file is moved aside.
    EXPECT_EQ(std::ranges::count(text, '\n'), text.find("goes aside") == text.npos ? 1 : 2) << name << text;
  }
}

// A save whose log holds three committed frames of several pages each, as a kill leaves them.
class DamagedLog : public Store {
 protected:
  // SQLite's log starts with a header of 32 bytes, and each page in it has 24 bytes of its own in
  // front.
  static constexpr std::size_t logHeaderBytes = 32;
  static constexpr std::size_t frameBytes = 24 + pageBytes;

  void SetUp() override {
    Launch(Frame(0));
    // The game kills itself, so no destructor runs to fold the log into the save. The save stays
    // at Frame(0) and the log holds commits 1 to 3.
    const pid_t game = Fork([&] {
      Preferences prefs(directory);
      for (int frame = 1; frame <= 3; ++frame) Play(prefs, Frame(frame));
      raise(SIGKILL);
    });
    ASSERT_EQ(WaitFor(game), SIGKILL);
    sound = ContentsOf(save);
    log = ContentsOf(wal);
    backedUp = ContentsOf(backup);
    // CommitAt divides the log into three equal parts, which is right only if each commit wrote
    // the same number of pages.
    ASSERT_EQ((log.size() - logHeaderBytes) % (3 * frameBytes), 0);
  }

  // Where the log's pages of that commit begin.
  std::size_t CommitAt(int commit) const {
    // Commits count from 0, so CommitAt(0) is the end of the header and CommitAt(2) the start of
    // the last commit. Multiplying before dividing keeps the result exact.
    return logHeaderBytes + commit * (log.size() - logHeaderBytes) / 3;
  }

  // Launches on the damaged log, and tells whether the launch said that frames were lost.
  bool LaunchIsTold(const std::string& damaged, SavedValues& found) {
    // Starts from a fresh directory each time, so an unreadable-1 file found afterwards comes from
    // this launch.
    fs::remove_all(directory);
    fs::create_directory(directory);
    Overwrite(save, sound);
    Overwrite(wal, damaged);
    Overwrite(backup, backedUp);
    CapturedLog launchLog;
    found = Saved();
    const bool isTold = launchLog.Text().find("frames of it cannot be applied") != std::string::npos;
    // The message and the log kept aside have to go together: neither a loss without its evidence
    // nor evidence without a word.
    EXPECT_EQ(isTold, fs::exists(directory / "unreadable-1.db-wal"));
    return isTold;
  }

  const fs::path wal = SaveDatabase::WalOf(save);
  const fs::path backup = directory / "backup.db";
  // This log hides the fixture's captured one, so the tests of this class capture their messages
  // in a log of their own.
  std::string sound, log, backedUp;
};

void Flip(std::string& bytes, std::size_t bit) {
  bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
}

TEST_F(DamagedLog, IsToldOfKeptAsideWithItsSaveAndNotTakenForACutShortOne) {
  struct Damage {
    const char* name;
    std::function<void(std::string&)> damage;
    bool isTold;
    int frameLeft;
  };
  // Commits before the damage still count and those after it do not: zeros over the second leave
  // Frame(1), although the third is intact. A log cut in its last page is what a kill leaves, so
  // Frame(2) is right there and nothing is told.
  const Damage damages[] = {
      {"a bit of the first commit", [&](std::string& bytes) { Flip(bytes, CommitAt(0) * 8 + 900); }, true, 0},
      {"zeros over the second commit",
       [&](std::string& bytes) { std::fill(&bytes[CommitAt(1)], &bytes[CommitAt(2)], '\0'); }, true, 1},
      {"a bit of the header", [](std::string& bytes) { Flip(bytes, 17 * 8); }, true, 0},
      {"the last commit cut short, as a kill leaves it",
       [&](std::string& bytes) { bytes.resize(bytes.size() - frameBytes / 2); }, false, 2},
      {"nothing", [](std::string&) {}, false, 3}};

  for (const auto& [name, damage, isTold, frameLeft] : damages) {
    std::string damaged = log;
    damage(damaged);
    SavedValues found;
    EXPECT_EQ(LaunchIsTold(damaged, found), isTold) << name;
    EXPECT_TRUE(found == Frame(frameLeft)) << name;
    if (isTold) {
      EXPECT_TRUE(ContentsOf(directory / "unreadable-1.db-wal") == damaged) << name;
      EXPECT_TRUE(ContentsOf(directory / "unreadable-1.db") == sound) << name;
    }
    // The launch before has already settled the damage, so the next one finds the same values and
    // has nothing to say.
    CapturedLog nextLog;
    EXPECT_TRUE(Saved() == Frame(frameLeft)) << name;
    EXPECT_THAT(nextLog.Text(), testing::IsEmpty()) << name;
  }
}

TEST_F(DamagedLog, AFlippedBitBeforeTheLastCommitIsAlwaysTold) {
  constexpr int flips = 200;
  std::mt19937 random(408);
  std::uniform_int_distribution<std::size_t> anywhere(0, log.size() * 8 - 1);
  int told = 0;
  for (int flip = 0; flip < flips; ++flip) {
    const std::size_t bit = anywhere(random);
    std::string damaged = log;
    Flip(damaged, bit);
    SavedValues found;
    const bool isTold = LaunchIsTold(damaged, found);
    told += isTold ? 1 : 0;
    // Damage in the last commit can look like a write that was cut short, so it may go untold.
    // Before that, sound pages follow the damage and the launch has to tell.
    ASSERT_TRUE(isTold || bit / 8 >= CommitAt(2)) << "bit " << bit;
    ASSERT_TRUE(found == Frame(0) || found == Frame(1) || found == Frame(2) || found == Frame(3))
        << "bit " << bit;
  }
  std::printf("%d of %d flipped bits of the log were told\n", told, flips);
}

}  // namespace
}  // namespace zib
