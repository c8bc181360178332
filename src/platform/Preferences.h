// The player's progress: a map in memory that is saved a whole frame at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SavedValues.h"

namespace zib {

class SaveFile;

class Preferences {
 public:
  using Value = SavedValue;

  // Creates the directory. Throws FatalError when another instance holds this save.
  explicit Preferences(const std::filesystem::path& directory);
  // Does not commit: an exception in mid-frame must not save half a frame.
  ~Preferences();

  // A key of another type reads as absent.
  bool Has(std::string_view key) const;
  int Int(std::string_view key, int fallback = 0) const;
  float Float(std::string_view key, float fallback = 0) const;
  std::string String(std::string_view key) const;
  const SavedValues& All() const { return values; }

  // A float that is not finite removes its key.
  void Set(std::string_view key, Value value);
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  // Saturates instead of overflowing.
  void Add(std::string_view key, int amount);
  void Remove(std::string_view key);

  // Only asks that the next Commit reach the disk, since a frame is never saved in part.
  void Flush() { flushAsked = true; }
  // Saves all that changed as one transaction; called at the end of every frame and after a pause.
  void Commit();
  // Takes the backup that an unreadable save falls back on; called once a launch has come up well.
  void KeepBackup();

 private:
  template <typename T>
  T Read(std::string_view key, const T& fallback) const;

  std::unique_ptr<SaveFile> file;
  SavedValues values;
  SavedKeys touched;
  bool flushAsked = false;
};

}  // namespace zib
