#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/ScrollViewDelegate.h"

namespace engine {

enum class ScrollViewDirection { kNone, kHorizontal, kVertical, kBoth };

// A window (the view) onto a larger node (the container) that the finger
// drags.
//
// Offset convention: the content offset is the container's position in the
// view, its lower-left corner relative to the view's lower-left corner.
// Content grows from (0, 0) up and to the right. The largest offset is
// (0, 0), which shows the content's lower-left corner at the view's; the
// smallest is view size − content size, which shows its top-right corner.
// So (0, view height − content height) shows the top of tall content.
// Content smaller than the view rests at the top-left of the view: at the
// smallest offset vertically and at 0 horizontally.
//
// - Size: `setViewSize` is the view (the node's own content size, which hit
//   tests and clipping use); `setContentSize`/`getContentSize` of a
//   ScrollView are the container's. Through a plain Node pointer
//   getContentSize gives the view size.
// - Touches are claimed without swallowing when they go down inside the
//   view, two at most. A single finger becomes a drag once it moved more
//   than kDragThreshold points, and only a drag scrolls, along the
//   direction; a second finger pauses the drag (there is no zoom). On
//   release the content glides on and slows down, then settles back inside
//   the bounds; a touch that stops it without dragging lets it settle too.
// - Bounce on (the default): a drag may pull the content past its bounds,
//   and it springs back on release. Bounce off: the offset never leaves the
//   bounds while dragging, gliding or being set from code.
// - `setContentOffset(offset, true)` moves there over kAnimationDuration,
//   on the view's own per-frame timer (it runs while the view is running).
// - Clipping (on by default) cuts what the container draws to the view.
// - The delegate hears `scrollViewDidScroll` after every change of offset.
class ScrollView : public Layer {
 public:
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);
  ~ScrollView() override;
  virtual bool initWithViewSize(const Size& viewSize, Node* container);

  virtual void setViewSize(const Size& size);
  const Size& getViewSize() const { return Node::getContentSize(); }
  void setContentSize(const Size& size) override;
  const Size& getContentSize() const;
  Node* getContainer() const { return container_; }
  // Replaces the container (the old one is removed).
  void setContainer(Node* container);

  virtual void setContentOffset(const Vec2& offset, bool animated = false);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;

  void setDirection(ScrollViewDirection direction) { direction_ = direction; }
  ScrollViewDirection getDirection() const { return direction_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }
  void setClippingToBounds(bool clipping) { clipping_ = clipping; }
  bool isClippingToBounds() const { return clipping_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }
  // Fingers claimed and still down (at most kMaxTouches).
  std::size_t getTouchCount() const { return touchIds_.size(); }
  // The view's rectangle in world space.
  Rect getViewRect() const;
  // False when the world point lies outside a clipping view that holds the
  // node: what such a view cuts away cannot be touched either.
  static bool isInsideClippingAncestors(const Node* node, const Vec2& worldPoint);

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;
  void onExit() override;

  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
  std::string describe() const override;

  static constexpr float kDragThreshold = 7;
  static constexpr std::size_t kMaxTouches = 2;
  static constexpr float kAnimationDuration = 0.15f;

 protected:
  ScrollView() = default;
  // After every change of the offset, before the delegate hears of it.
  virtual void onOffsetChanged() {}
  Vec2 clampedOffset(Vec2 offset) const;

 private:
  void applyOffset(const Vec2& offset);
  bool forgetTouch(const Touch* touch);
  void startGlide();
  void glide(float dt);
  void animateTo(const Vec2& target);
  // Moves content left beyond its bounds back inside them.
  void settleInside();
  void animationStep(float dt);
  void stopMotion();
  Vec2 alongDirection(Vec2 delta) const;

  Node* container_ = nullptr;
  ScrollViewDelegate* delegate_ = nullptr;
  ScrollViewDirection direction_ = ScrollViewDirection::kBoth;
  bool bounceable_ = true;
  bool clipping_ = true;
  std::vector<int> touchIds_;
  bool dragging_ = false;
  bool touchMoved_ = false;
  Vec2 lastLocation_;
  Vec2 velocity_;
  Vec2 animationFrom_;
  Vec2 animationTo_;
  float animationTime_ = 0;
  bool animating_ = false;
  bool gliding_ = false;
};

}  // namespace engine
