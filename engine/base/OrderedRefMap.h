#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// The storage behind the engine's dictionaries: retained objects under keys
// kept in the order they were first set. Setting an existing key replaces
// its value in place; a null value removes the key instead.
//
// Lookups walk the entries: the dictionaries are small (records, replies),
// and the order is what their readers and the JSON writer depend on.
//
// An object is released only once the entries no longer hold it, because
// its destructor may come back to the map that held it.
template <class Key>
class OrderedRefMap {
 public:
  using Entry = std::pair<Key, Ref*>;

  OrderedRefMap() = default;
  OrderedRefMap(const OrderedRefMap&) = delete;
  OrderedRefMap& operator=(const OrderedRefMap&) = delete;
  ~OrderedRefMap() { clear(); }

  std::size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }

  template <class Lookup>
  Ref* find(const Lookup& key) const {
    std::size_t index = indexOf(key);
    return index == kMissing ? nullptr : entries_[index].second;
  }

  template <class Lookup>
  bool contains(const Lookup& key) const {
    return indexOf(key) != kMissing;
  }

  template <class Lookup>
  void set(Ref* object, const Lookup& key) {
    if (!object) {
      erase(key);
      return;
    }
    object->retain();
    std::size_t index = indexOf(key);
    if (index == kMissing) {
      entries_.emplace_back(Key(key), object);
      return;
    }
    Ref* old = entries_[index].second;
    entries_[index].second = object;
    old->release();
  }

  template <class Lookup>
  void erase(const Lookup& key) {
    std::size_t index = indexOf(key);
    if (index == kMissing) return;
    Ref* old = entries_[index].second;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    old->release();
  }

  void clear() {
    std::vector<Entry> removed;
    removed.swap(entries_);
    for (auto& entry : removed) entry.second->release();
  }

 private:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

  template <class Lookup>
  std::size_t indexOf(const Lookup& key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == key) return i;
    }
    return kMissing;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
