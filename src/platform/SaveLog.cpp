#include "platform/SaveLog.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace zib {
namespace {

// The header: magic number, format, page size, checkpoint, salts, and the sum of what comes before it.
constexpr std::size_t headerBytes = 32;
constexpr std::size_t headerSaltsAt = 16;
constexpr std::size_t headerSumAt = 24;
// A frame's header: page number, the save's size in pages after a commit (else 0), salts, and the sum so far.
constexpr std::size_t frameHeaderBytes = 24;
constexpr std::size_t frameSaltsAt = 8;
constexpr std::size_t frameSumAt = 16;
constexpr std::size_t saltBytes = 8;
// The last bit of the magic number tells the byte order of the words summed.
constexpr std::uint32_t magic = 0x377f0682;
constexpr std::uint32_t formatVersion = 3007000;
constexpr std::uint32_t smallestPage = 512;
constexpr std::uint32_t largestPage = 65536;

using Sum = std::array<std::uint32_t, 2>;

std::uint32_t WordAt(std::string_view bytes, std::size_t at, bool isBigEndian = true) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + (isBigEndian ? i : 3 - i)]);
    word = word << 8 | byte;
  }
  return word;
}

Sum SumAt(std::string_view bytes, std::size_t at) { return {WordAt(bytes, at), WordAt(bytes, at + 4)}; }

// Each pair of words adds to both halves, so that the sum depends on their order too.
Sum Summed(Sum sum, std::string_view bytes, bool isBigEndian) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sum[0] += WordAt(bytes, at, isBigEndian) + sum[1];
    sum[1] += WordAt(bytes, at + 4, isBigEndian) + sum[0];
  }
  return sum;
}

std::string ContentsOf(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream)
    throw std::filesystem::filesystem_error("cannot read", file,
                                            std::error_code(errno, std::generic_category()));
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

}  // namespace

SaveLog InspectLog(const std::filesystem::path& log) {
  const std::string bytes = ContentsOf(log);
  // SQLite reads no header from a log of this size, and so finds no frames in it.
  if (bytes.size() <= headerBytes) return SaveLog::Whole;

  const std::string_view header(bytes.data(), headerBytes);
  const bool isBigEndian = (WordAt(header, 0) & 1) != 0;
  const std::uint32_t pageBytes = WordAt(header, 8);
  const bool isPageSize =
      pageBytes >= smallestPage && pageBytes <= largestPage && (pageBytes & (pageBytes - 1)) == 0;
  Sum sum = Summed({}, header.substr(0, headerSumAt), isBigEndian);
  if ((WordAt(header, 0) | 1) != (magic | 1) || WordAt(header, 4) != formatVersion || !isPageSize ||
      sum != SumAt(header, headerSumAt)) {
    return SaveLog::Unusable;
  }

  const std::string_view salts = header.substr(headerSaltsAt, saltBytes);
  const std::size_t frameBytes = frameHeaderBytes + pageBytes;
  bool isDamaged = false;
  for (std::size_t at = headerBytes; at + frameBytes <= bytes.size(); at += frameBytes) {
    const std::string_view frame(bytes.data() + at, frameBytes);
    // A frame left over from before the log last started again has other salts.
    const bool isCurrent = frame.substr(frameSaltsAt, saltBytes) == salts;
    const bool isCommit = WordAt(frame, 4) != 0;
    if (isDamaged) {
      if (isCurrent && isCommit) return SaveLog::LosesFrames;
      continue;
    }
    sum = Summed(sum, frame.substr(0, frameSaltsAt), isBigEndian);
    sum = Summed(sum, frame.substr(frameHeaderBytes), isBigEndian);
    isDamaged = !isCurrent || WordAt(frame, 0) == 0 || sum != SumAt(frame, frameSumAt);
  }
  return SaveLog::Whole;
}

}  // namespace zib
