/*
 * Scrolls a container node inside a fixed view by moving the container's position, which is the
 * content offset. Dragging, gliding and animation all go through applyOffset, so the change hook
 * and the delegate hear of every step. A released drag becomes a glide, and a glide that ends
 * outside the limits becomes an animation back inside. Two scheduled callbacks drive these
 * motions, each paired with a flag that stopMotion reads.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* kGlideKey = "ScrollView.glide";
constexpr const char* kAnimationKey = "ScrollView.animation";
// Per 1/60 s: how much of the glide speed is kept, and when it stops.
constexpr float kGlideKeep = 0.95f;
// Compared with the length of the velocity, in units per 1/60 s. A speed of 10 falls below it
// after 59 such steps, about one second.
constexpr float kGlideStop = 0.5f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  auto* view = new ScrollView();
  return finishCreate(view, view->initWithViewSize(viewSize, container));
}

ScrollView::~ScrollView() {
  assignRetained(container_, static_cast<Node*>(nullptr));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Layer::init()) return false;
  // The qualified call sizes the view itself; the class's own setContentSize would pass the size
  // on to the container once there is one.
  Node::setContentSize(viewSize);
  setContainer(container ? container : Node::create());
  setSwallowsTouches(false);
  setTouchEnabled(true);
  return true;
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  // The old container leaves the tree while container_ still holds a reference to it; the
  // assignment after it lets that go.
  if (container_) container_->removeFromParent();
  assignRetained(container_, container);
  container_->ignoreAnchorPointForPosition(false);
  // With the anchor at the bottom-left corner, the container's position equals the content offset,
  // also when it is scaled.
  container_->setAnchorPoint({0, 0});
  container_->setPosition(0, 0);
  addChild(container_);
}

void ScrollView::setViewSize(const Size& size) {
  Node::setContentSize(size);
  // The offset itself is not clamped again here; only the hook runs, as a new view size shows
  // another part of the content.
  onOffsetChanged();
}

void ScrollView::setContentSize(const Size& size) {
  if (!container_) {
    Node::setContentSize(size);
    return;
  }
  container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
  return container_ ? container_->getContentSize() : Node::getContentSize();
}

// The offset at which the content's top right corner meets that of the view. Content 500 wide in a
// view of 300 gives -200, at scale 2 it gives -700; content smaller than the view gives a positive
// value.
Vec2 ScrollView::minContainerOffset() const {
  const Size& view = getViewSize();
  const Size& content = getContentSize();
  return {view.width - content.width * container_->getScaleX(),
          view.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const {
  return {0, 0};
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
  Vec2 low = minContainerOffset(), high = maxContainerOffset();
  // Content smaller than the view rests at its top-left: at the smallest
  // offset upwards, at the largest across (the smallest would push narrow
  // content against the right edge).
  offset.x = std::min(std::max(offset.x, low.x), high.x);
  // The order of min and max decides which limit wins when they cross. With content of 100 in a
  // view of 300 the low limit is 200 and the high one 0: x becomes 0 and y becomes 200.
  offset.y = std::max(std::min(offset.y, high.y), low.y);
  return offset;
}

Vec2 ScrollView::getContentOffset() const {
  return container_->getPosition();
}

void ScrollView::applyOffset(const Vec2& offset) {
  container_->setPosition(offset);
  onOffsetChanged();
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  // A bouncing view takes the offset as given, even outside the limits; nothing here springs it
  // back.
  Vec2 target = bounceable_ ? offset : clampedOffset(offset);
  stopMotion();
  // Outside a running scene the offset is applied at once instead of being animated.
  if (animated && isRunning()) {
    animateTo(target);
    return;
  }
  applyOffset(target);
}

void ScrollView::stopMotion() {
  if (gliding_) unschedule(kGlideKey);
  if (animating_) unschedule(kAnimationKey);
  gliding_ = animating_ = false;
}

void ScrollView::animateTo(const Vec2& target) {
  animationFrom_ = getContentOffset();
  animationTo_ = target;
  animationTime_ = 0;
  animating_ = true;
  schedule(kAnimationKey, [this](float dt) { animationStep(dt); });
}

void ScrollView::animationStep(float dt) {
  animationTime_ += dt;
  float t = std::min(1.0f, animationTime_ / kAnimationDuration);
  // Eases out: half of the time covers 0.75 of the way, and t = 1 lands exactly on the target.
  float eased = 1 - (1 - t) * (1 - t);
  applyOffset(animationFrom_ + (animationTo_ - animationFrom_) * eased);
  if (t >= 1) {
    animating_ = false;
    unschedule(kAnimationKey);
  }
}

Vec2 ScrollView::alongDirection(Vec2 delta) const {
  switch (direction_) {
    case ScrollViewDirection::kHorizontal:
      return {delta.x, 0};
    case ScrollViewDirection::kVertical:
      return {0, delta.y};
    case ScrollViewDirection::kNone:
      return {0, 0};
    default:
      return delta;
  }
}

Rect ScrollView::getViewRect() const {
  return nodeToWorldTransform().applyToRect(Rect(Vec2(), getViewSize()));
}

// The walk starts at the parent, so the node's own clipping is not tested. One clipping scroll
// view that does not contain the point is enough for false.
bool ScrollView::isInsideClippingAncestors(const Node* node, const Vec2& worldPoint) {
  for (const Node* above = node ? node->getParent() : nullptr; above; above = above->getParent()) {
    auto* view = as<ScrollView>(above);
    if (view && view->isClippingToBounds() && !view->getViewRect().containsPoint(worldPoint)) {
      return false;
    }
  }
  return true;
}

bool ScrollView::onTouchBegan(Touch* touch) {
  if (touchIds_.size() >= kMaxTouches || !isVisibleOnScreen()) return false;
  if (!getViewRect().containsPoint(touch->getLocation())) return false;
  // Ids are kept in order of arrival, and the drag follows a finger only while its id is the sole
  // one left.
  touchIds_.push_back(touch->getId());
  if (touchIds_.size() > 1) {
    // A second finger pauses the drag; we do not zoom.
    dragging_ = false;
    return true;
  }
  // The first finger catches moving content and holds it where it is.
  stopMotion();
  dragging_ = false;
  touchMoved_ = false;
  velocity_ = {};
  lastLocation_ = touch->getLocation();
  return true;
}

bool ScrollView::forgetTouch(const Touch* touch) {
  auto found = std::find(touchIds_.begin(), touchIds_.end(), touch->getId());
  if (found == touchIds_.end()) return false;
  touchIds_.erase(found);
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  if (touchIds_.size() != 1 || touchIds_.front() != touch->getId()) return;
  Vec2 location = touch->getLocation();
  if (!dragging_) {
    // Measured from where the finger first touched, so a small wobble still counts as a tap.
    if (location.distance(touch->getStartLocation()) <= kDragThreshold) return;
    dragging_ = touchMoved_ = true;
    // The drag is measured from here, so the content does not jump by the threshold distance.
    lastLocation_ = location;
    return;
  }
  // The move is measured in the container's parent space (the view's).
  Vec2 delta = alongDirection(convertToNodeSpace(location) - convertToNodeSpace(lastLocation_));
  lastLocation_ = location;
  // Only the last move is kept; the glide takes it as the distance per 1/60 s.
  velocity_ = delta;
  Vec2 offset = getContentOffset() + delta;
  applyOffset(bounceable_ ? offset : clampedOffset(offset));
}

void ScrollView::onTouchEnded(Touch* touch) {
  if (!forgetTouch(touch)) return;
  if (touchIds_.empty()) {
    if (dragging_) {
      startGlide();
    } else {
      // A touch that did not drag may have stopped a spring-back half-way.
      settleInside();
    }
  } else {
    // The finger left on the view picks the drag up from where it is.
    touchMoved_ = true;
  }
  dragging_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch) {
  if (!forgetTouch(touch)) return;
  dragging_ = false;
  if (!touchIds_.empty()) return;
  // A cancelled touch starts no glide and no animation: content outside the limits jumps back in
  // one step.
  Vec2 inside = clampedOffset(getContentOffset());
  if (inside != getContentOffset()) applyOffset(inside);
}

void ScrollView::onExit() {
  stopMotion();
  // Forgotten here, a finger still down cannot count as a second touch when the view is entered
  // again.
  touchIds_.clear();
  dragging_ = false;
  Layer::onExit();
}

void ScrollView::startGlide() {
  if (!isRunning()) return;
  gliding_ = true;
  schedule(kGlideKey, [this](float dt) { glide(dt); });
}

void ScrollView::glide(float dt) {
  // The step in units of 1/60 s, so the glide hardly depends on the frame rate: a frame of 1/30 s
  // moves two steps and keeps 0.95 squared, about 0.9, of the speed.
  float frames = std::max(dt * 60, 0.0f);
  Vec2 offset = getContentOffset() + velocity_ * frames;
  Vec2 inside = clampedOffset(offset);
  if (inside != offset) {
    // The glide ends at the edge; past it (bounce) the content springs back.
    velocity_ = {};
    if (!bounceable_) offset = inside;
  }
  velocity_ = velocity_ * std::pow(kGlideKeep, frames);
  applyOffset(offset);
  // Hitting an edge has set the speed to 0, so the glide ends in that same step.
  if (velocity_.length() >= kGlideStop) return;
  gliding_ = false;
  unschedule(kGlideKey);
  settleInside();
}

void ScrollView::settleInside() {
  Vec2 settled = clampedOffset(getContentOffset());
  // Content already inside starts no animation, so a plain tap does not trigger scroll notices.
  if (settled != getContentOffset()) animateTo(settled);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!clipping_ || !renderer || !isVisible()) {
    Layer::visit(renderer, parentToWorld);
    return;
  }
  AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
  // Pushed before the visit so that it covers the view and its children, and popped after it so
  // that later siblings are not cut.
  renderer->pushClip(toWorld.applyToRect(Rect(Vec2(), getViewSize())));
  Layer::visit(renderer, parentToWorld);
  renderer->popClip();
}

std::string ScrollView::describe() const {
  char text[96];
  Vec2 offset = getContentOffset();
  std::snprintf(text, sizeof text, "offset=(%g, %g) content=%gx%g", offset.x, offset.y,
                getContentSize().width, getContentSize().height);
  return text;
}

}  // namespace engine
