#include "engine/base/IntDictionary.h"

namespace engine {

namespace {
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
}

IntDictionary* IntDictionary::create() { return finishCreate(new IntDictionary(), true); }

IntDictionary::~IntDictionary() { removeAllObjects(); }

std::size_t IntDictionary::indexOf(std::intptr_t key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].first == key) return i;
  }
  return kMissing;
}

Ref* IntDictionary::objectForKey(std::intptr_t key) const {
  std::size_t index = indexOf(key);
  return index == kMissing ? nullptr : entries_[index].second;
}

bool IntDictionary::hasKey(std::intptr_t key) const { return indexOf(key) != kMissing; }

void IntDictionary::setObject(Ref* object, std::intptr_t key) {
  if (!object) {
    removeObjectForKey(key);
    return;
  }
  object->retain();
  std::size_t index = indexOf(key);
  if (index == kMissing) {
    entries_.emplace_back(key, object);
    return;
  }
  Ref* old = entries_[index].second;
  entries_[index].second = object;
  old->release();
}

void IntDictionary::removeObjectForKey(std::intptr_t key) {
  std::size_t index = indexOf(key);
  if (index == kMissing) return;
  Ref* old = entries_[index].second;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  old->release();
}

void IntDictionary::removeAllObjects() {
  std::vector<std::pair<std::intptr_t, Ref*>> removed;
  removed.swap(entries_);
  for (auto& entry : removed) entry.second->release();
}

std::vector<std::intptr_t> IntDictionary::allKeys() const {
  std::vector<std::intptr_t> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

}  // namespace engine
