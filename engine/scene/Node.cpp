/*
 * Implements the scene tree: ownership and order of children, life-cycle calls, transforms and
 * drawing. Adding and reordering only mark the child list as unsorted, and the next reader sorts
 * it, so code that needs z-order must go through getChildren. Timers and actions live in the
 * director's scheduler and action manager; the node passes itself as their target and tells them
 * whether to start paused. Transforms are computed from the current properties on every call, with
 * nothing cached, so setters have nothing to invalidate.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {

// Insertion order across all nodes: enough to break z ties stably.
unsigned nextArrivalOrder() {
  static unsigned counter = 0;
  return ++counter;
}

}  // namespace

Node* Node::create() {
  Node* node = new Node();
  return finishCreate(node, node->init());
}

bool Node::init() {
  return true;
}

Node::~Node() {
  assignRetained(userObject_, static_cast<Ref*>(nullptr));
  for (Node* child : children_) {
    // A child that someone else still retains outlives this node, so its parent pointer is cleared
    // before the release.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
}

void Node::setPosition(const Vec2& position) {
  position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchorPoint_ = anchor;
}

// An anchor of (0.5, 0.5) on a 100 by 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorPointForPosition_ = ignore;
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
}

void Node::setScale(float scale) {
  scaleX_ = scale;
  scaleY_ = scale;
}

void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
}

void Node::setZOrder(int z) {
  // The parent has to do it, because its list must be marked for sorting. Even an unchanged z
  // moves the node behind its equals in the order.
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    zOrder_ = z;
  }
}

void Node::setUserObject(Ref* object) {
  assignRetained(userObject_, object);
}

// --- children ---------------------------------------------------------------

void Node::addChild(Node* child) {
  // The child's own z, and in the next overload its own tag, are passed on so that adding does not
  // reset them.
  addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
  addChild(child, zOrder, child ? child->tag_ : 0);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) {
    log("Warning: Node::addChild: child == NULL");
    return;
  }
  if (child->parent_ || child == this) {
    log("Warning: Node::addChild: child already has a parent");
    return;
  }
  // The links are complete before onEnter runs, so the child can already use its parent and
  // siblings there.
  child->retain();
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->arrivalOrder_ = nextArrivalOrder();
  child->parent_ = this;
  children_.push_back(child);
  childrenDirty_ = true;
  if (running_) {
    child->onEnter();
    // A child added after the transition has ended would otherwise miss this call, as the parent
    // has already passed it on.
    if (enterTransitionFinished_) child->onEnterTransitionDidFinish();
  }
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  Node* child = getChildByTag(tag);
  if (!child) {
    log("Warning: Node::removeChildByTag: no child with tag %d", tag);
    return;
  }
  removeChild(child, cleanup);
}

// The last child is looked up again on every round, so children that exit calls add or remove are
// dealt with too.
void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent() {
  removeFromParentAndCleanup(true);
}

// Does nothing without a parent. The parent's reference may be the last one, so the node may no
// longer exist when this returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  // Held while it leaves: its exit calls may drop the last other reference.
  child->retain();
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // Searched for only now, since the exit calls may have changed the list. The parent's reference
  // is released only if the child is still listed, which prevents a double release.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
  }
  child->release();
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  child->zOrder_ = zOrder;
  // A fresh number puts the child last among equals: with A, B, C at z 0 numbered 1, 2, 3,
  // reordering A to 0 numbers it 4 and gives B, C, A.
  child->arrivalOrder_ = nextArrivalOrder();
  childrenDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : getChildren()) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

// Returns the live list, not a copy: adding or removing a child while iterating over it
// invalidates the iterators.
const std::vector<Node*>& Node::getChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
    return l->arrivalOrder_ < r->arrivalOrder_;
  });
  childrenDirty_ = false;
}

// Every copy must be handed to releaseAll, or its children are never freed.
std::vector<Node*> Node::retainedChildrenCopy() const {
  std::vector<Node*> copy = getChildren();
  for (Node* child : copy) child->retain();
  return copy;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) node->release();
}

// --- life cycle ---------------------------------------------------------------

// Children are walked over a retained copy: a life-cycle call may add or
// remove children (a screen building itself in onEnter).
void Node::onEnter() {
  // Set before the walk, so a child added during it is entered by addChild. One added by an
  // override before the base call is not entered there, but is in the copy.
  running_ = true;
  std::vector<Node*> children = retainedChildrenCopy();
  for (Node* child : children) {
    // Skips children removed since the copy was made, and those that have already entered.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  releaseAll(children);
  resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
  enterTransitionFinished_ = true;
  std::vector<Node*> children = retainedChildrenCopy();
  for (Node* child : children) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
  releaseAll(children);
}

void Node::onExitTransitionDidStart() {
  std::vector<Node*> children = retainedChildrenCopy();
  for (Node* child : children) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
  releaseAll(children);
}

void Node::onExit() {
  pauseSchedulerAndActions();
  // Cleared before the walk, so a child added during it is not entered into a tree that is being
  // left.
  running_ = false;
  enterTransitionFinished_ = false;
  std::vector<Node*> children = retainedChildrenCopy();
  for (Node* child : children) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  releaseAll(children);
}

// Reaches the whole subtree and does not depend on the node running, so it also works on a
// detached node.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  std::vector<Node*> children = retainedChildrenCopy();
  for (Node* child : children) child->cleanup();
  releaseAll(children);
}

void Node::pauseSchedulerAndActions() {
  Director* director = Director::getInstance();
  director->getScheduler()->pauseTarget(this);
  director->getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  Director* director = Director::getInstance();
  director->getScheduler()->resumeTarget(this);
  director->getActionManager()->resumeTarget(this);
}

// --- timers and actions ---------------------------------------------------------

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
  // The last argument starts the timer paused while the node is not running; onEnter then resumes
  // it.
  Director::getInstance()->getScheduler()->schedule(this, key, std::move(callback), interval,
                                                    repeat, delay, !running_);
}

void Node::unschedule(const std::string& key) {
  Director::getInstance()->getScheduler()->unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(const_cast<Node*>(this), key);
}

void Node::unscheduleAllSelectors() {
  Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate(int priority) {
  // The lambda calls the virtual update through a plain pointer to the node and holds no reference
  // to it.
  Director::getInstance()->getScheduler()->scheduleUpdate(
      this, priority, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() {
  Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

// Returns the same action, so a caller can create, run and keep it in one expression; null comes
// back as null.
Action* Node::runAction(Action* action) {
  if (!action) {
    log("Warning: Node::runAction: action == NULL");
    return nullptr;
  }
  Director::getInstance()->getActionManager()->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  Director::getInstance()->getActionManager()->stopAllActionsForTarget(this);
}

void Node::stopAction(Action* action) {
  if (action) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance()->getActionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(
      const_cast<Node*>(this));
}

// --- transforms ---------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
  // The standard functions take radians. At 90 degrees and scale 1 this gives a = 0, b = -1, c =
  // 1, d = 0, so the point (1, 0) goes to (0, -1), a clockwise turn.
  float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  float cosine = std::cos(radians);
  float sine = std::sin(radians);
  // Clockwise rotation with y up: x' = x cos + y sin, y' = -x sin + y cos.
  AffineTransform t{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
  Vec2 anchor = getAnchorPointInPoints();
  Vec2 origin = position_;
  if (ignoreAnchorPointForPosition_) origin += anchor;
  // Chosen so that the anchor lands on the origin. A 40 by 20 node with a centred anchor, unscaled
  // and unrotated at (100, 50), gets 80 and 40, its lower-left corner. With the anchor ignored the
  // origin is (120, 60), so the corner itself lands on (100, 50).
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::parentToNodeTransform() const {
  return nodeToParentTransform().inverted();
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each ancestor's transform is applied after what has been gathered so far, from the nearest
  // parent up to the root.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().after(t);
  return t;
}

AffineTransform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

// With the anchor at (20, 10), the node point (25, 10) becomes (5, 0). The reverse method adds the
// anchor before transforming, not after.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

// The rectangle starts at the node's own origin; the anchor and position come in only through the
// transform.
Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect(Rect(Vec2(), contentSize_));
}

Rect Node::worldBoundingBox() const {
  return nodeToWorldTransform().applyToRect(Rect(Vec2(), contentSize_));
}

bool Node::containsWorldPoint(const Vec2& worldPoint) const {
  AffineTransform toWorld = nodeToWorldTransform();
  // A scale of 0 on the node or an ancestor makes this determinant 0: the rectangle is flattened,
  // no inverse exists, and no point counts as inside.
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
  // Testing in the node's own space keeps the result exact for rotated nodes, where a world
  // bounding box would also take in the corners around them.
  Vec2 local = toWorld.inverted().apply(worldPoint);
  return Rect(Vec2(), contentSize_).containsPoint(local);
}

// Looks at flags and scales only; opacity and the position relative to the screen play no part.
bool Node::isVisibleOnScreen() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_ || n->scaleX_ == 0 || n->scaleY_ == 0) return false;
  }
  return true;
}

// --- drawing -----------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
  const std::vector<Node*>& children = getChildren();
  std::size_t i = 0;
  // Works because the list is sorted: with z of -1, 0 and 2, the first loop stops at index 1, the
  // node draws itself, and the second loop goes on from there. Both loops index the live list, so
  // drawing must not add or remove children.
  for (; i < children.size() && children[i]->zOrder_ < 0; ++i) {
    children[i]->visit(renderer, toWorld);
  }
  draw(renderer, toWorld);
  for (; i < children.size(); ++i) children[i]->visit(renderer, toWorld);
}

// A plain node draws nothing and only groups and places its children.
void Node::draw(Renderer*, const AffineTransform&) {}

}  // namespace engine
