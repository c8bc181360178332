// The SQLite form of a save: one table of keys and values, in WAL mode.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/SaveChecksum.h"
#include "platform/SavedValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zib {

// Every operation throws std::runtime_error when it fails.
class SaveDatabase {
 public:
  // The fault is in what the file holds, not in the disk's willingness to take more.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  struct Contents {
    SavedValues values;
    // False for a save from before checksums, which is read as it is.
    bool isChecked = false;
    // The values are those of the last frame that SQLite could apply, and the log holds later ones.
    bool hasLostFrames = false;
  };

  // Writes nothing, so it works on a read-only disk and leaves a damaged file as it found it. Throws Damaged
  // only when the fault is in the file; a fault of the disk or of permissions is another std::runtime_error.
  static Contents Read(const std::filesystem::path& file);
  // Neither atomic nor synced: meant for a draft that is renamed afterwards.
  static void Create(const std::filesystem::path& file, const SavedValues& values);
  static std::filesystem::path WalOf(const std::filesystem::path& file);

  // Opens an existing save for writing.
  explicit SaveDatabase(const std::filesystem::path& file);

  // One transaction, with the checksum of all the values; a key that has no value is removed. After a failure
  // the object must be dropped.
  void Write(const SavedValues& values, const SavedKeys& keys, const SaveChecksum& checksum);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  SaveDatabase(const std::string& name, int flags, const char* fileSystem = nullptr);

  int Check(int result) const;
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  std::string Ask(const char* sql);
  void Put(const Statement& insert, const std::string& key, const SavedValue& value);
  void Keep(const SaveChecksum& checksum);
  SavedValues Rows();

  std::unique_ptr<sqlite3, Closer> connection;
};

}  // namespace zib
