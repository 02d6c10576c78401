#pragma once

#include <atomic>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

// Base of every object the engine and the game create.
//
// An object starts with one reference owned by its creator. `retain` adds a
// reference, `release` drops one and deletes the object when none is left,
// `autorelease` hands the creator's reference to the main thread's
// autorelease pool, which drops it at the end of the current frame.
//
// The count is atomic because worker threads create and release objects too;
// everything else about an object belongs to the thread that uses it.
//
// Two-phase creation is the rule: a static `create(...)` allocates with `new`,
// runs an `init...` that returns false on failure (the object is then deleted
// and `create` returns null) and returns the object autoreleased.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  // Objects are small and made and dropped in great numbers: their memory
  // comes from a per-thread cache of freed blocks (SmallBlockCache).
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  void retain();
  void release();
  Ref* autorelease();
  int getReferenceCount() const;

 protected:
  Ref() = default;

 private:
  std::atomic<int> referenceCount_{1};
};

// Dynamic type test: the object as a T, or null when it is null or not a T.
// An object of exactly the type asked for is told by its type id alone,
// far cheaper than the full cast that the rest takes: the game's hot loops
// test records of one exact type (tiles, melds) over and over.
template <class T>
T* as(Ref* object) {
  if (object && typeid(*object) == typeid(T)) return static_cast<T*>(object);
  return dynamic_cast<T*>(object);
}
template <class T>
const T* as(const Ref* object) {
  if (object && typeid(*object) == typeid(T)) return static_cast<const T*>(object);
  return dynamic_cast<const T*>(object);
}

// Runs the two-phase creation for `object` (already allocated with `new`):
// autoreleased when `initialised` is true, deleted and null otherwise.
template <class T>
T* finishCreate(T* object, bool initialised) {
  if (!initialised) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// Convenience for classes whose init takes the arguments of create.
template <class T, class... Args>
T* createWith(Args&&... args) {
  T* object = new T();
  return finishCreate(object, object->init(std::forward<Args>(args)...));
}

// Retains the object it holds and releases it when replaced or destroyed.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) { retainObject(); }  // NOLINT: implicit by design
  RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~RefPtr() { releaseObject(); }

  RefPtr& operator=(const RefPtr& other) {
    reset(other.object_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      releaseObject();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  RefPtr& operator=(T* object) {
    reset(object);
    return *this;
  }

  void reset(T* object = nullptr) {
    if (object == object_) return;
    if (object) object->retain();
    releaseObject();
    object_ = object;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  operator T*() const { return object_; }  // NOLINT: implicit by design

 private:
  void retainObject() {
    if (object_) object_->retain();
  }
  void releaseObject() {
    if (object_) object_->release();
  }
  T* object_ = nullptr;
};

// Replaces a retained field: retains the new value, releases the old one.
// The setter of every object-valued property is written with it.
template <class T>
void assignRetained(T*& field, T* value) {
  if (field == value) return;
  if (value) value->retain();
  if (field) field->release();
  field = value;
}

}  // namespace engine
