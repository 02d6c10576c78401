#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Touch;
class TouchHandler;

// Hands the touches of the screen (in design coordinates) to targeted
// handlers.
//
// - A new touch is offered to the handlers in order of priority, lower
//   first; among equal priorities the most recently registered comes first.
// - A handler that returns true from `onTouchBegan` claims the touch. A
//   swallowing claimer ends the offer; a non-swallowing one (scroll and table
//   views) lets the handlers after it be offered the touch too. Controls and
//   menus swallow.
// - Moves, the end and a cancellation go only to the claimers of the touch,
//   in the same order.
// - A handler added, removed or re-registered while a touch is being handed
//   out takes effect once that dispatch is over: the running dispatch still
//   sees the handlers as they were when it began.
// - A handler that is a node which is invisible, or has an invisible or
//   zero-scale ancestor, is never offered a touch.
// - While dispatching is off (a scene transition runs) touches are ignored;
//   turning it off cancels the touches claimed so far.
// - A handler removed while it holds a touch hears nothing more of it.
//
// Handlers are not retained, except that a handler which is a Ref is held for
// the length of a dispatch so that it may remove itself from its parent.
class TouchDispatcher {
 public:
  static TouchDispatcher& getInstance();

  static constexpr int kMenuHandlerPriority = -128;

  // Registering a handler again updates its priority and swallow flag and
  // counts as a new registration for the order among equals.
  void addTargetedHandler(TouchHandler* handler, int priority, bool swallows);
  void removeHandler(TouchHandler* handler);
  void removeAllHandlers();
  // Changes the priority of a registered handler (a control's or a table
  // view's touch priority set after creation).
  void setPriority(TouchHandler* handler, int priority);
  bool hasHandler(const TouchHandler* handler) const;
  std::size_t handlerCount() const;

  // Forgets every handler and open touch without telling anyone, and turns
  // dispatching on (between tests).
  void reset();

  void setDispatchEvents(bool dispatch);
  bool isDispatchEvents() const { return dispatchEvents_; }

  // Input from the platform host or the test kit; `id` tells fingers apart.
  void touchBegan(int id, const Vec2& location);
  void touchMoved(int id, const Vec2& location);
  void touchEnded(int id, const Vec2& location);
  void touchCancelled(int id, const Vec2& location);

 private:
  TouchDispatcher() = default;

  struct Entry {
    TouchHandler* handler = nullptr;
    int priority = 0;
    bool swallows = false;
    unsigned registration = 0;
    std::set<int> claimed;
  };
  enum class Phase { kMoved, kEnded, kCancelled };
  struct Change {
    enum class Kind { kAdd, kRemove, kRemoveAll, kPriority } kind;
    TouchHandler* handler = nullptr;
    int priority = 0;
    bool swallows = false;
  };

  void offer(Touch* touch);
  void deliver(Touch* touch, Phase phase);
  void finishTouch(int id);
  void cancelAllTouches();
  bool mayClaim(TouchHandler* handler) const;
  Entry* find(const TouchHandler* handler);
  void applyAdd(TouchHandler* handler, int priority, bool swallows);
  void applyRemove(TouchHandler* handler);
  void applyPending();
  void sortEntries();
  std::vector<TouchHandler*> holdHandlers() const;
  static void releaseHandlers(const std::vector<TouchHandler*>& handlers);

  std::vector<Entry> entries_;
  std::vector<Change> pending_;
  std::map<int, RefPtr<Touch>> touches_;
  unsigned nextRegistration_ = 0;
  int dispatchDepth_ = 0;
  bool dispatchEvents_ = true;
};

}  // namespace engine
