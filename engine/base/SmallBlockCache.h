#pragma once

#include <cstddef>

namespace engine {

// Blocks for the engine's small objects, kept per thread once freed so that
// the next object of a like size reuses one instead of asking the heap.
// Every block comes from the global operator new; a thread's cache holds at
// most 2048 blocks of each size (16-byte steps up to 256 bytes) and gives
// them back when the thread ends. Under the address and thread sanitizers blocks go straight to the
// heap, so that a use after free is still seen.
class SmallBlockCache {
 public:
  static void* allocate(std::size_t size);
  static void release(void* block, std::size_t size);
  // False in sanitizer builds, where every block goes to the heap.
  static bool caches();
};

}  // namespace engine
