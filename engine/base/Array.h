#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Growable array of retained objects. Null elements are refused (ignored).
// Iteration with a range-for yields Ref*.
class Array : public Ref {
public:
  static Array* create();
  static Array* createWithCapacity(std::size_t capacity);
  static Array* createWithObjects(std::initializer_list<Ref*> objects);
  static Array* createWithArray(const Array* other);
  ~Array() override;

  std::size_t count() const { return objects_.size(); }
  bool empty() const { return objects_.empty(); }
  // Null when the index is out of range.
  Ref* objectAtIndex(std::size_t index) const;
  Ref* firstObject() const;
  Ref* lastObject() const;
  bool containsObject(const Ref* object) const;
  // The index of the object, or npos.
  std::size_t indexOfObject(const Ref* object) const;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  void addObject(Ref* object);
  void addObjectsFromArray(const Array* other);
  // An index past the end appends.
  void insertObject(Ref* object, std::size_t index);
  // Removes the first occurrence.
  void removeObject(Ref* object);
  void removeObjectAtIndex(std::size_t index);
  void removeLastObject();
  void removeAllObjects();
  void replaceObjectAtIndex(std::size_t index, Ref* object);
  void exchangeObjectAtIndex(std::size_t a, std::size_t b);

  const std::vector<Ref*>& data() const { return objects_; }
  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }

protected:
  Array() = default;

private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
