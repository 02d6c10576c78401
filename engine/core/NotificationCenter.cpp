/*
 * Delivers a named notification by calling its observers directly, in the order they were added,
 * before the post returns. Each name has a list of shared observer records, and a name stays in
 * the map only while its list has entries. A post walks a copy of the list; the removed flag on
 * the shared records tells that walk of removals made meanwhile.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter* instance = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
  if (!instance) instance = new NotificationCenter();
  return instance;
}

void NotificationCenter::destroyInstance() {
  delete instance;
  instance = nullptr;
}

const NotificationCenter::Observer* NotificationCenter::find(Ref* target,
                                                             const std::string& name) const {
  auto it = observersByName_.find(name);
  if (it == observersByName_.end()) return nullptr;
  // At most one record can match, because addObserver refuses a second one for the same target and
  // name.
  for (const auto& observer : it->second) {
    if (observer->target == target) return observer.get();
  }
  return nullptr;
}

bool NotificationCenter::addObserver(Ref* target, Handler handler, const std::string& name,
                                     Ref* sender) {
  if (!target || !handler) return false;
  // The sender is not part of the key: a second registration for another sender is refused as
  // well, and the first handler stays.
  if (find(target, name)) return false;
  auto observer = std::make_shared<Observer>();
  observer->target = target;
  observer->sender = sender;
  observer->handler = std::move(handler);
  observersByName_[name].push_back(std::move(observer));
  return true;
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  auto it = observersByName_.find(name);
  if (it == observersByName_.end()) return;
  auto& list = it->second;
  auto match = std::find_if(list.begin(), list.end(),
                            [target](const auto& observer) { return observer->target == target; });
  if (match == list.end()) return;
  // A post in progress holds its own copy of the list: the flag keeps it from
  // calling the observer later in that post.
  (*match)->removed = true;
  list.erase(match);
  if (list.empty()) observersByName_.erase(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
  int removed = 0;
  for (auto it = observersByName_.begin(); it != observersByName_.end();) {
    auto& list = it->second;
    // Erasing returns the next position, so the iterator is advanced by hand only when the record
    // stays. The outer loop treats emptied names the same way.
    for (auto observer = list.begin(); observer != list.end();) {
      if ((*observer)->target == target) {
        (*observer)->removed = true;
        observer = list.erase(observer);
        ++removed;
      } else {
        ++observer;
      }
    }
    it = list.empty() ? observersByName_.erase(it) : std::next(it);
  }
  return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  auto it = observersByName_.find(name);
  if (it == observersByName_.end()) return;
  // The copy shares the observers, so changes made by handlers cannot
  // invalidate this walk, and the handlers stay alive while they run.
  const ObserverList snapshot = it->second;
  for (const auto& observer : snapshot) {
    // Tested at each turn, since a handler called earlier in this walk may have removed the
    // observer. One added during the post is not in the copy and first hears the next post.
    if (observer->removed) continue;
    // Without a sender the observer hears every post of the name, otherwise only those made with
    // that object.
    if (observer->sender && observer->sender != object) continue;
    observer->handler(object);
  }
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
  return find(target, name) != nullptr;
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
  auto it = observersByName_.find(name);
  return it == observersByName_.end() ? 0 : it->second.size();
}

std::vector<Ref*> NotificationCenter::observersOf(const std::string& name) const {
  std::vector<Ref*> targets;
  auto it = observersByName_.find(name);
  if (it == observersByName_.end()) return targets;
  for (const auto& observer : it->second) {
    if (!observer->removed) targets.push_back(observer->target);
  }
  return targets;
}

}  // namespace engine
