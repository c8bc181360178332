#include "platform/SaveFile.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <csignal>
#include <vector>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"

namespace zib {
namespace {

namespace fs = std::filesystem;

enum class Sync { No, Yes };

// Throws when the directory will not say.
bool Exists(const fs::path& file) { return fs::exists(fs::symlink_status(file)); }

// The system's own words, without the operation and the paths that a filesystem_error adds.
std::string ReasonOf(const std::runtime_error& error) {
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  return Printable(system ? system->code().message() : error.what());
}

// A path comes from outside the game, and may hold anything but a zero.
std::string Shown(const fs::path& path) { return Printable(path.string()); }

bool AnyPartExists(const fs::path& file) { return Exists(file) || Exists(SaveDatabase::WalOf(file)); }

void SyncFile(const fs::path& file) {
  if (fsync(FileDescriptor(file).Number()) != 0) {
    throw std::system_error(errno, std::generic_category(), file.string());
  }
}

// A directory that may be searched but not listed cannot be opened, and so cannot be synced either.
void SyncDirectory(const fs::path& directory) {
  if (access(directory.c_str(), R_OK) == 0) SyncFile(directory);
}

// Says why in the same line as where the file goes.
void SetAside(const fs::path& file, std::string_view why) {
  if (!AnyPartExists(file)) return;
  fs::path aside;
  for (int number = 1; aside.empty() || AnyPartExists(aside); ++number) {
    aside = file.parent_path() / fmt::format("unreadable-{}.db", number);
  }
  const bool hasWal = Exists(SaveDatabase::WalOf(file));
  Log("{}; {} goes aside{} as {}", why, Shown(file.filename()), hasWal ? " with its log" : "",
      Shown(aside.filename()));
  // The WAL goes last: without it, the file might pass for a sound but older save.
  if (Exists(file)) fs::rename(file, aside);
  if (AnyPartExists(file)) fs::rename(SaveDatabase::WalOf(file), SaveDatabase::WalOf(aside));
}

// The file appears whole or not at all.
void Replace(const fs::path& file, const SavedValues& values, Sync sync) {
  const fs::path draft = file.parent_path() / "draft.db";
  fs::remove(draft);
  SaveDatabase::Create(draft, values);
  if (sync == Sync::Yes) SyncFile(draft);
  fs::rename(draft, file);
}

}  // namespace

SaveFile::SaveFile(const fs::path& directory)
    : directory(directory), save(directory / "save.db"), backup(directory / "backup.db") {
  // A limit on file sizes is to fail a write as a full disk does, not to end the game.
  std::signal(SIGXFSZ, SIG_IGN);

  try {
    if (!Exists(directory)) {
      // A directory that cannot be made yet is tried again with every save.
      if (!Attempt(Fault::Commit, [&] { fs::create_directories(directory); })) return;
    } else if (!fs::is_directory(directory)) {
      throw FatalError(fmt::format("{} is not a directory", Shown(directory)));
    }
    if (!Lock())
      throw FatalError(fmt::format("the game is already running on the save in {}", Shown(directory)));
    Load();
  } catch (const FatalError&) {
    throw;
  } catch (const std::runtime_error& error) {
    // A new game in its place would be lost as soon as the old one could be read again.
    throw FatalError(fmt::format("cannot read the save in {}: {}", Shown(directory), ReasonOf(error)));
  }
}

SaveFile::~SaveFile() {
  if (!unsaved.empty()) Attempt(Fault::Commit, [&] { Write(); });
  // Closing folds the WAL into the file and syncs it. The file is then read back, since a damage done to it
  // under the game may show no sooner.
  database.reset();
  if (saveIsSound && unsaved.empty()) {
    if (!IsAtItsPath()) {
      LoseTrack("removed or replaced");
    } else if (!ReadsBack()) {
      LoseTrack("damaged");
    }
    if (!saveIsSound) Attempt(Fault::Commit, [&] { Write(); });
  }
  if (!unsaved.empty())
    Log("{} changed keys could not be saved in {}, and are lost", unsaved.size(), Shown(directory));
}

// The lock is on the directory itself, so it can be taken on a disk where no file can be made. A directory
// that may be written and searched but not listed cannot be opened, and is locked through a file in it.
bool SaveFile::Lock() {
  fs::create_directories(directory);
  if (access(directory.c_str(), R_OK) == 0 || access(directory.c_str(), W_OK | X_OK) != 0) {
    lock.emplace(directory);
  } else {
    lock.emplace(directory / "save.lock", O_RDONLY | O_CREAT);
  }
  if (flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) lock.reset();
  return lock.has_value();
}

void SaveFile::Load() {
  const bool isFirstLaunch = !AnyPartExists(save) && !Exists(backup);
  if (isFirstLaunch) return;

  if (auto saved = ReadOrSetAside(save)) {
    values = std::move(saved->values);
    checksum = SaveChecksum(values);
    saveIdentity = IdentityOf(save);
    saveIsSound = !saved->hasLostFrames;
    if (saved->hasLostFrames) {
      // Closing the database would fold what could be applied into the file and delete the log. So the log
      // goes aside with its save, which is written anew from what was read.
      for (const auto& [key, value] : values) unsaved.insert(key);
      const fs::path wal = SaveDatabase::WalOf(save);
      Attempt(Fault::Commit, [&] {
        SetAside(save, fmt::format("{} is damaged, and frames of it cannot be applied", Shown(wal)));
        Write();
      });
    } else if (!saved->isChecked) {
      // A save from before checksums is read as it is once, and from then on is checked.
      Attempt(Fault::Commit, [&] { WriteChanges(); });
    }
  } else if (auto backedUp = ReadOrSetAside(backup)) {
    Log("going on from the backup of the last good launch");
    values = std::move(backedUp->values);
    checksum = SaveChecksum(values);
    for (const auto& [key, value] : values) unsaved.insert(key);
  } else {
    Log("there is no backup to go on from; starting anew");
  }
}

std::optional<SaveDatabase::Contents> SaveFile::ReadOrSetAside(const fs::path& file) {
  if (!Exists(file)) return std::nullopt;
  try {
    return SaveDatabase::Read(file);
  } catch (const SaveDatabase::Damaged& damage) {
    Attempt(Fault::Commit,
            [&] { SetAside(file, fmt::format("cannot read {}: {}", Shown(file), damage.what())); });
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    // A file that the disk or its permissions keep from us may be sound, and the only copy of the game. The
    // one named is the one refused, which may be the log beside the save.
    const auto* refused = dynamic_cast<const fs::filesystem_error*>(&error);
    const fs::path& named = refused && !refused->path1().empty() ? refused->path1() : file;
    throw FatalError(fmt::format("cannot read {}: {}", Shown(named), ReasonOf(error)));
  }
}

void SaveFile::Take(const SavedValues& frame, const SavedKeys& touched) {
  for (const std::string& key : touched) {
    const auto now = frame.find(key);
    const auto before = values.find(key);
    if (before != values.end() && (now == frame.end() || before->second != now->second)) {
      checksum.Remove(key, before->second);
      values.erase(before);
      unsaved.insert(key);
    }
    if (now != frame.end() && !values.contains(key)) {
      checksum.Add(key, now->second);
      values.emplace(key, now->second);
      unsaved.insert(key);
    }
  }
}

void SaveFile::Save() {
  if (framesUntilRetry > 0) {
    --framesUntilRetry;
    if (framesUntilRetry > 0) return;
  }
  if (!unsaved.empty() && !Attempt(Fault::Commit, [&] { Write(); })) framesUntilRetry = framesBetweenRetries;
}

void SaveFile::Flush() {
  framesUntilRetry = 0;
  Save();
  if (walIsSynced) return;
  const fs::path wal = SaveDatabase::WalOf(save);
  walIsSynced = Attempt(Fault::Commit, [&] {
    if (Exists(wal)) SyncFile(wal);
  });
}

void SaveFile::KeepBackup() {
  // Until the save is on disk, the old backup may be the only copy there is. From then on the new one
  // needs no sync: a power cut that tears it leaves the save whole, and the next launch takes another.
  if (saveIsSound && unsaved.empty()) Attempt(Fault::Backup, [&] { Replace(backup, values, Sync::No); });
}

void SaveFile::Write() {
  if (saveIsSound && !IsAtItsPath()) LoseTrack("removed or replaced");
  if (saveIsSound) WriteChanges();
  if (!saveIsSound) WriteAnew();
  unsaved.clear();
}

void SaveFile::WriteChanges() {
  try {
    if (!database) database.emplace(save);
    database->Write(values, unsaved, checksum);
    walIdentity = IdentityOf(SaveDatabase::WalOf(save));
    walIsSynced = false;
  } catch (const SaveDatabase::Damaged&) {
    database.reset();
    saveIsSound = false;
  }
}

void SaveFile::WriteAnew() {
  // A directory that was moved away keeps the lock, which is to be taken on the one made in its place.
  if (lock && !Exists(directory)) lock.reset();
  // A directory that was out of reach at launch may turn out to hold a save that this run never read.
  if (!lock && (Exists(save) || !Lock())) throw std::runtime_error("it holds another game");
  SetAside(save, fmt::format("{} is not as the game left it", Shown(save)));
  Replace(save, values, Sync::Yes);
  saveIdentity = IdentityOf(save);
  saveIsSound = true;
  SyncDirectory(directory);
}

// Cheap enough for every commit: the link count of what holds the lock, and the inodes of the file and of its
// log at the path.
bool SaveFile::IsAtItsPath() {
  struct stat locked {};
  // A directory that was removed takes the lock with it, and one made in its place is to be locked anew.
  if (lock && fstat(lock->Number(), &locked) == 0 && locked.st_nlink == 0) lock.reset();
  // The open database goes on writing to a log that was removed, and a kill would lose all that it holds.
  const bool isLogAtItsPath = !database || IdentityOf(SaveDatabase::WalOf(save)) == walIdentity;
  return lock && IdentityOf(save) == saveIdentity && isLogAtItsPath;
}

std::optional<SaveFile::Identity> SaveFile::IdentityOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return Identity{.device = status.st_dev, .inode = status.st_ino};
}

bool SaveFile::ReadsBack() {
  bool isWhole = true;
  // What keeps the file from being read now says nothing of what it holds.
  Attempt(Fault::Read, [&] {
    try {
      isWhole = SaveDatabase::Read(save).values == values;
    } catch (const SaveDatabase::Damaged&) {
      isWhole = false;
    }
  });
  return isWhole;
}

void SaveFile::LoseTrack(std::string_view how) {
  Log("the save in {} was {} while the game ran; it is written anew from memory", Shown(directory), how);
  database.reset();
  saveIsSound = false;
  for (const auto& [key, value] : values) unsaved.insert(key);
}

template <typename Operation>
bool SaveFile::Attempt(Fault kind, Operation operation) {
  try {
    operation();
    return true;
  } catch (const std::runtime_error& error) {
    if (loggedFaults.insert(kind).second) LogFault(kind, error);
    database.reset();
    return false;
  }
}

void SaveFile::LogFault(Fault kind, const std::runtime_error& error) const {
  std::string why = ReasonOf(error);
  // SQLite calls a save that may only be read "disk I/O error", or the system "Bad file descriptor". A backup
  // is written in the directory alone, and reading back writes nothing.
  std::vector<fs::path> written;
  if (kind == Fault::Commit) written = {save, directory};
  if (kind == Fault::Backup) written = {directory};
  for (const fs::path& path : written) {
    const bool isReadOnly =
        access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
    if (isReadOnly) {
      why = fmt::format("{} is read-only", Shown(path));
      break;
    }
  }
  switch (kind) {
    case Fault::Commit: Log("cannot save in {}, and will keep trying: {}", Shown(directory), why); break;
    case Fault::Backup: Log("cannot keep the backup {}: {}", Shown(backup), why); break;
    case Fault::Read: Log("cannot read back {}: {}", Shown(save), why); break;
  }
}

}  // namespace zib
