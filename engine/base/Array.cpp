/*
 * Stores object pointers in a vector and holds one reference for each slot, so an object added
 * twice is retained twice. Adding retains, removing releases, and swapping slots leaves the counts
 * alone. Lookups compare pointers, not contents, and out-of-range indexes are ignored or answered
 * with null.
 */
#include "engine/base/Array.h"

#include <algorithm>
#include <utility>

namespace engine {

Array* Array::create() { return finishCreate(new Array(), true); }

Array* Array::createWithCapacity(std::size_t capacity) {
  auto* array = new Array();
  array->objects_.reserve(capacity);
  return finishCreate(array, true);
}

Array* Array::createWithObjects(std::initializer_list<Ref*> objects) {
  Array* array = create();
  // Nulls are skipped, so the count can be lower than the list's length.
  for (Ref* object : objects) array->addObject(object);
  return array;
}

Array* Array::createWithArray(const Array* other) {
  Array* array = create();
  // The copy is shallow: both arrays hold references to the same objects.
  array->addObjectsFromArray(other);
  return array;
}

Array::~Array() { removeAllObjects(); }

Ref* Array::objectAtIndex(std::size_t index) const {
  return index < objects_.size() ? objects_[index] : nullptr;
}

Ref* Array::firstObject() const { return objects_.empty() ? nullptr : objects_.front(); }
Ref* Array::lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) != npos; }

std::size_t Array::indexOfObject(const Ref* object) const {
  auto found = std::find(objects_.begin(), objects_.end(), object);
  return found == objects_.end() ? npos : static_cast<std::size_t>(found - objects_.begin());
}

void Array::addObject(Ref* object) {
  if (!object) return;
  object->retain();
  objects_.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
  if (!other || other == this) {
    if (other == this) {
      // Appending to the vector being walked could reallocate it and invalidate the loop's
      // iterators, so adding an array to itself goes through a copy and doubles it.
      std::vector<Ref*> copy = objects_;
      for (Ref* object : copy) addObject(object);
    }
    return;
  }
  for (Ref* object : other->objects_) addObject(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
  if (!object) return;
  object->retain();
  // With 3 elements, index 10 becomes 3, which appends.
  index = std::min(index, objects_.size());
  objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(index), object);
}

// An absent object gives npos, the largest index, which removeObjectAtIndex ignores as out of
// range.
void Array::removeObject(Ref* object) { removeObjectAtIndex(indexOfObject(object)); }

void Array::removeObjectAtIndex(std::size_t index) {
  if (index >= objects_.size()) return;
  Ref* object = objects_[index];
  // The slot goes before the release, since the release may run a destructor that looks at this
  // array.
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
  object->release();
}

void Array::removeLastObject() {
  if (!objects_.empty()) removeObjectAtIndex(objects_.size() - 1);
}

void Array::removeAllObjects() {
  // Emptying the member first means that destructors run by these releases find an empty array,
  // not a half-released one.
  std::vector<Ref*> removed;
  removed.swap(objects_);
  for (Ref* object : removed) object->release();
}

void Array::replaceObjectAtIndex(std::size_t index, Ref* object) {
  if (!object || index >= objects_.size()) return;
  // Retaining first keeps the object alive when it replaces itself; after the swap, object points
  // to the old element, which is released.
  object->retain();
  std::swap(objects_[index], object);
  object->release();
}

void Array::exchangeObjectAtIndex(std::size_t a, std::size_t b) {
  if (a < objects_.size() && b < objects_.size()) std::swap(objects_[a], objects_[b]);
}

}  // namespace engine
