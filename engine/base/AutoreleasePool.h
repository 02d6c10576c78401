#pragma once

#include <mutex>
#include <vector>

namespace engine {

class Ref;

// The pool of objects whose creator handed its reference over with
// `autorelease`. The director drains it once per frame on the main thread,
// after the frame's work; tests without a director call `drain` themselves.
//
// Adding is guarded by a mutex because an object made on a worker thread may
// be autoreleased there; draining belongs to the main thread. An object
// autoreleased while the pool drains is kept for the next drain.
class AutoreleasePool {
 public:
  static AutoreleasePool& shared();

  void add(Ref* object);
  void drain();
  bool contains(const Ref* object) const;
  std::size_t size() const;

 private:
  AutoreleasePool() = default;
  mutable std::mutex mutex_;
  std::vector<Ref*> objects_;
  std::vector<Ref*> spare_;  // emptied, its capacity kept for the next fill
};

}  // namespace engine
