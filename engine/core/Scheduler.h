#pragma once

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Timers and per-frame updates of the main thread, driven by the director's
// frame (`update(dt)` once per frame).
//
// Contract:
// - A timer is identified by (target, key); member-function timers are keyed
//   by their selector. Scheduling an existing timer again changes its
//   callback, interval, repeat and delay in place (it keeps its place in the
//   order and the time since its previous call); no second timer is made.
// - Timers run in the order they were first scheduled, across all targets;
//   then the per-frame updates run, lower priority first, equal priorities in
//   registration order.
// - Interval 0 runs the timer every frame; its callback gets the time since
//   its previous call (for the first call: since it was scheduled).
// - A timer with an interval runs once per interval. A frame longer than the
//   interval catches up: the timer runs once for every interval that ended
//   in the frame, each call getting the interval (the first call after a
//   delay gets the delay), so a stepped clock sees every tick.
// - `delay` postpones the first call; `repeat` is the number of calls after
//   the first (0: runs once), kRepeatForever never ends. A timer that has
//   made its last call is removed.
// - Timers and updates scheduled during a frame first run in the next frame.
//   Unscheduling any timer, the running one included, is safe inside a
//   callback; an unscheduled timer is not called again.
// - Paused state belongs to the target: `paused` of the first timer or update
//   of a target sets it, later ones keep it; pauseTarget/resumeTarget change
//   it for all of the target's timers and updates (a target without any
//   is not remembered). Targets that never pause (plain objects such as the
//   notification queue) are scheduled with paused = false and always run.
// - A target is retained while it has timers or updates, so a callback never
//   reaches a freed target; unscheduleAllForTarget lets it go.
class Scheduler : public Ref {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned kRepeatForever = UINT_MAX - 1;
  // The action manager's priority: before every other update.
  static constexpr int kPrioritySystem = INT_MIN;

  static Scheduler* create();
  ~Scheduler() override;

  void schedule(Ref* target, const std::string& key, Callback callback, float interval,
                unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);

  template <class T, class U>
  requires std::is_base_of_v<U, T> && std::is_base_of_v<Ref, T>
  void schedule(T* target, void (U::*selector)(float), float interval,
                unsigned repeat = kRepeatForever, float delay = 0, bool paused = false) {
    if (!target || !selector) return;
    schedule(
        static_cast<Ref*>(target), selectorKey(selector),
        [target, selector](float dt) { (target->*selector)(dt); }, interval, repeat, delay, paused);
  }

  void unschedule(Ref* target, const std::string& key);
  template <class U>
  void unschedule(Ref* target, void (U::*selector)(float)) {
    unschedule(target, selectorKey(selector));
  }
  void unscheduleAllForTarget(Ref* target);
  // Every timer and update of every target.
  void unscheduleAll();

  bool isScheduled(Ref* target, const std::string& key) const;
  template <class U>
  bool isScheduled(Ref* target, void (U::*selector)(float)) const {
    return isScheduled(target, selectorKey(selector));
  }

  // One per-frame update per target; a second call changes it in place
  // (priority and callback; the order among equal priorities is kept).
  void scheduleUpdate(Ref* target, int priority, Callback callback, bool paused = false);
  void unscheduleUpdate(Ref* target);
  bool isUpdateScheduled(Ref* target) const;

  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(Ref* target) const;

  // Runs one frame of `dt` seconds. A call from inside a callback is ignored.
  void update(float dt);

  // The key a member-function timer is stored under.
  template <class U>
  static std::string selectorKey(void (U::*selector)(float)) {
    unsigned char bytes[sizeof(selector)];
    std::memcpy(bytes, &selector, sizeof(selector));
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key = "selector:";
    for (unsigned char byte : bytes) {
      key += kDigits[byte >> 4];
      key += kDigits[byte & 15];
    }
    return key;
  }

 protected:
  Scheduler() = default;

 private:
  struct TargetState;
  struct Timer;
  struct Update;

  std::shared_ptr<TargetState> stateFor(Ref* target, bool paused);
  void dropEntryOf(const std::shared_ptr<TargetState>& state);
  void runTimer(const std::shared_ptr<Timer>& timer, float dt);
  bool fire(const std::shared_ptr<Timer>& timer, float passed);
  void removeTimer(const std::shared_ptr<Timer>& timer);
  void removeUpdate(const std::shared_ptr<Update>& update);
  void sweep();
  void releaseLetGoTargets();

  std::vector<std::shared_ptr<Timer>> timers_;
  std::map<std::pair<Ref*, std::string>, std::shared_ptr<Timer>> timerIndex_;
  std::vector<std::shared_ptr<Update>> updates_;
  std::unordered_map<Ref*, std::shared_ptr<Update>> updateIndex_;
  std::unordered_map<Ref*, std::shared_ptr<TargetState>> targets_;
  std::vector<Ref*> letGo_;
  bool updating_ = false;
  unsigned long long updateSequence_ = 0;
};

}  // namespace engine
