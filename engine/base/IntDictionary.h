#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/OrderedRefMap.h"
#include "engine/base/Ref.h"

namespace engine {

class Array;

// Dictionary of retained objects under integer keys, in the order keys were
// first set; setting an existing key replaces its value in place.
class IntDictionary : public Ref {
public:
  static IntDictionary* create();
  ~IntDictionary() override;

  std::size_t count() const { return map_.size(); }
  Ref* objectForKey(std::intptr_t key) const;
  bool hasKey(std::intptr_t key) const;
  void setObject(Ref* object, std::intptr_t key);
  void removeObjectForKey(std::intptr_t key);
  void removeAllObjects();
  std::vector<std::intptr_t> allKeys() const;
  const std::vector<std::pair<std::intptr_t, Ref*>>& entries() const { return map_.entries(); }

protected:
  IntDictionary() = default;

private:
  OrderedRefMap<std::intptr_t> map_;
};

}  // namespace engine
