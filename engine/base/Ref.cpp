/*
 * Counts references atomically, deletes the object with the last one and takes object memory from
 * the block cache.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/SmallBlockCache.h"

namespace engine {

Ref::~Ref() = default;

void* Ref::operator new(std::size_t size) {
  return SmallBlockCache::allocate(size);
}

// The virtual destructor makes size that of the object's real class, so the block returns to the
// size class it was taken from.
void Ref::operator delete(void* block, std::size_t size) {
  SmallBlockCache::release(block, size);
}

void Ref::retain() {
  referenceCount_.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release() {
  // fetch_sub returns the count before the drop, so 1 means this was the last reference.
  // Acquire-release ordering lets the destructor see what other threads wrote before their
  // releases.
  if (referenceCount_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::shared().add(this);
  return this;
}

int Ref::getReferenceCount() const {
  return referenceCount_.load(std::memory_order_relaxed);
}

}  // namespace engine
