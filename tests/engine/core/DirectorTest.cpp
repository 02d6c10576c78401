/*
 * Runs the director through single steps and through its whole main loop, with a controller, a
 * view and an action that write their calls to one shared log. A step runs the timers, the
 * actions, the update callbacks and the controller's frame, and then drains the pool; the loop
 * polls the view before that and presents after it. end() merely asks for the end, and the purge
 * comes with a later pass. The director is a singleton, so each test destroys it and the next one
 * starts with a fresh one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/SceneController.h"
#include "engine/core/Scheduler.h"

namespace {

using engine::Director;
using engine::Ref;

struct Thing : Ref {};

struct RecordingAction : engine::Action {
  std::vector<std::string>* log = nullptr;
  void step(float) override { log->push_back("action"); }
  bool isDone() const override { return false; }
};

struct RecordingController : engine::SceneController {
  std::vector<std::string>* log = nullptr;
  // Holds the scene by reference, in place of the stack the director keeps when it has no
  // controller.
  engine::RefPtr<Ref> running;
  void runWithScene(Ref* scene) override { running = scene; }
  void replaceScene(Ref* scene) override { running = scene; }
  void pushScene(Ref* scene) override { running = scene; }
  void popScene() override { running = nullptr; }
  Ref* getRunningScene() const override { return running.get(); }
  void frame(float) override { log->push_back("frame"); }
  void purge() override {
    log->push_back("purge");
    running = nullptr;
  }
};

class DirectorTest : public ::testing::Test {
 protected:
  void TearDown() override { Director::destroyInstance(); }
  // Set when the fixture is built, which happens anew for each test, after the last TearDown
  // destroyed the previous instance.
  Director* director = Director::getInstance();
  std::vector<std::string> calls;
};

TEST_F(DirectorTest, FrameRunsTimersUpdatesActionsControllerThenDrains) {
  engine::RefPtr<Thing> thing(new Thing());
  // new gives one reference and the RefPtr adds its own; giving back the first leaves the RefPtr
  // as owner.
  thing->release();
  RecordingController controller;
  controller.log = &calls;
  director->setSceneController(&controller);
  auto* action = new RecordingAction();
  action->log = &calls;
  director->getActionManager()->addAction(action, thing, false);
  // From here the manager's reference is what keeps the action alive.
  action->release();
  director->getScheduler()->scheduleUpdate(
      thing, 0, [&](float) { calls.push_back("update"); }, false);
  director->getScheduler()->schedule(
      thing, "timer", [&](float) { calls.push_back("timer"); }, 0,
      engine::Scheduler::kRepeatForever, 0, false);
  // Nothing but the pool owns this object, so the drain in step() destroys it. Afterwards the
  // pointer serves just as an address to look up.
  Ref* autoreleased = (new Thing())->autorelease();

  director->step(0.25f);

  // The timer comes first although it was scheduled last: the order is the frame's, not that of
  // registration.
  EXPECT_EQ(calls, (std::vector<std::string>{"timer", "action", "update", "frame"}));
  EXPECT_FALSE(engine::AutoreleasePool::shared().contains(autoreleased));
  EXPECT_EQ(director->getTotalFrames(), 1u);
  EXPECT_DOUBLE_EQ(director->getTime(), 0.25);
  // The controller is a local and dies before TearDown destroys the director, so it has to be
  // detached here.
  director->setSceneController(nullptr);
}

TEST_F(DirectorTest, StoppedLoopSkipsFramesUntilStarted) {
  int ticks = 0;
  Thing thing;
  director->getScheduler()->schedule(
      &thing, "t", [&](float) { ++ticks; }, 0, engine::Scheduler::kRepeatForever, 0, false);
  director->stopAnimation();
  EXPECT_TRUE(director->isPaused());
  director->step(0.1f);
  EXPECT_EQ(ticks, 0);
  // A skipped frame is not counted either.
  EXPECT_EQ(director->getTotalFrames(), 0u);
  director->startAnimation();
  director->step(0.1f);
  EXPECT_EQ(ticks, 1);
  // thing is on the stack, so its timer must be gone before it is.
  director->getScheduler()->unscheduleAllForTarget(&thing);
}

TEST_F(DirectorTest, EndPurgesOnTheNextFrame) {
  RecordingController controller;
  controller.log = &calls;
  director->setSceneController(&controller);
  Thing thing;
  director->getScheduler()->schedule(
      &thing, "t", [&](float) { calls.push_back("timer"); }, 0, engine::Scheduler::kRepeatForever,
      0, false);
  director->end();
  EXPECT_TRUE(director->isEnding());
  // The step after end() purges in place of a frame, so neither the timer nor the controller's
  // frame reaches the log.
  director->step(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"purge"}));
  // The purge has dropped the timers too, so thing can go out of scope without being unscheduled.
  EXPECT_FALSE(director->getScheduler()->isScheduled(&thing, "t"));
  director->setSceneController(nullptr);
}

TEST_F(DirectorTest, MainLoopRunsUntilEnd) {
  // Frames of 5 ms keep a test that runs in real time short.
  director->setAnimationInterval(1.0 / 200);
  Thing thing;
  int frames = 0;
  director->getScheduler()->scheduleUpdate(
      &thing, 0,
      [&](float dt) {
        EXPECT_LE(dt, Director::kMaxFrameTime);
        // Without this call mainLoop() would not return. The count stays at 3 because no further
        // frame runs after it.
        if (++frames == 3) director->end();
      },
      false);
  director->mainLoop();
  EXPECT_EQ(frames, 3);
  EXPECT_GT(director->getTime(), 0);
  EXPECT_FALSE(director->getScheduler()->isUpdateScheduled(&thing));
}

// A view that records the loop's calls to it.
struct RecordingView : engine::GLView {
  std::vector<std::string>* log = nullptr;
  void pollEvents() override { log->push_back("poll"); }
  void present() override {
    // Adds the frame count, so the log tells which frame is being shown.
    log->push_back("present " + std::to_string(Director::getInstance()->getTotalFrames()));
  }
};

TEST_F(DirectorTest, MainLoopPresentsEveryFrameInThePassThatDrewIt) {
  director->setAnimationInterval(1.0 / 200);
  RecordingController controller;
  controller.log = &calls;
  director->setSceneController(&controller);
  engine::RefPtr<RecordingView> view(new RecordingView());
  view->release();
  view->log = &calls;
  director->setOpenGLView(view.get());
  Thing thing;
  director->getScheduler()->scheduleUpdate(
      &thing, 0,
      [&](float) {
        // The count already includes the frame in progress: it reads 3 inside the third frame,
        // whose present logs 3 as well.
        if (director->getTotalFrames() == 3) director->end();
      },
      false);

  director->mainLoop();

  // The third frame, during which the loop was ended, is shown as well.
  EXPECT_EQ(calls, (std::vector<std::string>{"poll", "frame", "present 1", "poll", "frame",
                                             "present 2", "poll", "frame", "present 3", "purge"}));
  director->setOpenGLView(nullptr);
  director->setSceneController(nullptr);
}

// Ends the loop at its third poll (timers do not run while it is stopped).
struct EndingView : RecordingView {
  void pollEvents() override {
    RecordingView::pollEvents();
    // Polls are the sole entries in this test's log, so a size of 3 means the third poll.
    if (log->size() == 3) Director::getInstance()->end();
  }
};

TEST_F(DirectorTest, AStoppedLoopPresentsNothing) {
  director->setAnimationInterval(1.0 / 200);
  engine::RefPtr<EndingView> view(new EndingView());
  view->release();
  view->log = &calls;
  director->setOpenGLView(view.get());
  director->stopAnimation();

  director->mainLoop();

  // Events are still polled while the loop is stopped, which is what lets the view end it; no
  // frame is drawn or presented.
  EXPECT_EQ(calls, (std::vector<std::string>{"poll", "poll", "poll"}));
  EXPECT_EQ(director->getTotalFrames(), 0u);
  director->setOpenGLView(nullptr);
}

TEST_F(DirectorTest, ScenesWithoutAControllerLiveInARetainedStack) {
  Thing first, second;
  director->runWithScene(&first);
  EXPECT_EQ(director->getRunningScene(), &first);
  // One reference is the scene's own, the other is the director's.
  EXPECT_EQ(first.getReferenceCount(), 2);
  director->pushScene(&second);
  EXPECT_EQ(director->getRunningScene(), &second);
  director->popScene();
  EXPECT_EQ(director->getRunningScene(), &first);
  // The stack holds just first here, so replacing it releases that scene and leaves second alone
  // on the stack.
  director->replaceScene(&second);
  EXPECT_EQ(director->getRunningScene(), &second);
  EXPECT_EQ(first.getReferenceCount(), 1);
  director->popScene();
  EXPECT_EQ(director->getRunningScene(), nullptr);
  // Popping the last scene leaves nothing to run, so it asks for the end as well.
  EXPECT_TRUE(director->isEnding());
}

TEST_F(DirectorTest, ScenesGoToTheController) {
  RecordingController controller;
  controller.log = &calls;
  director->setSceneController(&controller);
  Thing scene;
  director->runWithScene(&scene);
  EXPECT_EQ(controller.getRunningScene(), &scene);
  // The director answers with the controller's running scene.
  EXPECT_EQ(director->getRunningScene(), &scene);
  director->setSceneController(nullptr);
}

TEST_F(DirectorTest, SizesComeFromTheView) {
  // Without a view the size is a default one; asking for it is allowed.
  EXPECT_EQ(director->getVisibleSize(), engine::Size());
  engine::GLView* view = engine::GLView::create();
  view->setFrameSize(1920, 1080);
  // 1920 * 480 / 1080 = 853.33, the same shape as the frame. Nothing is cropped, so the visible
  // area equals the whole design size and starts at the origin.
  view->setDesignResolutionSize(1920 * 480.0f / 1080, 480, engine::ResolutionPolicy::kNoBorder);
  director->setOpenGLView(view);
  // Drops the pool's reference, so the view lives on just by the one the director took.
  engine::AutoreleasePool::shared().drain();
  ASSERT_EQ(director->getOpenGLView(), view);
  EXPECT_NEAR(director->getWinSize().width, 853.333f, 1e-3);
  EXPECT_EQ(director->getVisibleSize(), director->getWinSize());
  EXPECT_EQ(director->getVisibleOrigin(), engine::Vec2());
}

TEST_F(DirectorTest, AnimationIntervalRefusesNonPositiveValues) {
  director->setAnimationInterval(0.016666666666666666);
  // Zero is ignored, and the interval set before it stays.
  director->setAnimationInterval(0);
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.016666666666666666);
}

}  // namespace
