/*
 * Runs timers and per-frame updates once per frame and keeps their targets retained meanwhile.
 * Each entry lives twice: in a vector that gives the calling order and in an index that finds it
 * by target, for timers together with the key. Callbacks may change both while update() walks the
 * vectors by index, so during a frame the vectors only grow, removed entries are just flagged, and
 * sweep() erases and sorts afterwards. All entries of a target share one TargetState; when its
 * last entry goes, the target moves to letGo_ and is released once no frame is running.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Float frame times summed up miss an exact due point by a rounding error;
// a tick this close to its due point counts as on time.
constexpr double kTolerance = 1e-5;
}  // namespace

// One per target, shared by its timers and its update, which is how a pause reaches them all.
// entries counts the live ones; the target's single retain lasts until it falls to 0.
struct Scheduler::TargetState {
  Ref* target = nullptr;
  bool paused = false;
  int entries = 0;
};

struct Scheduler::Timer {
  std::shared_ptr<TargetState> state;
  std::string key;
  // Shared so that a callback rescheduling its own timer replaces the
  // function without destroying the one that is running.
  std::shared_ptr<const Callback> callback;
  double interval = 0;
  double delay = 0;
  unsigned repeat = 0;
  unsigned calls = 0;
  double elapsed = 0;  // since the previous call (or since scheduled)
  // True from the start when there is no delay; while false, the first gap is delay instead of
  // interval.
  bool delayPassed = false;
  bool removed = false;
  bool addedThisFrame = false;
};

struct Scheduler::Update {
  std::shared_ptr<TargetState> state;
  int priority = 0;
  // Grows with each registration and settles the order among equal priorities.
  unsigned long long sequence = 0;
  std::shared_ptr<const Callback> callback;
  bool removed = false;
  bool addedThisFrame = false;
};

Scheduler* Scheduler::create() {
  return finishCreate(new Scheduler(), true);
}

Scheduler::~Scheduler() {
  // Cleared so that the removals below erase and release at once; no sweep() would follow to do
  // it.
  updating_ = false;
  unscheduleAll();
}

// Counts one entry for the caller, to be paid back by one dropEntryOf. Only the first entry
// retains the target and uses paused.
std::shared_ptr<Scheduler::TargetState> Scheduler::stateFor(Ref* target, bool paused) {
  auto it = targets_.find(target);
  if (it != targets_.end()) {
    ++it->second->entries;
    return it->second;
  }
  auto state = std::make_shared<TargetState>();
  state->target = target;
  state->paused = paused;
  state->entries = 1;
  target->retain();
  targets_.emplace(target, state);
  return state;
}

void Scheduler::dropEntryOf(const std::shared_ptr<TargetState>& state) {
  if (--state->entries > 0) return;
  targets_.erase(state->target);
  // Releasing may free the target, whose destructor may call back in here:
  // it happens once the bookkeeping is consistent, after the frame if one runs.
  letGo_.push_back(state->target);
  if (!updating_) releaseLetGoTargets();
}

void Scheduler::releaseLetGoTargets() {
  while (!letGo_.empty()) {
    Ref* target = letGo_.back();
    // Taken off the list before the release, since a destructor that unschedules other targets can
    // push onto letGo_ and run this loop again.
    letGo_.pop_back();
    target->release();
  }
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
  if (!target || !callback) {
    log("Warning: Scheduler::schedule: null target or callback for \"%s\"", key.c_str());
    return;
  }
  // NaN fails the comparison as well, so it becomes 0 like a negative value.
  const double safeInterval = interval > 0 ? interval : 0;
  const double safeDelay = delay > 0 ? delay : 0;
  auto existing = timerIndex_.find({target, key});
  if (existing != timerIndex_.end()) {
    // elapsed is left alone while calls restarts at 0, so the timer gets its full number of
    // repeats again. paused is not looked at here.
    Timer& timer = *existing->second;
    timer.callback = std::make_shared<const Callback>(std::move(callback));
    timer.interval = safeInterval;
    timer.delay = safeDelay;
    timer.repeat = repeat;
    timer.calls = 0;
    timer.delayPassed = safeDelay <= 0;
    return;
  }
  auto timer = std::make_shared<Timer>();
  timer->state = stateFor(target, paused);
  timer->key = key;
  timer->callback = std::make_shared<const Callback>(std::move(callback));
  timer->interval = safeInterval;
  timer->delay = safeDelay;
  timer->repeat = repeat;
  timer->delayPassed = safeDelay <= 0;
  timer->addedThisFrame = updating_;
  timers_.push_back(timer);
  timerIndex_.emplace(std::make_pair(target, key), std::move(timer));
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
  if (timer->removed) return;
  timer->removed = true;
  // The key is freed at once, even during a frame, so that schedule() can make a new timer under
  // it while the old one waits flagged for sweep().
  timerIndex_.erase({timer->state->target, timer->key});
  if (!updating_) {
    timers_.erase(std::find(timers_.begin(), timers_.end(), timer));
  }
  dropEntryOf(timer->state);
}

void Scheduler::removeUpdate(const std::shared_ptr<Update>& update) {
  if (update->removed) return;
  update->removed = true;
  updateIndex_.erase(update->state->target);
  if (!updating_) {
    updates_.erase(std::find(updates_.begin(), updates_.end(), update));
  }
  dropEntryOf(update->state);
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
  auto it = timerIndex_.find({target, key});
  if (it == timerIndex_.end()) return;
  // A copy, because removeTimer erases the index entry it came from and goes on using the timer.
  auto timer = it->second;
  removeTimer(timer);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  if (!target) return;
  std::vector<std::shared_ptr<Timer>> timers;
  for (const auto& timer : timers_) {
    if (!timer->removed && timer->state->target == target) timers.push_back(timer);
  }
  // Keeps the target alive until its last entry is gone.
  RefPtr<Ref> keep(targets_.contains(target) ? target : nullptr);
  for (const auto& timer : timers) removeTimer(timer);
  unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
  std::vector<Ref*> targets;
  for (const auto& [target, state] : targets_) targets.push_back(target);
  for (Ref* target : targets) unscheduleAllForTarget(target);
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const {
  return timerIndex_.contains({target, key});
}

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback callback, bool paused) {
  if (!target || !callback) {
    log("Warning: Scheduler::scheduleUpdate: null target or callback");
    return;
  }
  auto existing = updateIndex_.find(target);
  if (existing != updateIndex_.end()) {
    existing->second->callback = std::make_shared<const Callback>(std::move(callback));
    if (existing->second->priority != priority) {
      existing->second->priority = priority;
      // Reordering now could make the running loop skip an update or call it twice; sweep() sorts
      // after the frame.
      if (!updating_) {
        std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
          return std::tie(a->priority, a->sequence) < std::tie(b->priority, b->sequence);
        });
      }
    }
    return;
  }
  auto update = std::make_shared<Update>();
  update->state = stateFor(target, paused);
  update->priority = priority;
  update->sequence = updateSequence_++;
  update->callback = std::make_shared<const Callback>(std::move(callback));
  update->addedThisFrame = updating_;
  updateIndex_.emplace(target, update);
  if (updating_) {
    // Placed at the end for now; sweep() sorts once the frame is over.
    updates_.push_back(std::move(update));
    return;
  }
  // Goes behind its equals: with priorities 0, 0, 5 a new 0 lands at index 2. Its sequence is the
  // highest, so a later sort agrees.
  auto position =
      std::upper_bound(updates_.begin(), updates_.end(), update,
                       [](const auto& a, const auto& b) { return a->priority < b->priority; });
  updates_.insert(position, std::move(update));
}

void Scheduler::unscheduleUpdate(Ref* target) {
  auto it = updateIndex_.find(target);
  if (it == updateIndex_.end()) return;
  auto update = it->second;
  removeUpdate(update);
}

bool Scheduler::isUpdateScheduled(Ref* target) const {
  return updateIndex_.contains(target);
}

void Scheduler::pauseTarget(Ref* target) {
  auto it = targets_.find(target);
  if (it != targets_.end()) it->second->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
  auto it = targets_.find(target);
  if (it != targets_.end()) it->second->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
  auto it = targets_.find(target);
  return it != targets_.end() && it->second->paused;
}

bool Scheduler::fire(const std::shared_ptr<Timer>& timer, float passed) {
  ++timer->calls;
  // With repeat 2 the third call brings calls to 3 and is the last; with repeat 0 the first call
  // already is.
  if (timer->repeat != kRepeatForever && timer->calls > timer->repeat) {
    // Removed before the call, so the callback may schedule the key anew.
    removeTimer(timer);
  }
  auto callback = timer->callback;
  (*callback)(passed);
  return !timer->removed;
}

void Scheduler::runTimer(const std::shared_ptr<Timer>& timer, float dt) {
  timer->elapsed += dt;
  if (!timer->delayPassed && timer->elapsed < timer->delay - kTolerance) return;
  if (timer->interval <= 0) {
    // After a delay this includes the whole wait: delay 1 and frames of 0.4 give a first call with
    // about 1.2.
    const double passed = timer->elapsed;
    timer->elapsed = 0;
    timer->delayPassed = true;
    fire(timer, static_cast<float>(passed));
    return;
  }
  double gap = timer->delayPassed ? timer->interval : timer->delay;
  if (gap <= 0) gap = timer->interval;
  // Interval 0.5 and a frame of 1.6 make three calls of 0.5 and leave about 0.1 for the next
  // frame.
  while (!timer->removed && timer->elapsed >= gap - kTolerance) {
    // A tick accepted slightly early would leave a negative rest, so that is cut to 0.
    timer->elapsed = std::max(0.0, timer->elapsed - gap);
    timer->delayPassed = true;
    if (!fire(timer, static_cast<float>(gap))) return;
    gap = timer->interval;
  }
}

void Scheduler::update(float dt) {
  if (updating_) {
    log("Warning: Scheduler::update: called from inside a scheduled callback, ignored");
    return;
  }
  if (!std::isfinite(dt) || dt < 0) {
    // An endless catch-up or a timer stuck on NaN would be the result.
    log("Warning: Scheduler::update: frame time %f is not a finite positive number, using 0", dt);
    dt = 0;
  }
  updating_ = true;
  // Entries may be added while the frame runs; only those present before it
  // run, and removed ones stay in the vectors (flagged) until sweep().
  const std::size_t timerCount = timers_.size();
  for (std::size_t i = 0; i < timerCount; ++i) {
    // A copy, because a callback that schedules a timer can make timers_ reallocate.
    std::shared_ptr<Timer> timer = timers_[i];
    // Skipped before runTimer, so time spent paused is not added to elapsed.
    if (timer->removed || timer->addedThisFrame || timer->state->paused) continue;
    runTimer(timer, dt);
  }
  // Counted after the timers ran, so updates they scheduled are within this range; addedThisFrame
  // holds them back until the next frame.
  const std::size_t updateCount = updates_.size();
  for (std::size_t i = 0; i < updateCount; ++i) {
    std::shared_ptr<Update> update = updates_[i];
    if (update->removed || update->addedThisFrame || update->state->paused) continue;
    auto callback = update->callback;
    (*callback)(dt);
  }
  // Cleared before the releases below: a destructor that unschedules must then erase directly, as
  // sweep() has already run.
  updating_ = false;
  sweep();
  releaseLetGoTargets();
}

void Scheduler::sweep() {
  std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
  for (auto& timer : timers_) timer->addedThisFrame = false;
  std::erase_if(updates_, [](const auto& update) { return update->removed; });
  for (auto& update : updates_) update->addedThisFrame = false;
  std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
    return std::tie(a->priority, a->sequence) < std::tie(b->priority, b->sequence);
  });
}

}  // namespace engine
