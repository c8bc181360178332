/*
 * Appends each event to the log as one line with its UTC time, cut to a fixed length and with line
 * breaks made spaces, after MakeRoomFor has moved a full file aside.
 */
#include "platform/linux/AnalyticsLog.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <fstream>

namespace zib {
namespace {

constexpr std::size_t longestEvent = 256;

}  // namespace

void AnalyticsLog::Send(std::string_view event) {
  const std::time_t now = std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
  std::string line = fmt::format("{:%FT%T}Z {}", fmt::gmtime(now), event.substr(0, longestEvent));
  std::ranges::replace(line, '\n', ' ');
  line += '\n';
  if (MakeRoomFor(line.size())) std::ofstream(file, std::ios::app) << line;
}

bool AnalyticsLog::MakeRoomFor(std::size_t bytes) const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A file that does not exist yet gives an error here, and the append then creates it.
  if (error || size + bytes <= mostBytes) return true;
  std::filesystem::rename(file, file.string() + ".old", error);
  return !error;
}

}  // namespace zib
