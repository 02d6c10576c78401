#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;
class Touch;

// An element of the scene tree.
//
// Geometry: `position` is where the anchor point sits in the parent's space;
// the anchor is a fraction of the content size ((0.5, 0.5) is the centre).
// Scale (per axis, negative mirrors) and rotation (degrees, clockwise) turn
// around the anchor. With `ignoreAnchorPointForPosition` set, the position
// names the lower-left corner instead while scale and rotation still turn
// around the anchor; layers and scenes set it by default.
//
// Children are kept sorted by z-order; children with the same z keep the
// order in which they were added, and `reorderChild` puts a child after the
// others of its new z (drawn over them). A parent retains its children and releases them when
// they are removed.
//
// Life cycle: when a node joins a running tree it gets `onEnter` and, once
// the scene's entering transition is over, `onEnterTransitionDidFinish`;
// when it leaves, `onExitTransitionDidStart` and then `onExit`. Each call
// reaches the node first, then its children in z-order; children added or
// removed by a life-cycle call are handled by addChild/removeChild instead.
// Overrides must call the base.
//
// Timers and actions of a node run only while it is running: they are paused
// at `onExit` and resumed at `onEnter`, and those started on a node that is
// not running wait for its `onEnter`. `cleanup` (run when a node is removed
// with cleanup, the default) stops them for good. Within a frame the timers
// run first, in the order they were scheduled, then the actions, in the
// order their targets got their first action (see Scheduler and
// ActionManager).
//
// Opacity and colour are plain properties: a node never passes them to its
// children; widgets that need cascading do it themselves.
class Node : public Ref {
 public:
  static Node* create();
  virtual bool init();
  ~Node() override;

  // Position of the anchor point in the parent's space.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  // Uniform scale; `getScale` is the x scale.
  virtual void setScale(float scale);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // Setting the z of a node that has a parent reorders it there.
  void setZOrder(int z);
  int getZOrder() const { return zOrder_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  static constexpr int kInvalidTag = -1;

  // Retained until replaced or the node is destroyed.
  virtual void setUserObject(Ref* object);
  virtual Ref* getUserObject() const { return userObject_; }

  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }

  // Children. A child that already has a parent, or null, is refused with a
  // warning. The three-argument overload is the one the others call.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  virtual void removeFromParent();
  void removeFromParentAndCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int zOrder);
  // The first child with the tag in z-order, or null.
  Node* getChildByTag(int tag) const;
  // In z-order (ties in insertion order).
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }

  // Life cycle (see the class comment).
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops the node's actions and timers, and those of its children.
  virtual void cleanup();

  // Timers on the director's scheduler, keyed by their selector or key. A
  // repeat count is the number of calls after the first.
  template <class U>
  void schedule(void (U::*selector)(float), float interval = 0,
                unsigned repeat = Scheduler::kRepeatForever, float delay = 0) {
    U* self = static_cast<U*>(this);
    schedule(
        Scheduler::selectorKey(selector), [self, selector](float dt) { (self->*selector)(dt); },
        interval, repeat, delay);
  }
  template <class U>
  void scheduleOnce(void (U::*selector)(float), float delay) {
    schedule(selector, 0, 0, delay);
  }
  template <class U>
  void unschedule(void (U::*selector)(float)) {
    unschedule(Scheduler::selectorKey(selector));
  }
  template <class U>
  bool isScheduled(void (U::*selector)(float)) const {
    return isScheduled(Scheduler::selectorKey(selector));
  }
  void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllSelectors();
  // Calls `update(dt)` every frame, after the timers; lower priority first.
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  virtual void update(float) {}

  // Actions on the director's action manager.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // Transforms. The world is the scene's space, in design points.
  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // Relative to the anchor point instead of the lower-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The content rectangle in the parent's space.
  Rect boundingBox() const;
  // The content rectangle in world space.
  Rect worldBoundingBox() const;
  // True when the world point lies in the content rectangle.
  bool containsWorldPoint(const Vec2& worldPoint) const;
  // False when the node or an ancestor is invisible or scaled to zero: such
  // nodes claim no touch.
  bool isVisibleOnScreen() const;

  // Drawing: children with z < 0, then the node itself, then the others.
  // Invisible nodes (and their children) are skipped.
  virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
  virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

  // One line of extra detail for the test kit's tree dump ("" for none).
  virtual std::string describe() const { return {}; }

 protected:
  Node() = default;
  // True once the entering transition of the tree this node is in is over.
  bool isEnterTransitionFinished() const { return enterTransitionFinished_; }

 private:
  void sortChildrenIfNeeded() const;
  void detachChild(Node* child, bool cleanup);
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();
  std::vector<Node*> retainedChildrenCopy() const;
  static void releaseAll(const std::vector<Node*>& nodes);

  Vec2 position_;
  Vec2 anchorPoint_;
  bool ignoreAnchorPointForPosition_ = false;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  int zOrder_ = 0;
  unsigned arrivalOrder_ = 0;
  int tag_ = kInvalidTag;
  Ref* userObject_ = nullptr;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;
  mutable bool childrenDirty_ = false;
  bool running_ = false;
  bool enterTransitionFinished_ = false;
};

}  // namespace engine
