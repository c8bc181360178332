#include "platform/linux/QuietLibraries.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>

namespace zib {
namespace {

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
void IgnoreWayland(const char*, std::va_list) {}

// Looked up by name, since a system need not have the library at all.
template <typename Result, typename Handler>
void SetHandler(const char* library, const char* setter, Handler* handler) {
  void* loaded = dlopen(library, RTLD_LAZY);
  if (void* set = loaded ? dlsym(loaded, setter) : nullptr)
    reinterpret_cast<Result (*)(Handler*)>(set)(handler);
}

}  // namespace

void QuietLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  SetHandler<int>("libasound.so.2", "snd_lib_error_set_handler", IgnoreAlsa);
  SetHandler<void>("libwayland-client.so.0", "wl_log_set_handler_client", IgnoreWayland);
}

}  // namespace zib
