#include "engine/core/Workers.h"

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
  for (std::jthread& thread : threads) thread.request_stop();
  wake.notify_all();
}

void Workers::Run(int parts, const std::function<void(int)>& job) {
  std::unique_lock lock(mutex);
  work = &job;
  total = parts;
  next = 0;
  unfinished = parts;
  failure = nullptr;
  wake.notify_all();
  TakeParts(lock);
  finished.wait(lock, [this] { return unfinished == 0; });
  work = nullptr;
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

Workers::Task Workers::Start(std::function<void()> job) {
  auto queued = std::make_shared<Queued>(Queued{.job = std::move(job)});
  {
    const std::scoped_lock lock(mutex);
    queue.push_back(queued);
  }
  wake.notify_one();
  return {*this, std::move(queued)};
}

void Workers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return next < total || !queue.empty(); })) {
    TakeParts(lock);
    if (queue.empty()) continue;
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
  queued.job = nullptr;
  lock.lock();
  queued.isDone = true;
  finished.notify_all();
}

void Workers::TakeParts(std::unique_lock<std::mutex>& lock) {
  while (next < total) {
    const int part = next++;
    const std::function<void(int)>& job = *work;
    lock.unlock();
    std::exception_ptr thrown;
    try {
      job(part);
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    if (thrown && (!failure || part < failedPart)) {
      failure = thrown;
      failedPart = part;
    }
    if (--unfinished == 0) finished.notify_all();
  }
}

Workers::Task& Workers::Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    const Task gone(std::move(*this));
    workers = other.workers;
    queued = std::move(other.queued);
  }
  return *this;
}

Workers::Task::~Task() {
  try {
    Wait();
  } catch (...) {
    // Whoever let the task go has no use for its failure.
  }
}

void Workers::Task::Wait() {
  if (!queued) return;
  {
    std::unique_lock lock(workers->mutex);
    if (!queued->isTaken) {
      workers->Take(*queued, lock);
    } else {
      workers->finished.wait(lock, [this] { return queued->isDone; });
    }
  }
  const std::exception_ptr failure = std::exchange(queued->failure, nullptr);
  queued.reset();
  if (failure) std::rethrow_exception(failure);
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
