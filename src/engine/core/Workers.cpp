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

void Workers::Run(int count, const std::function<void(int)>& given) {
  std::unique_lock lock(mutex);
  job = &given;
  parts = count;
  next = 0;
  unfinished = count;
  failure = nullptr;
  wake.notify_all();
  TakeParts(lock);
  finished.wait(lock, [this] { return unfinished == 0; });
  job = nullptr;
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void Workers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return next < parts; })) TakeParts(lock);
}

void Workers::TakeParts(std::unique_lock<std::mutex>& lock) {
  while (next < parts) {
    const int part = next++;
    const std::function<void(int)>& work = *job;
    lock.unlock();
    std::exception_ptr thrown;
    try {
      work(part);
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    if (thrown && !failure) failure = thrown;
    if (--unfinished == 0) finished.notify_all();
  }
}

}  // namespace zib
