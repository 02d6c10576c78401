#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class NullRenderer;
class Scene;

// Runs the engine headless for a test: a director with a view of the design
// size (854 × 480 by default, one pixel a point), the scene stack as its
// scene controller drawing through a null renderer, and the touch and key
// dispatchers fed at design coordinates.
//
// Frames: `step` runs whole frames of 1/60 s (or the given length) on the
// director's virtual clock; a scene change asked for in a callback shows
// after the next frame. Touches and keys are dispatched at once, between
// frames, as the desktop host does.
//
// The driver owns the engine's state for its lifetime: when it goes, the
// scenes are purged, the director is destroyed, the dispatchers are emptied
// and the autorelease pool is drained. One driver at a time.
class TestDriver {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit TestDriver(Size designSize = {854, 480});
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // Runs the scene (or replaces the running one) and steps one frame so
  // that it has entered.
  void run(Scene* scene);
  void step(int frames = 1, float dt = kFrame);
  // Frames of 1/60 s until at least `seconds` have passed.
  void stepSeconds(float seconds);
  Scene* runningScene() const;
  NullRenderer& renderer() { return *renderer_; }
  Size designSize() const { return designSize_; }

  // Touches, in design coordinates (origin at the lower-left corner).
  void touchDown(const Vec2& at);
  void touchMove(const Vec2& to);
  void touchUp(const Vec2& at);
  void touchCancel();
  void tap(const Vec2& at);
  // Down at `from`, `moves` moves evenly to `to`, up at `to`; with
  // `framesBetween` frames stepped after each move (for views that measure
  // speed).
  void drag(const Vec2& from, const Vec2& to, int moves = 5, int framesBetween = 0);
  // At the centre of the node's world bounding box; false for a null node.
  bool tapNode(const Node* node);
  static Vec2 centreOf(const Node* node);

  void pressBack();
  void pressMenu();

  // Keyboard text for the focused edit box, as the desktop host feeds it;
  // false when no box has the focus.
  bool typeText(const std::string& utf8);
  bool deleteBackward();
  bool pressReturn();

  // The running scene's tree as text (see TreeDump).
  std::string dump() const;
  // Finds in the running scene (see NodeFinder).
  Node* findByTag(int tag) const;
  Node* findByText(const std::string& text) const;
  Node* findButtonByTitle(const std::string& title) const;
  // Taps the label with that text, or the button with that title; false
  // when neither is found.
  bool tapText(const std::string& text);

 private:
  Size designSize_;
  std::unique_ptr<NullRenderer> renderer_;
  Vec2 lastTouch_;
  bool touching_ = false;
  static constexpr int kFinger = 1;
};

}  // namespace engine
