// A save in a temporary directory, and the ways in which the tests play, kill and damage it.
#pragma once

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/Preferences.h"
#include "support/CapturedLog.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace zib {

namespace fs = std::filesystem;

constexpr int pageBytes = 4096;
// How SQLite opens a save to read it, and the game a directory.
constexpr int sqliteReadFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;
constexpr int directoryFlags = O_RDONLY | O_CLOEXEC;

// Spreads over several pages, and differs from any other frame in every key.
inline SavedValues Frame(int number) {
  constexpr int keyCount = 400;
  SavedValues values;
  for (int key = 0; key < keyCount; ++key) values["A rather long key " + std::to_string(key)] = number;
  return values;
}

inline void Play(Preferences& prefs, const SavedValues& frame) {
  for (const auto& [key, value] : frame) prefs.Set(key, value);
  prefs.Commit();
}

inline pid_t Fork(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child > 0) return child;
  EXPECT_NO_THROW(body());
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure());
}

inline int WaitFor(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// From here on, every open of this process with exactly these flags fails with the error, as a failing disk
// would fail it. False where the system does not let a process filter its own calls.
inline bool FailOpens(int flags, int error) {
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(flags), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{.len = std::size(program), .filter = program};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

inline bool CanFailOpens() {
  const pid_t child = fork();
  if (child == 0) _exit(FailOpens(0, EIO) ? 0 : 1);
  return WaitFor(child) == 0;
}

// While it lives, no file of this process can be written beyond the given size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

// The lines of the log that hold the words.
inline int LinesWith(const std::string& log, std::string_view words) {
  int lines = 0;
  for (std::size_t start = 0; start < log.size();) {
    const std::size_t end = std::min(log.find('\n', start), log.size());
    lines += std::string_view(log).substr(start, end - start).find(words) != std::string_view::npos ? 1 : 0;
    start = end + 1;
  }
  return lines;
}

class Store : public testing::Test {
 protected:
  void Launch(const SavedValues& frame) {
    Preferences prefs(directory);
    Play(prefs, frame);
    prefs.KeepBackup();
  }

  // Leaves the frame in the WAL.
  void PlayAndDie(const SavedValues& frame) {
    ASSERT_EQ(WaitFor(Fork([&] {
                Preferences prefs(directory);
                Play(prefs, frame);
                raise(SIGKILL);
              })),
              SIGKILL);
  }

  SavedValues Saved() const { return Preferences(directory).All(); }

  // What a launch would find if the running game were killed now.
  SavedValues OnDisk() const {
    const TempDir copy;
    fs::copy(directory, copy.Path());
    return Preferences(copy.Path()).All();
  }

  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const fs::path& file : fs::directory_iterator(directory)) files[file] = ContentsOf(file);
    return files;
  }

  void RunSql(const char* sql) const {
    sqlite3* database = nullptr;
    sqlite3_open(save.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
  }

  void ScribbleAt(std::streamoff offset, std::size_t bytes = 64) const {
    std::fstream(save, std::ios::in | std::ios::out).seekp(offset) << std::string(bytes, 'x');
  }

  void SetWritable(bool writable) const {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(directory, fs::perms::owner_write, change);
    for (const auto& file : fs::directory_iterator(directory))
      fs::permissions(file, fs::perms::owner_write, change);
  }

  // Permissions do not bind root.
  void AsOrdinaryUser(const std::function<void()>& body) {
    constexpr uid_t nobody = 65534;
    fs::permissions(temp.Path(), fs::perms::all);
    const pid_t child = Fork([&] {
      ASSERT_TRUE(geteuid() != 0 ||
                  (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0));
      body();
    });
    EXPECT_EQ(WaitFor(child), 0);
  }

  int LoggedLines() { return static_cast<int>(std::ranges::count(log.Text(), '\n')); }

  const TempDir temp;
  const fs::path directory = temp.Path() / "odd ?name#%41";
  const fs::path save = directory / "save.db";
  CapturedLog log;
};

}  // namespace zib
