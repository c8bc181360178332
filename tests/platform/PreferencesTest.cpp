/*
 * Plays sessions of Preferences over a save directory and checks what a later launch finds after
 * ordinary play, kills, damage, full or read-only disks and second instances. Most tests put a
 * known save in place, change it through Preferences or behind its back, and compare whole sets of
 * values. The rule under test is that a committed frame is kept entire or not at all, with the
 * backup as the fallback. Saved goes through a launch and so may repair the save, while OnDisk is
 * used to look at it while the game still runs.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <limits>
#include <thread>

#include "engine/core/FatalError.h"
#include "platform/SaveFile.h"
#include "platform/SaveStore.h"

namespace zib {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

TEST_F(Store, ValuesComeBackExactlyAndInTheirOwnType) {
  // The last text is five bytes, three for the Thai letter, then a zero byte and one that is not
  // valid UTF-8. The length is passed so that the text does not end at the zero.
  const SavedValues values = {{"least", Ints::min()},
                              {"most", Ints::max()},
                              {"whole float", 1.0f},
                              {"third", 1.0f / 3},
                              {"tiny", Floats::denorm_min()},
                              {"huge", Floats::lowest()},
                              {"digits", "012"},
                              {"empty", ""},
                              {"Zoé's", std::string("ก\0\xff", 5)}};
  // "digits" starts as the number 12 and becomes the text "012", so its type has to change with it
  // and the leading zero has to survive.
  Launch({{"gone", 1}, {"digits", 12}});
  {
    Preferences prefs(directory);
    prefs.Remove("gone");
    Play(prefs, values);
  }
  EXPECT_EQ(Saved(), values);
  EXPECT_THAT(log.Text(), IsEmpty());
}

TEST_F(Store, AWrongTypeOrAnImpossibleNumberReadsAsAbsent) {
  Launch({{"int", 1}, {"float", 2.0f}, {"text", "3"}});
  // In a save from before checksums, which is read as it is.
  RunSql(
      "PRAGMA user_version = 0; INSERT INTO preferences VALUES ('a', 2147483648), ('b', -2147483649),"
      "('c', 9e999), ('d', -1e39), ('e', NULL), ('f', x'01')");
  Preferences prefs(directory);
  // The six inserted rows are dropped silently: a and b lie one past either end of int, c is
  // infinite, d is beyond the range of float, and e and f are a NULL and a blob.
  EXPECT_EQ(prefs.All().size(), 3);
  EXPECT_THAT(log.Text(), IsEmpty());
  // A value of another type is not converted: the float 2 asked for as an int gives the caller's
  // default, or zero where none is passed.
  EXPECT_EQ(prefs.Int("float", 7), 7);
  EXPECT_EQ(prefs.Int("text"), 0);
  EXPECT_EQ(prefs.Float("int", 7), 7);
  EXPECT_EQ(prefs.String("int"), "");

  for (const float number : {Floats::quiet_NaN(), Floats::infinity()}) {
    // Sets a good value first, so that the number that is not finite has to remove the key and not
    // merely be ignored.
    prefs.SetFloat("float", 2);
    prefs.SetFloat("float", number);
    EXPECT_FALSE(prefs.Has("float")) << number;
  }
}

TEST_F(Store, AddingSaturates) {
  Preferences prefs(directory);
  // The second case would pass the largest int by one and the third the smallest, which is
  // undefined behaviour for a plain addition.
  for (auto [from, amount, sum] :
       {std::tuple{5, -7, -2}, {Ints::max() - 1, 2, Ints::max()}, {-1, Ints::min(), Ints::min()}}) {
    prefs.SetInt("Coins", from);
    prefs.Add("Coins", amount);
    EXPECT_EQ(prefs.Int("Coins"), sum);
  }
}

TEST_F(Store, AnUnfinishedFrameReachesNeitherTheSaveNorTheBackup) {
  {
    Preferences prefs(directory);
    Play(prefs, {{"Coins", 100}});
    // This frame is not committed, so the flush, the backup and the closing of the game all have
    // to go by the 100 of the last commit.
    prefs.SetInt("Coins", 0);
    prefs.Flush();
    prefs.KeepBackup();
  }
  EXPECT_EQ(Saved(), (SavedValues{{"Coins", 100}}));
  // Without the save, the next launch has to read the backup, which shows what that one holds.
  fs::remove(save);
  EXPECT_EQ(Saved(), (SavedValues{{"Coins", 100}}));
}

TEST_F(Store, AFrameThatChangedNothingTouchesNoFile) {
  Launch({{"Coins", 1}, {"Name", "Zib"}});
  const auto before = Files();
  Preferences prefs(directory);
  prefs.SetString("Name", "Zib");
  // The changes cancel out: 1 + 5 - 5 is 1 again, and "Passing" comes and goes. A commit therefore
  // has to compare values and not just note that a setter was called.
  prefs.Add("Coins", 5);
  prefs.Add("Coins", -5);
  prefs.SetInt("Passing", 1);
  prefs.Remove("Passing");
  prefs.Flush();
  prefs.Commit();
  EXPECT_TRUE(Files() == before);
}

TEST_F(Store, AKillAtAnyMomentLeavesAWholeFrameAndLosesNoneThatWasCommitted) {
  // Shared memory lets the parent see what the forked game stores, and it outlives the kill.
  void* shared = mmap(nullptr, pageBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& committed = *new (shared) std::atomic<int>(0);
  // The first value of a frame tells its number; an empty save counts as frame 0.
  const auto frameOf = [](const SavedValues& values) {
    return values.empty() ? 0 : std::get<int>(values.begin()->second);
  };
  // Short sessions, so that kills also fall in launches, backups and exits.
  const auto playForEver = [&] {
    while (true) {
      Preferences prefs(directory);
      for (int frame = 0; frame < 4; ++frame) {
        if (frame == 1) prefs.KeepBackup();
        if (frame == 2) prefs.Flush();
        Play(prefs, Frame(frameOf(prefs.All()) + 1));
        // Stored after the commit, so a kill between the two leaves this number behind the save
        // but not ahead of it. That is why the check below allows a greater frame.
        committed = frameOf(prefs.All());
      }
    }
  };

  // Every third round starts without a directory and the two after it go on from what the kill
  // left. The last of the three waits until some frame is committed, so that its kill falls in a
  // game with a save.
  for (int round = 0; round < 150; ++round) {
    const bool isFirstLaunch = round % 3 == 0;
    if (isFirstLaunch) {
      fs::remove_all(directory);
      committed = 0;
    }
    const pid_t game = Fork(playForEver);
    while (round % 3 == 2 && committed == 0) std::this_thread::yield();
    // The delay grows with the round, by 30 or 130 microseconds, so the kills sweep over different
    // moments: round 100 waits 13 milliseconds and round 99, a first launch, about 3.
    std::this_thread::sleep_for(std::chrono::microseconds(round * (isFirstLaunch ? 30 : 130)));
    kill(game, SIGKILL);
    ASSERT_EQ(WaitFor(game), SIGKILL);

    const SavedValues found = Saved();
    // Equality with the frame of the number found rules out a mixture of two frames.
    ASSERT_TRUE(found.empty() || found == Frame(frameOf(found))) << "round " << round;
    ASSERT_GE(frameOf(found), committed) << "round " << round;
    ASSERT_THAT(log.Text(), IsEmpty());
  }
  munmap(shared, pageBytes);
}

TEST_F(Store, AnUnreadableSaveIsMovedAsideAndTheBackupTakesItsPlace) {
  // To SQLite a file of no bytes is a valid empty database, so "empty" has to be recognised as
  // damage by the game itself. The last two leave a sound database without the expected table.
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"garbage", [&] { Overwrite(save, std::string(pageBytes, '\1')); }},
      {"empty", [&] { fs::resize_file(save, 0); }},
      {"a page short", [&] { fs::resize_file(save, fs::file_size(save) - pageBytes); }},
      {"a byte short", [&] { fs::resize_file(save, fs::file_size(save) - 1); }},
      {"damaged write version", [&] { ScribbleAt(18, 1); }},
      {"damaged page", [&] { ScribbleAt(2 * pageBytes); }},
      {"damaged rows", [&] { ScribbleAt(3 * pageBytes - 200); }},
      {"no table", [&] { RunSql("DROP TABLE preferences"); }},
      {"another table",
       [&] { RunSql("DROP TABLE preferences; CREATE TABLE preferences (key, value TEXT)"); }}};

  std::vector<std::string> damaged;
  for (const auto& [name, damage] : faults) {
    Launch(Frame(2));
    {
      // Leaves Frame(3) in the save and Frame(2) in the backup, so the values read tell which file
      // they came from.
      Preferences later(directory);
      Play(later, Frame(3));
    }
    damage();
    damaged.push_back(ContentsOf(save));

    CapturedLog launchLog;
    EXPECT_TRUE(Saved() == Frame(2)) << name;
    EXPECT_THAT(launchLog.Text(), HasSubstr("from the backup")) << name;
    // The launch has also put the backup's values into a readable save, not just into memory.
    EXPECT_TRUE(SaveDatabase::Read(save).values == Frame(2)) << name;
  }
  // The directory is kept between the faults, so the numbers count up and no damaged save
  // overwrites an earlier one.
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const fs::path aside = directory / ("unreadable-" + std::to_string(i + 1) + ".db");
    EXPECT_TRUE(fs::exists(aside) && ContentsOf(aside) == damaged[i]) << faults[i].first;
  }
}

TEST_F(Store, TheWalGoesAsideWithItsSaveAndWithoutABackupTheGameStartsAnew) {
  for (const std::string& garbage : {std::string(), std::string(pageBytes, 'x')}) {
    fs::remove_all(directory);
    Launch(Frame(1));
    // The kill leaves the change in the write-ahead log, which the test needs to be there.
    PlayAndDie({{"Coins", 2}});
    const std::string wal = ContentsOf(directory / "save.db-wal");
    ASSERT_FALSE(wal.empty());
    Overwrite(save, garbage);
    Overwrite(directory / "backup.db", "garbage");

    Launch({{"Coins", 3}});
    EXPECT_EQ(Saved(), (SavedValues{{"Coins", 3}}));
    // The log belongs to the old save, so it follows it under the same number and does not stay
    // beside the new one. The backup, unreadable too, takes the next number.
    EXPECT_TRUE(ContentsOf(directory / "unreadable-1.db-wal") == wal);
    EXPECT_EQ(ContentsOf(directory / "unreadable-2.db"), "garbage");
  }
  EXPECT_THAT(log.Text(), HasSubstr("anew"));
}

TEST_F(Store, ASaveThatIsDamagedOrRemovedUnderTheRunningGameIsWrittenAgain) {
  for (const bool removed : {false, true}) {
    Launch(Frame(1));
    Preferences prefs(directory);
    ScribbleAt(0);
    if (removed) fs::remove(save);
    // Changes one key, yet the whole of memory has to be on disk afterwards, since the rest of the
    // save is damaged or gone.
    Play(prefs, {{"Coins", int{removed}}});
    EXPECT_TRUE(OnDisk() == prefs.All()) << removed;
  }
}

TEST_F(Store, AFullDiskKeepsTheOldSaveIsLoggedOnceAndIsRetried) {
  // No room at all, or room for a part of a transaction.
  for (const rlim_t room : {0, 2 * pageBytes}) {
    Launch(Frame(1));
    CapturedLog runLog;
    // The disk is full before the game opens the save, so reading must not depend on writing.
    std::optional<FullDisk> full(room);
    Preferences prefs(directory);
    const bool wasRead = prefs.All() == Frame(1);
    prefs.KeepBackup();
    // The first commit fails and the count is long enough for retries to fail as well, without a
    // further line in the log.
    for (int frame = 0; frame < 2 * SaveFile::framesBetweenRetries + 1; ++frame) Play(prefs, Frame(2));
    full.reset();

    EXPECT_TRUE(wasRead);
    Play(prefs, {{"A rather long key 0", 3}});
    EXPECT_TRUE(OnDisk() == Frame(1)) << "a retry waits";
    // Enough commits to reach the next retry, which has to write the values of all the failed
    // frames and not just the latest change.
    for (int frame = 0; frame < SaveFile::framesBetweenRetries; ++frame) prefs.Commit();
    EXPECT_TRUE(OnDisk() == prefs.All());
    // The backup that was to be taken fails too, and says so in its own words.
    EXPECT_EQ(std::ranges::count(runLog.Text(), '\n'), 2) << runLog.Text();
    EXPECT_EQ(LinesWith(runLog.Text(), "cannot save in"), 1) << runLog.Text();
    EXPECT_EQ(LinesWith(runLog.Text(), "cannot keep the backup"), 1) << runLog.Text();
  }
}

TEST_F(Store, AFlushAndTheExitRetryAtOnce) {
  std::optional<Preferences> prefs(directory);
  // The disk is full just for the length of this call, so whatever is tried afterwards has room.
  const auto failToSave = [&](int frame) {
    const FullDisk full(0);
    Play(*prefs, Frame(frame));
  };

  failToSave(1);
  EXPECT_THAT(OnDisk(), IsEmpty());
  // Ends the wait, so that the single commit after it tries again instead of being one of the
  // frames counted between retries.
  prefs->Flush();
  prefs->Commit();
  EXPECT_TRUE(OnDisk() == Frame(1));

  Play(*prefs, Frame(2));
  failToSave(3);
  EXPECT_TRUE(OnDisk() == Frame(2));
  // The exit retries Frame(3), but this change was not committed and must not go with it.
  prefs->SetInt("Unfinished", 1);
  prefs.reset();
  EXPECT_TRUE(Saved() == Frame(3));
  EXPECT_EQ(LoggedLines(), 1) << log.Text();
}

TEST_F(Store, AReadOnlySaveIsPlayedAndLeftAloneUntilItCanBeWritten) {
  // The superuser is not bound by permissions, so the test would prove nothing if it ran as root.
  AsOrdinaryUser([&] {
    for (const bool wasKilled : {false, true}) {
      Launch(Frame(wasKilled ? 1 : 2));
      // After a kill the newest frame is in the log, and it has to be read without folding the log
      // into the save.
      if (wasKilled) PlayAndDie(Frame(2));
      SetWritable(false);
      const auto before = Files();

      CapturedLog runLog;
      Preferences prefs(directory);
      EXPECT_TRUE(prefs.All() == Frame(2)) << wasKilled;
      prefs.KeepBackup();
      Play(prefs, Frame(3));
      EXPECT_TRUE(Files() == before) << wasKilled;
      // A game that cannot write still holds the lock.
      EXPECT_THROW(Preferences{directory}, FatalError);

      SetWritable(true);
      prefs.Flush();
      prefs.Commit();
      EXPECT_TRUE(OnDisk() == Frame(3)) << wasKilled;
      // One line for the backup and one for the commit that failed.
      EXPECT_EQ(std::ranges::count(runLog.Text(), '\n'), 2) << runLog.Text();
      EXPECT_EQ(LinesWith(runLog.Text(), "is read-only"), 2) << runLog.Text();
    }
  });
}

TEST_F(Store, ADirectoryThatCannotBeMadeYetIsRetriedButNeverTakenFromAnotherGame) {
  AsOrdinaryUser([&] {
    fs::create_directory(directory);
    SetWritable(false);
    // Neither directory nor lock can be made yet, so both games start.
    std::optional<Preferences> first(directory / "zib"), second(directory / "zib");
    Play(*first, Frame(1));
    Play(*second, Frame(2));
    SetWritable(true);
    // The first to close makes the directory and saves. The second then meets a save that is not
    // its own and has to leave it.
    first.reset();
    second.reset();
    EXPECT_TRUE(Preferences(directory / "zib").All() == Frame(1));
  });
}

TEST_F(Store, ASecondInstanceOrAFileForADirectoryIsRefused) {
  {
    Preferences first(directory);
    // The lock has to exclude a second instance within one process as well, which a lock held by
    // the process as a whole would let through; the fork covers another process.
    EXPECT_THAT([&] { Preferences{directory}; },
                testing::ThrowsMessage<FatalError>(HasSubstr("already running")));
    EXPECT_EQ(WaitFor(Fork([&] { EXPECT_THROW(Preferences{directory}, FatalError); })), 0);
    Play(first, Frame(1));
  }
  EXPECT_TRUE(Saved() == Frame(1));
  EXPECT_THROW(Preferences{save}, FatalError);
}

TEST_F(Store, AProgramThatOutlivesTheGameDoesNotKeepTheLock) {
  std::optional<Preferences> prefs(directory);
  FILE* program = popen("echo started; exec yes 2>/dev/null", "r");
  ASSERT_NE(program, nullptr);
  // The first byte shows that the program is running before the game lets go of the lock. It then
  // blocks on the full pipe and lives until pclose, so a lock descriptor it had inherited would
  // still be open when Saved launches.
  ASSERT_NE(std::fgetc(program), EOF);
  prefs.reset();
  EXPECT_NO_THROW(Saved());
  pclose(program);
}

}  // namespace
}  // namespace zib
