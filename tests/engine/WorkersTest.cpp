#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>

#include "engine/core/Workers.h"

namespace zib {
namespace {

TEST(Workers, EveryPartRunsOnceWhateverTheHandsAndTheFirstFailureWaitsForTheRest) {
  for (const int helpers : {0, 1, 5}) {
    Workers workers(helpers);
    EXPECT_EQ(workers.Hands(), helpers + 1);
    for (const int parts : {0, 1, 3, 40}) {
      std::vector<std::atomic<int>> runs(parts);
      workers.Run(parts, [&](int part) { ++runs[part]; });
      for (int part = 0; part < parts; ++part) EXPECT_EQ(runs[part], 1) << helpers << " " << parts;
    }
    std::atomic<int> finished = 0;
    EXPECT_THAT(
        [&] {
          workers.Run(8, [&](int part) {
            if (part == 2 || part == 5) throw std::runtime_error(fmt::format("part {}", part));
            ++finished;
          });
        },
        testing::ThrowsMessage<std::runtime_error>("part 2"));
    EXPECT_EQ(finished, 6);
    // And the next job runs as if nothing had happened.
    std::atomic<int> next = 0;
    workers.Run(4, [&](int) { ++next; });
    EXPECT_EQ(next, 4);
  }
}

}  // namespace
}  // namespace zib
