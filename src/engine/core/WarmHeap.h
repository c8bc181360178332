// A software rasterizer keeps its textures in the process's own memory and fills each new one with zeros. The
// first touch of every page of that memory is a fault that the kernel takes on the drawing thread, and it
// costs more than the pixels do. A warm heap touches that many bytes at the top of the heap beforehand, on
// the helpers, and hands them back to the heap when the first scene is built: its textures then take pages
// that are in place.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Workers.h"

namespace zib {

class WarmHeap {
 public:
  // Does nothing without helpers, or where the heap cannot be kept from giving its pages back.
  WarmHeap(Workers& workers, std::size_t bytes);
  WarmHeap(const WarmHeap&) = delete;
  WarmHeap& operator=(const WarmHeap&) = delete;
  ~WarmHeap();

  // Once the touching is done; only the thread that made it may call it.
  void Release();
  // Large blocks are mapped apart again, and what is freed is given back.
  void Cool();

 private:
  bool isWarm = false;
  void* block = nullptr;
  std::vector<Workers::Task> touching;
};

}  // namespace zib
