#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::shared() {
  static AutoreleasePool* pool = new AutoreleasePool();  // lives for the process
  return *pool;
}

void AutoreleasePool::add(Ref* object) {
  std::lock_guard lock(mutex_);
  objects_.push_back(object);
}

void AutoreleasePool::drain() {
  std::vector<Ref*> draining;
  {
    std::lock_guard lock(mutex_);
    draining.swap(objects_);
    // The list fills again from the capacity of an earlier drain, so that a
    // busy frame does not grow a new list from nothing every time.
    objects_.swap(spare_);
  }
  // Releasing may delete objects whose destructors autorelease others; those
  // land in objects_ and wait for the next drain.
  for (Ref* object : draining) object->release();
  draining.clear();
  // A rare burst's list is let go rather than kept for every later frame.
  constexpr std::size_t kLargestKept = 1 << 16;
  if (draining.capacity() > kLargestKept) return;
  // The spare gave its capacity to objects_ under the first lock and nothing
  // else drains meanwhile (no release drains), so this list is the bigger one.
  std::lock_guard lock(mutex_);
  spare_.swap(draining);
}

bool AutoreleasePool::contains(const Ref* object) const {
  std::lock_guard lock(mutex_);
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

std::size_t AutoreleasePool::size() const {
  std::lock_guard lock(mutex_);
  return objects_.size();
}

}  // namespace engine
