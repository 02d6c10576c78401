#include "engine/base/SmallBlockCache.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ENGINE_SMALL_BLOCKS_UNCACHED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ENGINE_SMALL_BLOCKS_UNCACHED 1
#endif
#endif

namespace engine {

namespace {

#ifdef ENGINE_SMALL_BLOCKS_UNCACHED
constexpr bool kCaching = false;
#else
constexpr bool kCaching = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestCached = 256;
constexpr std::size_t kClasses = kLargestCached / kGrain;
constexpr std::size_t kMostKeptPerClass = 2048;

// A block on a free list keeps the link to the next one in its own bytes.
struct FreeBlock {
  FreeBlock* next;
};

std::size_t classOf(std::size_t size) {
  return (size + kGrain - 1) / kGrain - 1;
}

std::size_t blockSizeOf(std::size_t sizeClass) {
  return (sizeClass + 1) * kGrain;
}

// A thread's lists. Plain data, so that its storage stays usable after the
// thread's objects are destroyed: static objects dropped at the process's
// end may still free blocks then.
struct ThreadLists {
  std::array<FreeBlock*, kClasses> heads;
  std::array<std::size_t, kClasses> counts;
  bool closed;
};

thread_local ThreadLists lists{};

// Gives a thread's cached blocks back to the heap when the thread ends; later
// frees on that thread go straight to the heap.
struct ThreadListsCloser {
  ~ThreadListsCloser() {
    lists.closed = true;
    for (FreeBlock*& head : lists.heads) {
      while (FreeBlock* block = head) {
        head = block->next;
        ::operator delete(block);
      }
    }
    lists.counts.fill(0);
  }
};

thread_local ThreadListsCloser closer;

void* take(std::size_t sizeClass) {
  FreeBlock* block = lists.heads[sizeClass];
  if (!block) return ::operator new(blockSizeOf(sizeClass));
  lists.heads[sizeClass] = block->next;
  --lists.counts[sizeClass];
  return block;
}

void give(void* memory, std::size_t sizeClass) {
  // Blocks reach a thread's lists only here, so the closer is registered
  // before the thread's first block is cached.
  (void)&closer;
  if (lists.closed || lists.counts[sizeClass] >= kMostKeptPerClass) {
    ::operator delete(memory);
    return;
  }
  auto* block = static_cast<FreeBlock*>(memory);
  block->next = lists.heads[sizeClass];
  lists.heads[sizeClass] = block;
  ++lists.counts[sizeClass];
}

}  // namespace

void* SmallBlockCache::allocate(std::size_t size) {
  if (kCaching && size > 0 && size <= kLargestCached) return take(classOf(size));
  return ::operator new(size);
}

bool SmallBlockCache::caches() {
  return kCaching;
}

void SmallBlockCache::release(void* block, std::size_t size) {
  if (!block) return;
  if (kCaching && size > 0 && size <= kLargestCached) {
    give(block, classOf(size));
    return;
  }
  ::operator delete(block);
}

}  // namespace engine
