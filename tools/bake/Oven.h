// Keeps a folder of baked files up to date: it redoes, on all cores, only the jobs whose inputs changed.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zib::bake {

class Oven {
 public:
  struct Job {
    // The outputs' path in the folder, up to their endings.
    std::string name;
    std::vector<std::string> endings;
    // Differs whenever the outputs would.
    std::string fingerprint;
    // Work that can be shared out among the cores.
    std::vector<std::function<void()>> steps;
    // Runs after the steps, and gives the bytes for each ending.
    std::function<std::vector<std::string>()> finish;
  };

  // With a `pantry`, what was baked once is kept there by its fingerprint, for any other build to copy.
  explicit Oven(std::filesystem::path folder, std::filesystem::path pantry = {})
      : folder(std::move(folder)), pantry(std::move(pantry)) {}

  void Add(Job job);
  // Removes the files that no job makes, and returns the names of the jobs that had to be done. A failed
  // job does not stop the others; its error is thrown at the end.
  std::vector<std::string> Bake();

 private:
  std::filesystem::path Stamp(const Job& job) const;
  bool IsDone(const Job& job) const;
  void RemoveStrays() const;
  void Run(const std::vector<Job*>& due) const;
  void Finish(Job& job) const;
  void Keep(const Job& job) const;
  bool Fetch(const Job& job) const;

  std::filesystem::path folder;
  std::filesystem::path pantry;
  std::map<std::string, Job> jobs;
};

}  // namespace zib::bake
