#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>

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

TEST(Workers, AStartedTaskRunsOnceAndWaitingForItTellsWhatItThrew) {
  for (const int helpers : {0, 1, 5}) {
    Workers workers(helpers);
    std::vector<std::atomic<int>> runs(12);
    std::vector<Workers::Task> tasks;
    for (int task = 0; task < std::ssize(runs); ++task) {
      tasks.push_back(workers.Start([&, task] {
        ++runs[task];
        if (task == 3 || task == 7) throw std::runtime_error(fmt::format("task {}", task));
      }));
    }
    // Jobs in parts go on beside the tasks, and within one.
    std::atomic<int> parts = 0;
    Workers::Task within = workers.Start([&] { workers.Run(5, [&](int) { ++parts; }); });
    workers.Run(6, [&](int) { ++parts; });
    within.Wait();
    EXPECT_EQ(parts, 11);
    EXPECT_THAT([&] { WaitForAll(tasks); }, testing::ThrowsMessage<std::runtime_error>("task 3")) << helpers;
    for (int task = 0; task < std::ssize(runs); ++task) EXPECT_EQ(runs[task], 1) << helpers << " " << task;
  }
}

TEST(Workers, ATaskThatNoHelperTakesRunsOnTheThreadThatWaitsAndOneLetGoIsFinishedFirst) {
  Workers none(0);
  std::thread::id ranOn;
  Workers::Task task = none.Start([&] { ranOn = std::this_thread::get_id(); });
  task.Wait();
  EXPECT_EQ(ranOn, std::this_thread::get_id());

  Workers one(1);
  std::atomic<bool> isDone = false;
  {
    const Workers::Task dropped = one.Start([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      isDone = true;
    });
  }
  EXPECT_TRUE(isDone);
  EXPECT_NO_THROW(StartTask(nullptr, [] {}).Wait());
}

}  // namespace
}  // namespace zib
