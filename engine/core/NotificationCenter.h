#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// The process-wide event bus of the main thread.
//
// Contract:
// - Observers of one name are called in the order they were registered.
// - Registering the same target for the same name again is ignored: the
//   first registration (handler and sender) stays.
// - An observer registered with a sender is only called for posts whose
//   object is that sender; one registered without a sender sees every post.
// - Targets are not retained: whoever registers removes its observers before
//   it goes away (scenes do it when their exit transition starts).
// - While a post runs, its observers may add and remove observers and post
//   again. Observers added during a post are first called by the next post of
//   their name; an observer removed during a post is not called later in that
//   post. A nested post runs to its end before the outer post goes on.
class NotificationCenter {
 public:
  using Handler = std::function<void(Ref*)>;

  static NotificationCenter* getInstance();
  // Drops the instance and every observer; the next getInstance makes a new one.
  static void destroyInstance();

  // False when the target already observes the name (or target/handler is null).
  bool addObserver(Ref* target, Handler handler, const std::string& name, Ref* sender = nullptr);

  template <class T, class U>
  requires std::is_base_of_v<U, T> && std::is_base_of_v<Ref, T>
  bool addObserver(T* target, void (U::*handler)(Ref*), const std::string& name,
                   Ref* sender = nullptr) {
    if (!target || !handler) return false;
    return addObserver(
        static_cast<Ref*>(target), [target, handler](Ref* object) { (target->*handler)(object); },
        name, sender);
  }

  void removeObserver(Ref* target, const std::string& name);
  // Returns the number of registrations removed.
  int removeAllObservers(Ref* target);

  void postNotification(const std::string& name, Ref* object = nullptr);

  bool hasObserver(Ref* target, const std::string& name) const;
  std::size_t observerCount(const std::string& name) const;
  // The targets observing the name, in the order a post calls them.
  std::vector<Ref*> observersOf(const std::string& name) const;

 private:
  struct Observer {
    Ref* target = nullptr;
    Ref* sender = nullptr;
    Handler handler;
    bool removed = false;
  };
  using ObserverList = std::vector<std::shared_ptr<Observer>>;

  NotificationCenter() = default;
  const Observer* find(Ref* target, const std::string& name) const;

  std::unordered_map<std::string, ObserverList> observersByName_;
};

}  // namespace engine
