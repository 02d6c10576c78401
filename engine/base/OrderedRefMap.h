#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

namespace detail {

// Hashing of the index: string keys are looked up by any string-like key
// without making a std::string.
template <class Key>
struct OrderedKeyHash : std::hash<Key> {};

template <>
struct OrderedKeyHash<std::string> {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace detail

// The storage behind the engine's dictionaries: retained objects under keys
// kept in the order they were first set. Setting an existing key replaces
// its value in place; a null value removes the key instead.
//
// The entries keep the order that readers and the JSON writer depend on; an
// index from key to place makes finding and setting a key constant time, so
// that filling a map of n keys (a large reply, a configuration file) costs
// O(n). Removing a key closes the gap and so costs O(n).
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
      index_.emplace(entries_.back().first, entries_.size() - 1);
      return;
    }
    Ref* old = entries_[index].second;
    entries_[index].second = object;
    old->release();
  }

  template <class Lookup>
  void erase(const Lookup& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return;
    std::size_t index = found->second;
    index_.erase(found);
    Ref* old = entries_[index].second;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = index; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    old->release();
  }

  void clear() {
    std::vector<Entry> removed;
    removed.swap(entries_);
    index_.clear();
    for (auto& entry : removed) entry.second->release();
  }

 private:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

  template <class Lookup>
  std::size_t indexOf(const Lookup& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? kMissing : found->second;
  }

  std::vector<Entry> entries_;
  std::unordered_map<Key, std::size_t, detail::OrderedKeyHash<Key>, std::equal_to<>> index_;
};

}  // namespace engine
