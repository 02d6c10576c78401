#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Node.h"

namespace engine {

// Never destroyed: layers released during the process's exit still
// unregister from it.
TouchDispatcher& TouchDispatcher::getInstance() {
  static TouchDispatcher* instance = new TouchDispatcher();
  return *instance;
}

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallows) {
  if (!handler) return;
  if (dispatchDepth_ > 0) {
    pending_.push_back({Change::Kind::kAdd, handler, priority, swallows});
    return;
  }
  applyAdd(handler, priority, swallows);
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
  if (!handler) return;
  if (dispatchDepth_ > 0) {
    pending_.push_back({Change::Kind::kRemove, handler});
    return;
  }
  applyRemove(handler);
}

void TouchDispatcher::removeAllHandlers() {
  if (dispatchDepth_ > 0) {
    pending_.push_back({Change::Kind::kRemoveAll});
    return;
  }
  entries_.clear();
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
  if (dispatchDepth_ > 0) {
    pending_.push_back({Change::Kind::kPriority, handler, priority});
    return;
  }
  if (Entry* entry = find(handler)) {
    entry->priority = priority;
    sortEntries();
  }
}

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [handler](const Entry& e) { return e.handler == handler; });
}

std::size_t TouchDispatcher::handlerCount() const {
  return entries_.size();
}

void TouchDispatcher::reset() {
  entries_.clear();
  pending_.clear();
  touches_.clear();
  dispatchDepth_ = 0;
  dispatchEvents_ = true;
}

void TouchDispatcher::setDispatchEvents(bool dispatch) {
  if (dispatchEvents_ && !dispatch) cancelAllTouches();
  dispatchEvents_ = dispatch;
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
  if (!dispatchEvents_) return;
  if (touches_.count(id)) touchCancelled(id, location);
  RefPtr<Touch> touch = Touch::create(id, location);
  touches_[id] = touch;
  offer(touch);
  bool claimed = std::any_of(entries_.begin(), entries_.end(),
                             [id](const Entry& e) { return e.claimed.count(id) > 0; });
  if (!claimed) touches_.erase(id);
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
  auto it = touches_.find(id);
  if (!dispatchEvents_ || it == touches_.end()) return;
  RefPtr<Touch> touch = it->second;
  touch->moveTo(location);
  deliver(touch, Phase::kMoved);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
  auto it = touches_.find(id);
  if (!dispatchEvents_ || it == touches_.end()) return;
  RefPtr<Touch> touch = it->second;
  touch->moveTo(location);
  deliver(touch, Phase::kEnded);
  finishTouch(id);
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  RefPtr<Touch> touch = it->second;
  touch->moveTo(location);
  deliver(touch, Phase::kCancelled);
  finishTouch(id);
}

void TouchDispatcher::offer(Touch* touch) {
  std::vector<TouchHandler*> held = holdHandlers();
  ++dispatchDepth_;
  // Entries are not reordered while the depth is above zero, so indices hold.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!mayClaim(entry.handler)) continue;
    if (!entry.handler->onTouchBegan(touch)) continue;
    entries_[i].claimed.insert(touch->getId());
    if (entries_[i].swallows) break;
  }
  --dispatchDepth_;
  applyPending();
  releaseHandlers(held);
}

void TouchDispatcher::deliver(Touch* touch, Phase phase) {
  std::vector<TouchHandler*> held = holdHandlers();
  ++dispatchDepth_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].claimed.count(touch->getId())) continue;
    TouchHandler* handler = entries_[i].handler;
    switch (phase) {
      case Phase::kMoved:
        handler->onTouchMoved(touch);
        break;
      case Phase::kEnded:
        handler->onTouchEnded(touch);
        break;
      case Phase::kCancelled:
        handler->onTouchCancelled(touch);
        break;
    }
  }
  --dispatchDepth_;
  applyPending();
  releaseHandlers(held);
}

void TouchDispatcher::finishTouch(int id) {
  for (Entry& entry : entries_) entry.claimed.erase(id);
  touches_.erase(id);
}

void TouchDispatcher::cancelAllTouches() {
  std::vector<RefPtr<Touch>> open;
  for (auto& [id, touch] : touches_) open.push_back(touch);
  for (const RefPtr<Touch>& touch : open) {
    deliver(touch, Phase::kCancelled);
    finishTouch(touch->getId());
  }
}

bool TouchDispatcher::mayClaim(TouchHandler* handler) const {
  const Node* node = dynamic_cast<const Node*>(handler);
  return !node || node->isVisibleOnScreen();
}

TouchDispatcher::Entry* TouchDispatcher::find(const TouchHandler* handler) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [handler](const Entry& e) { return e.handler == handler; });
  return it == entries_.end() ? nullptr : &*it;
}

void TouchDispatcher::applyAdd(TouchHandler* handler, int priority, bool swallows) {
  Entry* entry = find(handler);
  if (!entry) {
    entries_.emplace_back();
    entry = &entries_.back();
    entry->handler = handler;
  }
  entry->priority = priority;
  entry->swallows = swallows;
  entry->registration = ++nextRegistration_;
  sortEntries();
}

void TouchDispatcher::applyRemove(TouchHandler* handler) {
  std::erase_if(entries_, [handler](const Entry& e) { return e.handler == handler; });
}

void TouchDispatcher::applyPending() {
  if (dispatchDepth_ > 0) return;
  std::vector<Change> changes;
  changes.swap(pending_);
  for (const Change& change : changes) {
    switch (change.kind) {
      case Change::Kind::kAdd:
        applyAdd(change.handler, change.priority, change.swallows);
        break;
      case Change::Kind::kRemove:
        applyRemove(change.handler);
        break;
      case Change::Kind::kRemoveAll:
        entries_.clear();
        break;
      case Change::Kind::kPriority:
        setPriority(change.handler, change.priority);
        break;
    }
  }
}

void TouchDispatcher::sortEntries() {
  std::sort(entries_.begin(), entries_.end(), [](const Entry& l, const Entry& r) {
    if (l.priority != r.priority) return l.priority < r.priority;
    return l.registration > r.registration;
  });
}

std::vector<TouchHandler*> TouchDispatcher::holdHandlers() const {
  std::vector<TouchHandler*> held;
  for (const Entry& entry : entries_) {
    if (Ref* ref = dynamic_cast<Ref*>(entry.handler)) {
      ref->retain();
      held.push_back(entry.handler);
    }
  }
  return held;
}

void TouchDispatcher::releaseHandlers(const std::vector<TouchHandler*>& handlers) {
  for (TouchHandler* handler : handlers) dynamic_cast<Ref*>(handler)->release();
}

}  // namespace engine
