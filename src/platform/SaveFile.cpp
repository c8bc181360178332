#include "platform/SaveFile.h"

#include <sys/file.h>

#include <csignal>

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

namespace zib {
namespace {

namespace fs = std::filesystem;

enum class Sync { No, Yes };

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

bool AnyPartExists(const fs::path& file) { return Exists(file) || Exists(SaveDatabase::WalOf(file)); }

void SyncFile(const fs::path& file) {
  if (fsync(FileDescriptor(file).Number()) != 0) {
    throw std::system_error(errno, std::generic_category(), file.string());
  }
}

void SetAside(const fs::path& file) {
  if (!AnyPartExists(file)) return;
  fs::path aside;
  for (int number = 1; aside.empty() || AnyPartExists(aside); ++number) {
    aside = file.parent_path() / fmt::format("unreadable-{}.db", number);
  }
  // The WAL goes last: without it, the file might pass for a sound but older save.
  if (Exists(file)) fs::rename(file, aside);
  if (AnyPartExists(file)) fs::rename(SaveDatabase::WalOf(file), SaveDatabase::WalOf(aside));
  Log("moved {} aside as {}", file.string(), aside.filename().string());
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

  std::error_code ignored;
  if (Exists(directory) && !fs::is_directory(directory, ignored)) {
    throw FatalError(fmt::format("{} is not a directory", directory.string()));
  }
  bool isTaken = false;
  Attempt([&] { isTaken = !Lock(); });
  if (isTaken)
    throw FatalError(fmt::format("the game is already running on the save in {}", directory.string()));
  if (lock) Load();
}

SaveFile::~SaveFile() {
  // Closing the database then folds the WAL into the file and syncs it.
  if (!unsaved.empty()) Attempt([&] { Write(); });
}

// The lock is on the directory itself, so it can be taken on a disk where no file can be made.
bool SaveFile::Lock() {
  fs::create_directories(directory);
  lock.emplace(directory);
  if (flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) lock.reset();
  return lock.has_value();
}

void SaveFile::Load() {
  const bool isFirstLaunch = !AnyPartExists(save) && !Exists(backup);
  if (isFirstLaunch) return;

  if (auto saved = ReadOrSetAside(save)) {
    values = *std::move(saved);
    saveIsSound = true;
  } else if (auto backedUp = ReadOrSetAside(backup)) {
    Log("going on from the backup of the last good launch");
    values = *std::move(backedUp);
    for (const auto& [key, value] : values) unsaved.insert(key);
  } else {
    Log("there is no backup to go on from; starting anew");
  }
}

std::optional<SavedValues> SaveFile::ReadOrSetAside(const fs::path& file) {
  try {
    if (Exists(file)) return SaveDatabase::Read(file);
  } catch (const std::runtime_error& error) {
    Log("cannot read {}: {}", file.string(), error.what());
    Attempt([&] { SetAside(file); });
  }
  return std::nullopt;
}

void SaveFile::Take(const SavedValues& frame, const SavedKeys& touched) {
  for (const std::string& key : touched) {
    const auto now = frame.find(key);
    const auto before = values.find(key);
    if (now == frame.end()) {
      if (values.erase(key) > 0) unsaved.insert(key);
    } else if (before == values.end() || before->second != now->second) {
      values.insert_or_assign(key, now->second);
      unsaved.insert(key);
    }
  }
}

void SaveFile::Save() {
  if (framesUntilRetry > 0) {
    --framesUntilRetry;
    if (framesUntilRetry > 0) return;
  }
  if (!unsaved.empty() && !Attempt([&] { Write(); })) framesUntilRetry = framesBetweenRetries;
}

void SaveFile::Flush() {
  framesUntilRetry = 0;
  Save();
  const fs::path wal = SaveDatabase::WalOf(save);
  if (!walIsSynced && Exists(wal)) walIsSynced = Attempt([&] { SyncFile(wal); });
}

void SaveFile::KeepBackup() {
  // Until the save is on disk, the old backup may be the only copy there is. From then on the new one
  // needs no sync: a power cut that tears it leaves the save whole, and the next launch takes another.
  if (saveIsSound && unsaved.empty()) Attempt([&] { Replace(backup, values, Sync::No); });
}

void SaveFile::Write() {
  if (!database && !Exists(save)) saveIsSound = false;
  if (saveIsSound) WriteChanges();
  if (!saveIsSound) WriteAnew();
  unsaved.clear();
}

void SaveFile::WriteChanges() {
  try {
    if (!database) database.emplace(save);
    database->Write(values, unsaved);
    walIsSynced = false;
  } catch (const SaveDatabase::Damaged&) {
    database.reset();
    saveIsSound = false;
  }
}

void SaveFile::WriteAnew() {
  // A directory that was out of reach at launch may turn out to hold a save that this run never read.
  if (!lock && (Exists(save) || !Lock())) throw std::runtime_error("it holds another game");
  SetAside(save);
  Replace(save, values, Sync::Yes);
  saveIsSound = true;
  SyncFile(directory);
}

template <typename Operation>
bool SaveFile::Attempt(Operation operation) {
  try {
    operation();
    return true;
  } catch (const std::runtime_error& error) {
    if (!faultIsLogged) Log("cannot save in {}, and will keep trying: {}", directory.string(), error.what());
    faultIsLogged = true;
    database.reset();
    return false;
  }
}

}  // namespace zib
