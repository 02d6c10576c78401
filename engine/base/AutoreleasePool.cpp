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
  }
  // Releasing may delete objects whose destructors autorelease others; those
  // land in objects_ and wait for the next drain.
  for (Ref* object : draining) object->release();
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
