/*
 * Records the notifications a test asks for, in order of arrival, with the object and the thread
 * each came on. `observe` must run before the posts of interest, and the queries then scan that
 * one list.
 */
#include "tests/support/NotificationRecorder.h"

#include "engine/core/NotificationCenter.h"

NotificationRecorder* NotificationRecorder::create() {
  auto* recorder = new NotificationRecorder();
  return engine::finishCreate(recorder, true);
}

NotificationRecorder::~NotificationRecorder() {
  // The callbacks capture `this`, so they must be gone before the recorder is.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void NotificationRecorder::observe(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    engine::NotificationCenter::getInstance()->addObserver(
        this,
        [this, name](engine::Ref* object) {
          seen_.push_back({name, object, std::this_thread::get_id()});
        },
        name);
  }
}

int NotificationRecorder::count(const std::string& name) const {
  int total = 0;
  for (const Seen& entry : seen_) total += entry.name == name ? 1 : 0;
  return total;
}

// Null means either never seen or last posted without an object; `count` tells them apart.
engine::Ref* NotificationRecorder::last(const std::string& name) const {
  for (auto entry = seen_.rbegin(); entry != seen_.rend(); ++entry) {
    if (entry->name == name) return entry->object.get();
  }
  return nullptr;
}

std::vector<std::string> NotificationRecorder::names() const {
  std::vector<std::string> result;
  for (const Seen& entry : seen_) result.push_back(entry.name);
  return result;
}

// True when nothing was recorded, so check `count` as well.
bool NotificationRecorder::allOnThread(std::thread::id thread) const {
  for (const Seen& entry : seen_) {
    if (entry.thread != thread) return false;
  }
  return true;
}
