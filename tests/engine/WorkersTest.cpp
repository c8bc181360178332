/*
 * Checks that Workers run the parts of a job and separately started tasks once each, on helpers or
 * on the waiting thread, and pass on what they throw. It then checks that WarmHeap leaves memory
 * in place for the next allocation. Counters shared between threads are atomic and are read after
 * the work has been waited for.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/core/WarmHeap.h"
#include "engine/core/Workers.h"

namespace zib {
namespace {

TEST(Workers, EveryPartRunsOnceWhateverTheHandsAndTheFirstFailureWaitsForTheRest) {
  for (const int helpers : {0, 1, 5}) {
    Workers workers(helpers);
    // The calling thread works too, so there is a hand even without helpers.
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
    tasks.reserve(runs.size());
    for (int task = 0; task < std::ssize(runs); ++task) {
      // The number is captured by value, since the task may run after the loop has moved on.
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
    // The wait goes through the whole list before it throws, so the counts below can be read.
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
    // The pause makes it likely that the scope ends while the task is still at work; letting go of
    // it has to wait.
    const Workers::Task dropped = one.Start([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      isDone = true;
    });
  }
  EXPECT_TRUE(isDone);
  // Without any workers a task can still be started and waited for.
  EXPECT_NO_THROW(StartTask(nullptr, [] {}).Wait());
}

// Only the system's own allocator keeps the pages that the warm heap lets go.
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
constexpr bool kKeepsFreedPages = false;
#else
constexpr bool kKeepsFreedPages = true;
#endif

// Pages that are in memory already, of those that hold `bytes` at `start`.
double ShareResident(const void* start, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) / page * page;
  // Rounds up to whole pages from the start of the first one. With pages of 4096, 4096 bytes at
  // 5000 touch two pages: (5000 + 4096 - 4096 + 4095) / 4096 = 2.
  const std::size_t pages = (reinterpret_cast<std::uintptr_t>(start) + bytes - first + page - 1) / page;
  std::vector<unsigned char> resident(pages);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the page that holds `start`.
  if (mincore(reinterpret_cast<void*>(first), pages * page, resident.data()) != 0) return -1;
  // Only the lowest bit of each byte tells whether the page is in memory. A failed query gives -1
  // above, which no check for a high share can pass.
  return static_cast<double>(std::ranges::count_if(resident, [](unsigned char r) { return r & 1; })) /
         static_cast<double>(pages);
}

TEST(WarmHeap, WhatIsAllocatedAfterItsReleaseIsInMemoryBeforeItIsTouched) {
  if (!kKeepsFreedPages) GTEST_SKIP() << "only the system's own allocator keeps the pages";
  constexpr std::size_t bytes = std::size_t{12} << 20;
  Workers workers(3);
  WarmHeap(workers, bytes).Release();
  // Nothing is written to the block, so pages found in memory were there before.
  void* texture = std::malloc(bytes / 2);
  EXPECT_GT(ShareResident(texture, bytes / 2), 0.99);
  std::free(texture);
}

}  // namespace
}  // namespace zib
