#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/OrderedRefMap.h"
#include "engine/base/Ref.h"

namespace engine {

class Array;

// Dictionary of retained objects under string keys. Keys keep the order in
// which they were first set; setting an existing key replaces its value in
// place. Null values are refused (the key is removed instead).
//
// The typed readers convert a String value on read (see String); a missing
// key or a value of another type gives the default.
class Dictionary : public Ref {
public:
  static Dictionary* create();
  ~Dictionary() override;

  std::size_t count() const { return map_.size(); }
  Ref* objectForKey(std::string_view key) const;
  bool hasKey(std::string_view key) const;

  void setObject(Ref* object, std::string_view key);
  void removeObjectForKey(std::string_view key);
  void removeAllObjects();

  // The keys as an autoreleased array of String, in key order.
  Array* allKeys() const;
  const std::vector<std::pair<std::string, Ref*>>& entries() const { return map_.entries(); }

  // Readings of a String value.
  std::string stringForKey(std::string_view key, std::string_view fallback = {}) const;
  int intForKey(std::string_view key, int fallback = 0) const;
  std::int64_t int64ForKey(std::string_view key, std::int64_t fallback = 0) const;
  float floatForKey(std::string_view key, float fallback = 0) const;
  double doubleForKey(std::string_view key, double fallback = 0) const;

  // Typed object readers: null when absent or of another type.
  Dictionary* dictionaryForKey(std::string_view key) const;
  Array* arrayForKey(std::string_view key) const;

protected:
  Dictionary() = default;

private:
  OrderedRefMap<std::string> map_;
};

}  // namespace engine
