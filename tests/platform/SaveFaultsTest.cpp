/*
 * Makes the system refuse the game its files, through permissions, failing opens, a full disk or a
 * directory in a file's place, and checks both the exact message and that the files are left as
 * they were. A save that cannot be read stops the launch with a FatalError, while one that cannot
 * be written is played and the trouble logged. Faults that would outlast a test are caused in a
 * forked game, whose exit status tells the parent whether its expectations held. Tests of
 * permissions run as an ordinary user, as the superuser is not held back by them.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/core/FatalError.h"
#include "platform/SaveFile.h"
#include "platform/SaveStore.h"

namespace zib {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// The directory comes first, since its files can be neither listed nor changed without access to
// it. The files lose execute permission, so a directory among them could no longer be entered.
void AllowAll(const fs::path& directory) {
  fs::permissions(directory, fs::perms::owner_all);
  for (const fs::path& file : fs::directory_iterator(directory)) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(Store, ASaveThatTheDiskOrItsPermissionsKeepFromTheGameStopsItAndStaysWhereItIs) {
  if (!CanFailOpens()) GTEST_SKIP() << "this system does not let a process filter its own calls";
  const fs::path backup = directory / "backup.db", wal = directory / "save.db-wal";
  struct Fault {
    const char* name;
    fs::path file;
    std::function<void()> cause;
    const char* reason;
    int frameKept;
  };
  // The frame kept tells which file has the last word: 3 is in the save, 4 is in the log alone,
  // and 2 is in the backup.
  const Fault faults[] = {
      {"no permission", save, [&] { fs::permissions(save, fs::perms::none); }, "Permission denied", 3},
      {"EIO at its open", save, [] { FailOpens(sqliteReadFlags, EIO); }, "Input/output error", 3},
      {"ENOSPC at its open", save, [] { FailOpens(sqliteReadFlags, ENOSPC); }, "No space left on device", 3},
      {"its log, with no permission", wal, [&] { fs::permissions(wal, fs::perms::none); },
       "Permission denied", 4},
      {"the backup, without the save", backup, [&] { fs::permissions(backup, fs::perms::none); },
       "Permission denied", 2}};

  AsOrdinaryUser([&] {
    for (const auto& [name, file, cause, reason, frameKept] : faults) {
      fs::remove_all(directory);
      Launch(Frame(2));
      {
        Preferences later(directory);
        Play(later, Frame(3));
      }
      // The backup is read when the save is missing, and a log exists after a kill, so those two
      // faults need a state of their own.
      if (file == backup) fs::remove(save);
      if (file == wal) PlayAndDie(Frame(4));
      const auto before = Files();

      // A filter on failing opens stays with the child. Permissions changed on the files do not,
      // and the parent has to put them back before it looks.
      const pid_t game = Fork([&] {
        cause();
        CapturedLog launchLog;
        EXPECT_THAT([&] { Preferences{directory}; },
                    ThrowsMessage<FatalError>(StrEq("cannot read " + file.string() + ": " + reason)));
        // The reason travels in the exception, so it must not be logged a second time.
        EXPECT_THAT(launchLog.Text(), IsEmpty());
      });
      EXPECT_EQ(WaitFor(game), 0) << name;
      AllowAll(directory);
      // A refused read says nothing about the contents, so the save must not be moved aside as a
      // damaged one would be, nor replaced from the backup.
      EXPECT_TRUE(Files() == before) << name;
      EXPECT_TRUE(Saved() == Frame(frameKept)) << name;
    }
  });
}

TEST_F(Store, ASaveDirectoryThatCannotBeReadStopsTheGameButOneThatCannotBeListedIsPlayed) {
  if (!CanFailOpens()) GTEST_SKIP() << "this system does not let a process filter its own calls";
  const std::string cannotRead = "cannot read the save in " + directory.string() + ": ";
  // With these the files in the directory can be opened by name, but their names cannot be listed.
  const auto unlisted = fs::perms::owner_write | fs::perms::owner_exec;
  AsOrdinaryUser([&] {
    Launch(Frame(1));
    const auto before = Files();
    fs::permissions(directory, fs::perms::none);
    EXPECT_THAT([&] { Preferences{directory}; },
                ThrowsMessage<FatalError>(StrEq(cannotRead + "Permission denied")));
    AllowAll(directory);
    const pid_t game = Fork([&] {
      FailOpens(directoryFlags, EIO);
      EXPECT_THAT([&] { Preferences{directory}; },
                  ThrowsMessage<FatalError>(StrEq(cannotRead + "Input/output error")));
    });
    EXPECT_EQ(WaitFor(game), 0);
    EXPECT_TRUE(Files() == before);

    for (const bool isNew : {false, true}) {
      // The second round starts from an empty directory, so making a new save has to work without
      // listing too.
      if (isNew) fs::remove_all(directory), fs::create_directory(directory);
      fs::permissions(directory, unlisted);
      {
        Preferences prefs(directory);
        EXPECT_TRUE(prefs.All() == (isNew ? SavedValues() : Frame(1))) << isNew;
        // The lock has to hold in a directory that cannot be listed.
        EXPECT_THAT([&] { Preferences{directory}; }, ThrowsMessage<FatalError>(HasSubstr("already running")));
        Play(prefs, Frame(2));
        prefs.KeepBackup();
      }
      EXPECT_TRUE(Saved() == Frame(2)) << isNew;
      AllowAll(directory);
    }
    EXPECT_THAT(log.Text(), IsEmpty());
  });
}

TEST_F(Store, EachKindOfFailureIsToldOnceInItsOwnWordsAndSoAreChangesLostAtTheExit) {
  const fs::path backup = directory / "backup.db";
  Launch(Frame(1));
  fs::remove(backup);
  // A directory at the backup's path makes each attempt to write the file fail.
  fs::create_directory(backup);
  std::optional<Preferences> prefs(directory);
  Play(*prefs, Frame(2));
  prefs->KeepBackup();
  // The second failure of the same kind must not add a line.
  prefs->KeepBackup();
  {
    const FullDisk full(0);
    Play(*prefs, Frame(3));
    // One commit more than the frames between retries, so at least one retry fails here unlogged;
    // the flush then brings on another.
    for (int frame = 0; frame <= SaveFile::framesBetweenRetries; ++frame) prefs->Commit();
    prefs->Flush();
    prefs->Commit();
    // Closes the game while the disk is still full, so the last retry fails as well and the loss
    // has to be told.
    prefs.reset();
  }

  const std::string& text = log.Text();
  EXPECT_EQ(std::ranges::count(text, '\n'), 3) << text;
  EXPECT_EQ(LinesWith(text, "cannot keep the backup " + backup.string() + ": Is a directory"), 1) << text;
  EXPECT_EQ(LinesWith(text, "cannot save in " + directory.string() + ", and will keep trying"), 1) << text;
  EXPECT_EQ(LinesWith(text, "400 changed keys could not be saved"), 1) << text;
  EXPECT_TRUE(Saved() == Frame(2));
}

TEST_F(Store, ASaveThatMayOnlyBeReadIsCalledSo) {
  AsOrdinaryUser([&] {
    // A read-only directory stops the saving as well, since SQLite needs to make files beside the
    // save. The message has to name whichever of the two is at fault.
    for (const fs::path& readOnly : {save, directory}) {
      fs::remove_all(directory);
      Launch(Frame(1));
      // Takes away just the right to write, so reading and entering still work.
      fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::remove);
      CapturedLog runLog;
      {
        Preferences prefs(directory);
        Play(prefs, Frame(2));
      }
      const std::string& text = runLog.Text();
      EXPECT_EQ(LinesWith(text, "cannot save in " + directory.string() +
                                    ", and will keep trying: " + readOnly.string() + " is read-only"),
                1)
          << text;
      EXPECT_EQ(LinesWith(text, "400 changed keys could not be saved"), 1) << text;
      fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
      // The changes were lost at the exit, and the save still holds the frame from before.
      EXPECT_TRUE(Saved() == Frame(1)) << readOnly;
    }
  });
}

TEST_F(Store, AFailureThatIsNotTheReadOnlySavesIsToldInItsOwnWords) {
  if (!CanFailOpens()) GTEST_SKIP() << "this system does not let a process filter its own calls";
  const fs::path backup = directory / "backup.db";
  AsOrdinaryUser([&] {
    Launch(Frame(1));
    fs::remove(backup);
    fs::create_directory(backup);
    // The save is read-only throughout, but neither failure below comes from that, so neither
    // message may say so.
    fs::permissions(save, fs::perms::owner_write, fs::perm_options::remove);
    const pid_t game = Fork([&] {
      CapturedLog runLog;
      {
        Preferences prefs(directory);
        prefs.KeepBackup();
        // Installed after the launch and the backup, so the failing open is the one made while the
        // game closes.
        FailOpens(sqliteReadFlags, EIO);
      }
      EXPECT_EQ(runLog.Text(), "zib: cannot keep the backup " + backup.string() +
                                   ": Is a directory\nzib: cannot read back " + save.string() +
                                   ": Input/output error\n");
    });
    EXPECT_EQ(WaitFor(game), 0);
  });
}

TEST_F(Store, ANameThatIsNotTextIsLoggedEscapedOnOneLine) {
  // Holds a line break, a control character, two sequences that are not valid UTF-8 and a valid é.
  // \xc0\x80 is an overlong form of zero and has to be refused, though its bytes look like a pair.
  const fs::path odd = temp.Path() / "line\nbreak\x7f \xff\xc0\x80 é";
  // Each bad byte is escaped by itself, while the space and the é stay readable.
  const std::string shown = temp.Path().string() + "/line\\x0abreak\\x7f \\xff\\xc0\\x80 é";
  Overwrite(odd, "");
  EXPECT_THAT([&] { Preferences{odd}; }, ThrowsMessage<FatalError>(StrEq(shown + " is not a directory")));

  // The same name now serves as a save directory, so a path is escaped for the log as it is for
  // the exception, and playing under such a name still works.
  fs::remove(odd);
  {
    Preferences prefs(odd);
    Play(prefs, Frame(1));
    fs::create_directory(odd / "backup.db");
    prefs.KeepBackup();
  }
  EXPECT_EQ(log.Text(), "zib: cannot keep the backup " + shown + "/backup.db: Is a directory\n");
}

}  // namespace
}  // namespace zib
