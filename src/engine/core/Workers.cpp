/*
 * Jobs pass through one queue under one mutex, and a job runs either on the helper that pops it or
 * on the thread that waits for it, whichever sets `isTaken` first. One that a waiter ran stays in
 * the queue until a helper pops it and drops it. `wake` tells the helpers of new jobs, and
 * `finished` tells the waiters of done ones.
 */
#include "engine/core/Workers.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace zib {

struct Workers::Queued {
  std::function<void()> job;
  bool isTaken = false;
  bool isDone = false;
  std::exception_ptr failure;
};

Workers::Workers(int helpers) {
  for (int i = 0; i < helpers; ++i)
    threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

Workers::~Workers() {
  // The joining is left to the destruction of `threads`, which as the last member goes first,
  // while the mutex and the queue still exist.
  for (std::jthread& thread : threads) thread.request_stop();
  wake.notify_all();
}

void Workers::Run(int parts, const std::function<void(int)>& job) {
  std::atomic<int> next = 0;
  std::mutex failing;
  std::exception_ptr failure;
  int failedPart = 0;
  const auto takeParts = [&] {
    for (int part = next++; part < parts; part = next++) {
      try {
        job(part);
      } catch (...) {
        const std::scoped_lock lock(failing);
        // Parts fail in any order: if part 5 throws before part 2 does, part 2 takes its place.
        if (!failure || part < failedPart) {
          failure = std::current_exception();
          failedPart = part;
        }
      }
    }
  };
  // A helper that comes late finds no part left; one that never comes is stood in for by the wait.
  std::vector<Task> helpers;
  for (int i = 1; i < std::min(parts, Hands()); ++i) helpers.push_back(Queue(takeParts, true));
  takeParts();
  // The queued copies refer to the locals above, so none may still be running when this function
  // is left.
  WaitForAll(helpers);
  if (failure) std::rethrow_exception(failure);
}

Workers::Task Workers::Queue(std::function<void()> job, bool isUrgent) {
  auto queued = std::make_shared<Queued>(Queued{.job = std::move(job)});
  // Without helpers nothing would take it off the queue; the wait runs it.
  if (threads.empty()) return {*this, std::move(queued)};
  {
    const std::scoped_lock lock(mutex);
    isUrgent ? queue.push_front(queued) : queue.push_back(queued);
  }
  wake.notify_one();
  return {*this, std::move(queued)};
}

void Workers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  // After a stop the wait still returns true while jobs are queued, so a helper empties the queue
  // before it ends.
  while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
    const std::shared_ptr<Queued> queued = std::move(queue.front());
    queue.pop_front();
    if (!queued->isTaken) Take(*queued, lock);
  }
}

void Workers::Take(Queued& queued, std::unique_lock<std::mutex>& lock) {
  queued.isTaken = true;
  lock.unlock();
  try {
    queued.job();
  } catch (...) {
    queued.failure = std::current_exception();
  }
  // What the job captured is let go before the task counts as done, and without the lock, since
  // destructors may run here.
  queued.job = nullptr;
  lock.lock();
  queued.isDone = true;
  finished.notify_all();
}

Workers::Task& Workers::Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    // The former job moves into `gone`, whose destructor waits for it, so assigning over a running
    // task blocks until that job is done.
    const Task gone(std::move(*this));
    workers = other.workers;
    queued = std::move(other.queued);
  }
  return *this;
}

// Whoever let the task go has no use for its failure.
Workers::Task::~Task() { Finish(); }

std::exception_ptr Workers::Task::Finish() {
  if (!queued) return nullptr;
  {
    std::unique_lock lock(workers->mutex);
    if (!queued->isTaken) {
      workers->Take(*queued, lock);
    } else {
      workers->finished.wait(lock, [this] { return queued->isDone; });
    }
  }
  // This empties the task, so a second wait returns at once and a failure is reported once.
  return std::exchange(queued, nullptr)->failure;
}

void Workers::Task::Wait() {
  if (const std::exception_ptr failure = Finish()) std::rethrow_exception(failure);
}

void WaitForAll(std::vector<Workers::Task>& tasks) {
  std::exception_ptr first;
  for (Workers::Task& task : tasks) {
    try {
      task.Wait();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  tasks.clear();
  if (first) std::rethrow_exception(first);
}

}  // namespace zib
