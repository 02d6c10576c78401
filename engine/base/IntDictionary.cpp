/*
 * Forwards its operations to the ordered map, which retains the objects, keeps the key order and
 * treats a null object as a removal.
 */
#include "engine/base/IntDictionary.h"

namespace engine {

IntDictionary* IntDictionary::create() { return finishCreate(new IntDictionary(), true); }

IntDictionary::~IntDictionary() { removeAllObjects(); }

Ref* IntDictionary::objectForKey(std::intptr_t key) const {
  return map_.find(key);
}

bool IntDictionary::hasKey(std::intptr_t key) const {
  return map_.contains(key);
}

void IntDictionary::setObject(Ref* object, std::intptr_t key) {
  map_.set(object, key);
}

void IntDictionary::removeObjectForKey(std::intptr_t key) {
  map_.erase(key);
}

void IntDictionary::removeAllObjects() {
  map_.clear();
}

// Returns a copy, so the caller may add or remove entries while walking the keys, which would
// disturb a walk over entries().
std::vector<std::intptr_t> IntDictionary::allKeys() const {
  std::vector<std::intptr_t> keys;
  keys.reserve(map_.size());
  for (const auto& entry : map_.entries()) keys.push_back(entry.first);
  return keys;
}

}  // namespace engine
