// What a launch can tell of a save's write-ahead log before SQLite applies it, from the log's file format.
#pragma once

#include <filesystem>

namespace zib {

enum class SaveLog {
  // Every committed frame applies; a frame that a kill cut short was never committed.
  Whole,
  // A damaged frame is followed by committed ones, which SQLite drops without a word.
  LosesFrames,
  // The header is damaged, so that SQLite would drop the whole log, or refuse to read the save.
  Unusable,
};

// Throws std::filesystem::filesystem_error, naming the log, when it cannot be read.
SaveLog InspectLog(const std::filesystem::path& log);

}  // namespace zib
