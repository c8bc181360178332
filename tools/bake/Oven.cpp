/*
 * Brings a folder into line with a set of named jobs. Baking first clears out what no job claims,
 * then settles each job in the cheapest way that works: its stamp and outputs are already in
 * place, its outputs can be copied from the pantry, or its steps are run on worker threads. The
 * stamp is a file that holds the job's fingerprint, which later runs compare with the new one.
 * Jobs must be added before baking, since the sweep deletes files that none of them names.
 */
#include "bake/Oven.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <ranges>
#include <set>
#include <thread>
#include <utility>

#include "bake/Files.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

namespace zib::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t progressLines = 10;

// Workers draw task numbers from one atomic counter, so each task runs once and a slow one holds
// up only its own thread. An exception goes into its task's own slot, which needs no lock. The
// first by task order, not by time, is rethrown once all have ended.
void RunOnAllCores(const std::vector<std::function<void()>>& tasks) {
  std::vector<std::exception_ptr> errors(tasks.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < tasks.size(); i = next++) {
      try {
        tasks[i]();
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  // The core count is 0 when it cannot be told, and there must be at least one worker.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(work);
  // Destroying a jthread joins it, so nothing writes to the errors any more when they are read
  // below.
  workers.clear();
  for (const auto& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace

void Oven::Add(Job job) {
  // Copied first, because emplace may empty the job even when it inserts nothing, and the message
  // still needs the name.
  const std::string name = job.name;
  if (!jobs.emplace(name, std::move(job)).second) {
    throw FatalError(fmt::format("{}: two sources have this name", name));
  }
}

std::vector<std::string> Oven::Bake() {
  RemoveStrays();
  std::vector<Job*> due;
  std::vector<std::string> names;
  for (auto& [name, job] : jobs) {
    if (IsDone(job) || Fetch(job)) {
      Keep(job);
      continue;
    }
    due.push_back(&job);
    names.push_back(name);
  }
  if (!due.empty()) Run(due);
  return names;
}

fs::path Oven::Stamp(const Job& job) const { return folder / (job.name + ".stamp"); }

bool Oven::IsDone(const Job& job) const {
  const auto isThere = [&](const std::string& ending) { return fs::exists(folder / (job.name + ending)); };
  return fs::exists(Stamp(job)) && ReadFile(Stamp(job)) == job.fingerprint &&
         std::ranges::all_of(job.endings, isThere);
}

void Oven::RemoveStrays() const {
  std::set<std::string> wanted;
  for (const auto& [name, job] : jobs) {
    wanted.insert(Stamp(job));
    for (const std::string& ending : job.endings) wanted.insert(folder / (name + ending));
  }
  // Backwards, so that a folder is looked at after what it holds.
  const auto paths = ListTree(folder);
  for (const auto& path : std::views::reverse(paths)) {
    // The wanted paths are those of files, so a folder stays only while something is left in it.
    if (!wanted.contains(path) && (!fs::is_directory(path) || fs::is_empty(path))) fs::remove(path);
  }
}

void Oven::Run(const std::vector<Job*>& due) const {
  std::vector<std::atomic<std::size_t>> stepsLeft(due.size());
  std::atomic<std::size_t> finished = 0;
  const auto report = [&](const Job& job) {
    const std::size_t count = ++finished;
    // Logs only when the count passes another tenth of the total. With 25 due, count 2 gives 20 /
    // 25 = 0, as count 1 does, and stays quiet; count 3 gives 30 / 25 = 1 and is logged.
    if (count * progressLines / due.size() == (count - 1) * progressLines / due.size()) return;
    Log("baked {} of {} {} ({})", count, due.size(), folder.filename().string(), job.name);
  };
  std::vector<std::function<void()>> tasks;
  for (std::size_t i = 0; i < due.size(); ++i) {
    // The last step to end is what calls Finish, so a job without steps gets an empty one.
    if (due[i]->steps.empty()) due[i]->steps.emplace_back([] {});
    stepsLeft[i] = due[i]->steps.size();
    for (auto& step : std::exchange(due[i]->steps, {})) {
      tasks.emplace_back([&, i, step = std::move(step)] {
        step();
        // The atomic countdown reaches zero for one worker only, after all steps of the job have
        // returned. A step that throws never counts down, so its job is neither finished nor
        // stamped.
        if (--stepsLeft[i] > 0) return;
        Finish(*due[i]);
        report(*due[i]);
      });
    }
  }
  RunOnAllCores(tasks);
}

// The stamp goes first and comes back last, so that an interrupted job never counts as done.
void Oven::Finish(Job& job) const {
  const std::vector<std::string> outputs = job.finish();
  fs::remove(Stamp(job));
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    WriteFile(folder / (job.name + job.endings.at(i)), outputs[i]);
  }
  WriteFile(Stamp(job), job.fingerprint);
  Keep(job);
}

// A shelf takes its name only when it is whole. The pantry merely saves time, so its errors are ignored.
void Oven::Keep(const Job& job) const {
  std::error_code error;
  const fs::path shelf = pantry / job.fingerprint;
  if (pantry.empty() || fs::exists(shelf, error)) return;
  // The process id gives builds that run side by side on one machine separate drafts. If another
  // build has filled the shelf meanwhile, the rename fails and the draft is just removed.
  const fs::path draft = pantry / fmt::format("{}.{}", job.fingerprint, getpid());
  fs::create_directories(draft, error);
  for (const std::string& ending : job.endings) {
    if (!error) fs::copy_file(folder / (job.name + ending), draft / ending, error);
  }
  if (!error) fs::rename(draft, shelf, error);
  fs::remove_all(draft, error);
}

bool Oven::Fetch(const Job& job) const {
  std::error_code error;
  const fs::path shelf = pantry / job.fingerprint;
  const auto isKept = [&](const std::string& ending) { return fs::exists(shelf / ending, error); };
  if (pantry.empty() || !std::ranges::all_of(job.endings, isKept)) return false;
  fs::remove(Stamp(job));
  for (const std::string& ending : job.endings)
    WriteFile(folder / (job.name + ending), ReadFile(shelf / ending));
  WriteFile(Stamp(job), job.fingerprint);
  return true;
}

}  // namespace zib::bake
