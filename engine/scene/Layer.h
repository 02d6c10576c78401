#pragma once

#include "engine/input/TouchHandler.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that covers the screen: made with the design size, its anchor
// ignored for its position (its position is its lower-left corner) and the
// centre as its anchor.
//
// A touch-enabled layer registers itself with the touch dispatcher as a
// targeted handler while it is running (from `onEnter` to `onExit`) with its
// touch priority (0 by default) and swallow flag (on by default). Unless a
// subclass overrides `onTouchBegan`, such a layer claims every touch offered
// to it, which makes a touch-enabled layer a barrier for what lies under it.
class Layer : public Node, public TouchHandler {
 public:
  static Layer* create();
  bool init() override;
  ~Layer() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Takes effect at once when the layer is registered; one registered
  // during a touch dispatch gets it when the dispatch is over, as its
  // registration does. The same holds for the swallow flag.
  virtual void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  virtual void setSwallowsTouches(bool swallows);
  bool isSwallowsTouches() const { return swallowsTouches_; }
  // Overridable: how the layer registers while touch-enabled and running.
  virtual void registerWithTouchDispatcher();

  void onEnter() override;
  void onExit() override;

  bool onTouchBegan(Touch* touch) override;

 protected:
  Layer() = default;

 private:
  void unregisterFromTouchDispatcher();

  bool touchEnabled_ = false;
  int touchPriority_ = 0;
  bool swallowsTouches_ = true;
};

}  // namespace engine
