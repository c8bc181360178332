// Threads kept for work that can go on beside the game's own thread: jobs that fall into parts which need
// nothing of each other, and jobs started now and waited for later.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zib {

class Workers {
 public:
  class Task;

  // `helpers` threads besides the one that asks.
  explicit Workers(int helpers);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  // Runs `job(0)` to `job(parts - 1)`, here and on the helpers, and returns once every part is done. If parts
  // throw, the first of them in number is thrown again here, after the others have finished. Any thread may
  // run a job, a helper too.
  void Run(int parts, const std::function<void(int part)>& job);
  // Of the threads that can take a part at once, the asking one among them.
  int Hands() const { return static_cast<int>(threads.size()) + 1; }

  // Queues `job` for a helper and returns at once.
  Task Start(std::function<void()> job);

 private:
  struct Queued;

  // The parts of a `Run` go before the tasks that wait.
  Task Queue(std::function<void()> job, bool isUrgent);
  void Serve(const std::stop_token& stop);
  // Runs a queued job that nobody has taken; called with the lock held.
  void Take(Queued& queued, std::unique_lock<std::mutex>& lock);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::condition_variable finished;
  std::deque<std::shared_ptr<Queued>> queue;
  std::vector<std::jthread> threads;
};

// A started job. Waiting for one that no helper has taken yet runs it on the waiting thread, so that nothing
// waits on work that nobody does. A task goes only once its job is done.
class Workers::Task {
 public:
  Task() = default;
  Task(Task&&) noexcept = default;
  Task& operator=(Task&& other) noexcept;
  ~Task();

  // Returns once the job is done, and throws again what it threw.
  void Wait();

 private:
  friend class Workers;

  // Returns once the job is done, with what it threw.
  std::exception_ptr Finish();
  Task(Workers& workers, std::shared_ptr<Queued> queued) : workers(&workers), queued(std::move(queued)) {}

  Workers* workers = nullptr;
  std::shared_ptr<Queued> queued;
};

inline Workers::Task Workers::Start(std::function<void()> job) { return Queue(std::move(job), false); }

// Waits for every task, and then throws again the first failure among them in order.
void WaitForAll(std::vector<Workers::Task>& tasks);

// On the workers where there are any, and otherwise one part after the other.
inline void RunParts(Workers* workers, int parts, const std::function<void(int part)>& job) {
  if (workers) return workers->Run(parts, job);
  for (int part = 0; part < parts; ++part) job(part);
}

// Started on the workers where there are any, and otherwise run here and now.
inline Workers::Task StartTask(Workers* workers, std::function<void()> job) {
  if (workers) return workers->Start(std::move(job));
  job();
  return {};
}

}  // namespace zib
