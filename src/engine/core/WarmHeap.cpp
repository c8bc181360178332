#include "engine/core/WarmHeap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zib {
namespace {

constexpr std::size_t slice = std::size_t{4} << 20;

#ifdef __GLIBC__
// Blocks below this come from the heap, not from pages mapped apart: the largest that the allocator allows,
// above any texture's size.
constexpr int heapLimit = 32 << 20;
// Free memory at the heap's top beyond this goes back to the system.
constexpr int keptAtTop = 64 << 20;
// What the allocator starts with.
constexpr int usualLimit = 128 << 10;
#endif

}  // namespace

WarmHeap::WarmHeap([[maybe_unused]] Workers& workers, [[maybe_unused]] std::size_t bytes) {
#ifdef __GLIBC__
  if (bytes == 0 || workers.Hands() == 1) return;
  isWarm = true;
  if (mallopt(M_MMAP_THRESHOLD, heapLimit) == 0 || mallopt(M_TRIM_THRESHOLD, keptAtTop) == 0) return;
  block = std::malloc(bytes);
  if (!block) return;
  for (std::size_t at = 0; at < bytes; at += slice) {
    std::byte* const start = static_cast<std::byte*>(block) + at;
    const std::size_t length = std::min(slice, bytes - at);
    touching.push_back(workers.Start([start, length] { std::memset(start, 0, length); }));
  }
#endif
}

WarmHeap::~WarmHeap() {
  Release();
  Cool();
}

void WarmHeap::Release() {
  WaitForAll(touching);
  std::free(std::exchange(block, nullptr));
}

void WarmHeap::Cool() {
#ifdef __GLIBC__
  if (!std::exchange(isWarm, false)) return;
  Release();
  mallopt(M_MMAP_THRESHOLD, usualLimit);
  mallopt(M_TRIM_THRESHOLD, usualLimit);
#endif
}

}  // namespace zib
