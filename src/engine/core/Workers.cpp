#include "engine/core/Workers.h"

#include <utility>

namespace zib {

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

void Workers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return next < total; })) TakeParts(lock);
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

}  // namespace zib
