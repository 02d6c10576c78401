/*
 * Drives the engine from test code by calling the director, scene stack and input dispatchers
 * directly. The constructor sets them up around a null renderer and the destructor takes them down
 * again; in between, run puts a scene on, step moves the clock, and input goes straight to the
 * dispatchers or the focused edit box. One finger is simulated, its state held in touching_ and
 * lastTouch_. Finds and dumps work on the scene running at that moment.
 */
#include "engine/testing/TestDriver.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneStack.h"
#include "engine/testing/NodeFinder.h"
#include "engine/testing/TreeDump.h"

namespace engine {

TestDriver::TestDriver(Size designSize)
    : designSize_(designSize), renderer_(std::make_unique<NullRenderer>()) {
  Director* director = Director::getInstance();
  GLView* view = GLView::create();
  view->setFrameSize(designSize.width, designSize.height);
  view->setDesignResolutionSize(designSize.width, designSize.height, ResolutionPolicy::kNoBorder);
  director->setOpenGLView(view);
  SceneStack::install();
  SceneStack::getInstance().setRenderer(renderer_.get());
  TouchDispatcher::getInstance().reset();
}

// A finger still down is cancelled while its scene exists, and the renderer is detached before
// renderer_, which owns it, is destroyed. The pool is drained last, to release what the teardown
// itself may have put there.
TestDriver::~TestDriver() {
  if (touching_) touchCancel();
  SceneStack::getInstance().purge();
  SceneStack::getInstance().setRenderer(nullptr);
  Director::destroyInstance();
  TouchDispatcher::getInstance().reset();
  KeypadDispatcher::getInstance().removeAllDelegates();
  AutoreleasePool::shared().drain();
}

void TestDriver::run(Scene* scene) {
  Director* director = Director::getInstance();
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
  step();
}

void TestDriver::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Director::getInstance()->step(dt);
}

void TestDriver::stepSeconds(float seconds) {
  // The small subtraction keeps rounding error from adding a frame: 0.5 s is 30 frames even if the
  // quotient comes out just above 30, while 0.51 s gives 30.6 and so 31. Zero seconds still runs
  // one frame.
  int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-3f));
  step(frames < 1 ? 1 : frames);
}

Scene* TestDriver::runningScene() const {
  return as<Scene>(Director::getInstance()->getRunningScene());
}

void TestDriver::touchDown(const Vec2& at) {
  // A second press without a release first ends the old touch where it last was, so the dispatcher
  // does not get two begins for one finger.
  if (touching_) touchUp(lastTouch_);
  touching_ = true;
  lastTouch_ = at;
  TouchDispatcher::getInstance().touchBegan(kFinger, at);
}

void TestDriver::touchMove(const Vec2& to) {
  lastTouch_ = to;
  TouchDispatcher::getInstance().touchMoved(kFinger, to);
}

void TestDriver::touchUp(const Vec2& at) {
  touching_ = false;
  lastTouch_ = at;
  TouchDispatcher::getInstance().touchEnded(kFinger, at);
}

void TestDriver::touchCancel() {
  touching_ = false;
  TouchDispatcher::getInstance().touchCancelled(kFinger, lastTouch_);
}

void TestDriver::tap(const Vec2& at) {
  touchDown(at);
  touchUp(at);
}

void TestDriver::drag(const Vec2& from, const Vec2& to, int moves, int framesBetween) {
  touchDown(from);
  if (moves < 1) moves = 1;
  for (int i = 1; i <= moves; ++i) {
    // t ends at exactly 1, so the last move lands on `to`: from x 0 to 100 in 5 moves gives 20,
    // 40, 60, 80, 100.
    float t = static_cast<float>(i) / static_cast<float>(moves);
    touchMove(from + (to - from) * t);
    step(framesBetween);
  }
  touchUp(to);
}

Vec2 TestDriver::centreOf(const Node* node) {
  return node ? node->worldBoundingBox().center() : Vec2();
}

bool TestDriver::tapNode(const Node* node) {
  if (!node) return false;
  // Only the point is dispatched, so a node covering this one may take the tap instead.
  tap(centreOf(node));
  return true;
}

void TestDriver::pressBack() {
  KeypadDispatcher::getInstance().dispatchBack();
}

void TestDriver::pressMenu() {
  KeypadDispatcher::getInstance().dispatchMenu();
}

bool TestDriver::typeText(const std::string& utf8) {
  EditBox* box = EditBox::focused();
  if (box) box->insertText(utf8);
  return box != nullptr;
}

bool TestDriver::deleteBackward() {
  EditBox* box = EditBox::focused();
  if (box) box->deleteBackward();
  return box != nullptr;
}

bool TestDriver::pressReturn() {
  EditBox* box = EditBox::focused();
  if (box) box->submit();
  return box != nullptr;
}

std::string TestDriver::dump() const {
  return TreeDump::dump(runningScene());
}

Node* TestDriver::findByTag(int tag) const {
  return NodeFinder::findByTag(runningScene(), tag);
}

Node* TestDriver::findByText(const std::string& text) const {
  return NodeFinder::findByText(runningScene(), text);
}

Node* TestDriver::findButtonByTitle(const std::string& title) const {
  return NodeFinder::findButtonByTitle(runningScene(), title);
}

bool TestDriver::tapText(const std::string& text) {
  // A button wins over a label with the same text, even if the label comes earlier in the tree.
  Node* target = findButtonByTitle(text);
  if (!target) target = findByText(text);
  return tapNode(target);
}

}  // namespace engine
