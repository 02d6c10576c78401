#pragma once

namespace engine {

class Touch;

// Receives the touches a `TouchDispatcher` hands out. A handler claims a
// touch by returning true from `onTouchBegan`; only a claimer hears of that
// touch's moves, end or cancellation.
class TouchHandler {
 public:
  virtual ~TouchHandler() = default;
  virtual bool onTouchBegan(Touch* touch) = 0;
  virtual void onTouchMoved(Touch*) {}
  virtual void onTouchEnded(Touch*) {}
  virtual void onTouchCancelled(Touch*) {}
};

}  // namespace engine
