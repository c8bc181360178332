// Threads kept for work that falls into parts which need nothing of each other, so that a frame can share
// it out without starting threads of its own.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zib {

class Workers {
 public:
  // `helpers` threads besides the one that asks.
  explicit Workers(int helpers);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  // Runs `job(0)` to `job(parts - 1)`, here and on the helpers, and returns once every part is done. If parts
  // throw, the first of them in number is thrown again here, after the others have finished.
  void Run(int parts, const std::function<void(int part)>& job);
  // Of the threads that can take a part at once, the asking one among them.
  int Hands() const { return static_cast<int>(threads.size()) + 1; }

 private:
  void Serve(const std::stop_token& stop);
  // Takes parts of the current job until none is left; called with the lock held.
  void TakeParts(std::unique_lock<std::mutex>& lock);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::condition_variable finished;
  // The job being run, its number of parts, and the first part that no thread has taken.
  const std::function<void(int)>* work = nullptr;
  int total = 0;
  int next = 0;
  int unfinished = 0;
  std::exception_ptr failure;
  int failedPart = 0;
  std::vector<std::jthread> threads;
};

// On the workers where there are any, and otherwise one part after the other.
inline void RunParts(Workers* workers, int parts, const std::function<void(int part)>& job) {
  if (workers) return workers->Run(parts, job);
  for (int part = 0; part < parts; ++part) job(part);
}

}  // namespace zib
