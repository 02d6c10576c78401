#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class GLView;
class SceneController;
class Scheduler;

// The frame loop of the main thread, on a virtual clock.
//
// One frame (`step(dt)`): the scheduler's update (timers in scheduling order,
// then the per-frame updates by priority, the action manager's first), then
// the scene controller's frame (pending scene change, visit and draw), then
// the autorelease pool is drained. The clock (`getTime`) is the sum of the
// frames' dt; tests step it, `mainLoop` feeds it real time.
//
// stopAnimation() stops the loop: frames are skipped (nothing runs, the clock
// stands) until startAnimation(). end() ends it: the next frame, instead of
// running, purges the scenes, timers and actions, and mainLoop returns.
//
// Without a scene controller the director keeps the scenes in a plain
// retained stack.
class Director {
 public:
  static Director* getInstance();
  // Purges and drops the instance (tests); the next getInstance makes a new one.
  static void destroyInstance();

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }

  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);
  // The design area (what scenes are laid out in), and its visible part.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  // Not retained: the scene library owns its controller.
  void setSceneController(SceneController* controller) { controller_ = controller; }
  SceneController* getSceneController() const { return controller_; }
  void runWithScene(Ref* scene);
  void replaceScene(Ref* scene);
  void pushScene(Ref* scene);
  void popScene();
  Ref* getRunningScene() const;

  void step(float dt);
  // Steps with real time paced to the animation interval until end(). One
  // pass: the view's events, the step, then the view presents what the step
  // drew before the loop waits for the next pass, so a frame is shown as
  // soon as it is drawn and the last frame before end() is shown too. A
  // long stall counts as kMaxFrameTime, so the game does not leap ahead.
  void mainLoop();
  static constexpr double kMaxFrameTime = 0.25;

  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }
  void stopAnimation() { stopped_ = true; }
  void startAnimation();
  bool isPaused() const { return stopped_; }
  void end() { ending_ = true; }
  bool isEnding() const { return ending_; }

  unsigned long long getTotalFrames() const { return totalFrames_; }
  double getTime() const { return time_; }

 private:
  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  void purge();

  Scheduler* scheduler_ = nullptr;
  ActionManager* actionManager_ = nullptr;
  GLView* view_ = nullptr;
  SceneController* controller_ = nullptr;
  std::vector<RefPtr<Ref>> scenes_;
  double animationInterval_ = 1.0 / 60;
  bool stopped_ = false;
  bool ending_ = false;
  bool purged_ = false;
  bool restartRealClock_ = true;
  unsigned long long totalFrames_ = 0;
  double time_ = 0;
};

}  // namespace engine
