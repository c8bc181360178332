// Keeps the last whole frame's values on disk, and copes with damaged files and with a disk that fails.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

#include "platform/FileDescriptor.h"
#include "platform/SaveChecksum.h"
#include "platform/SaveDatabase.h"
#include "platform/SavedValues.h"

namespace zib {

// Only the constructor throws: FatalError, when the save is another instance's, is not a directory, or cannot
// be read for a reason outside its files.
class SaveFile {
 public:
  static constexpr int framesBetweenRetries = 120;

  explicit SaveFile(const std::filesystem::path& directory);
  ~SaveFile();

  const SavedValues& Values() const { return values; }

  // Adopts a finished frame, which differs from the last one in the touched keys at most.
  void Take(const SavedValues& frame, const SavedKeys& touched);
  // Hands what is unsaved to the system, where it outlives the process; called once a frame.
  void Save();
  // The same, and waits until it would outlive a power cut too.
  void Flush();
  void KeepBackup();

 private:
  // A file as the system knows it, whatever its name.
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
  };
  static std::optional<Identity> IdentityOf(const std::filesystem::path& file);

  // Each kind is logged at its first failure in a run.
  enum class Fault { Commit, Backup, Read };

  bool Lock();
  void Load();
  std::optional<SaveDatabase::Contents> ReadOrSetAside(const std::filesystem::path& file);
  void Write();
  void WriteChanges();
  void WriteAnew();
  bool IsAtItsPath();
  bool ReadsBack();
  // The files are no longer those that this run wrote, and the whole save is to be written anew from memory.
  void LoseTrack(std::string_view how);
  template <typename Operation>
  bool Attempt(Fault kind, Operation operation);
  void LogFault(Fault kind, const std::runtime_error& error) const;

  const std::filesystem::path directory;
  const std::filesystem::path save;
  const std::filesystem::path backup;
  std::optional<FileDescriptor> lock;
  std::optional<SaveDatabase> database;

  // The save that was read or written last, while it is sound.
  std::optional<Identity> saveIdentity;
  // The log that the open database writes, as of its last commit.
  std::optional<Identity> walIdentity;
  SavedValues values;
  SaveChecksum checksum;
  SavedKeys unsaved;
  bool saveIsSound = false;
  bool walIsSynced = true;
  std::set<Fault> loggedFaults;
  int framesUntilRetry = 0;
};

}  // namespace zib
