/*
 * Appends "zib" to an absolute XDG_DATA_HOME, or else to .local/share in the home directory.
 */
#include "platform/linux/SaveDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/core/FatalError.h"
#include "platform/linux/Environment.h"

namespace zib {
namespace {

std::filesystem::path Home() {
  if (const std::string home = Environment({"HOME"}); !home.empty()) return home;
  // The user database stands in when HOME gives nothing.
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw FatalError("there is no home directory to save in; name a directory with --save");
}

}  // namespace

std::filesystem::path DefaultSaveDirectory() {
  // The XDG rules count a relative path as not set.
  const std::filesystem::path dataHome = Environment({"XDG_DATA_HOME"});
  // Home() runs only on the second branch, so an absolute XDG_DATA_HOME works without a home
  // directory.
  return (dataHome.is_absolute() ? dataHome : Home() / ".local/share") / "zib";
}

}  // namespace zib
