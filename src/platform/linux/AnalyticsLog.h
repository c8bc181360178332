// Writes analytics events to a local file, one a line, and nowhere else.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Analytics.h"
#include "platform/Clock.h"

namespace zib {

class AnalyticsLog : public Analytics {
 public:
  // A full file takes the ending ".old", in place of the last one that did.
  static constexpr std::uintmax_t mostBytes = 128 * 1024;

  AnalyticsLog(std::filesystem::path file, const Clock& clock) : file(std::move(file)), clock(clock) {}

  // An event that cannot be written is dropped.
  void Send(std::string_view event) override;

 private:
  bool MakeRoomFor(std::size_t bytes) const;

  std::filesystem::path file;
  const Clock& clock;
};

}  // namespace zib
