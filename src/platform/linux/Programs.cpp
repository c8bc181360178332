/*
 * Starts helper programs directly, without a shell, and waits for each so that none stays behind
 * as a zombie. Start builds the argument array and spawns, and Reap waits and logs a bad end.
 * StartProgram reaps on a detached thread, while ProgramQueue chains asynchronous tasks, each
 * holding the future of the one before.
 */
#include "platform/linux/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "platform/linux/Environment.h"

namespace zib {
namespace {

// The program gets none of the game's files, and a session of its own so that it outlives a Ctrl+C.
int Spawn(pid_t& child, char* const* arguments) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Closes everything from descriptor 3 up; output and errors still go where the game's go.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  // Searches PATH for the program, and returns the error number instead of setting errno.
  const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

std::optional<pid_t> Start(std::vector<std::string>& arguments) {
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  // The pointers lead into the caller's strings, which must stay unchanged until the spawn
  // returns. The array has to end in a null.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  const int error = Spawn(child, pointers.data());
  if (error == 0) return child;
  Log("cannot start {}: {}", arguments.front(), std::strerror(error));
  return std::nullopt;
}

void Reap(pid_t child, const std::string& program) {
  // A signal to the game can interrupt the wait, which then has to start again.
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  if (WIFSIGNALED(status)) Log("{} was ended by signal {}", program, WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    Log("{} failed with status {}", program, WEXITSTATUS(status));
}

}  // namespace

bool IsOnPath(std::string_view program) {
  return std::ranges::any_of(SplitAtColons(Environment({"PATH"})), [&](const std::filesystem::path& folder) {
    return access((folder / program).c_str(), X_OK) == 0;
  });
}

// The thread gets its own copy of the program's name, as the arguments are gone once this returns.
void StartProgram(std::vector<std::string> arguments) {
  // Detached, since a browser may stay open for longer than the game.
  if (const auto child = Start(arguments)) std::thread(Reap, *child, arguments.front()).detach();
}

void ProgramQueue::Add(std::vector<std::string> arguments) {
  // Destroying a future from std::async waits for its task, so the queue's end waits for the last
  // task, and through it for all earlier ones.
  last =
      std::async(std::launch::async, [before = std::move(last), arguments = std::move(arguments)]() mutable {
        // The first task has no predecessor, and get needs a valid future.
        if (before.valid()) before.get();
        if (const auto child = Start(arguments)) Reap(*child, arguments.front());
      });
}

}  // namespace zib
