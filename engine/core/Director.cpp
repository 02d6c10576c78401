/*
 * Drives the frames: each step advances the clock, runs the scheduler, gives the scene controller
 * its turn and drains the autorelease pool. Scene calls go to the controller when one is set, and
 * otherwise edit a retained stack whose last element is the running scene. Ending is only a flag,
 * so the step in progress finishes first and the purge follows in the next step or when mainLoop
 * exits.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/GLView.h"
#include "engine/core/SceneController.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {
Director* instance = nullptr;
}

Director* Director::getInstance() {
  if (!instance) instance = new Director();
  return instance;
}

void Director::destroyInstance() {
  delete instance;
  instance = nullptr;
}

Director::Director() {
  scheduler_ = Scheduler::create();
  scheduler_->retain();
  actionManager_ = ActionManager::create();
  actionManager_->retain();
  // The action manager is stepped only through this callback, which is why purge has to schedule
  // it again after unscheduleAll.
  scheduler_->scheduleUpdate(
      actionManager_, Scheduler::kPrioritySystem, [this](float dt) { actionManager_->update(dt); },
      false);
}

Director::~Director() {
  purge();
  // A purge, now or earlier, leaves the action manager's update scheduled. That callback captures
  // this director, so it is dropped before the release.
  scheduler_->unscheduleAll();
  actionManager_->release();
  scheduler_->release();
  assignRetained(view_, static_cast<GLView*>(nullptr));
}

void Director::setOpenGLView(GLView* view) {
  assignRetained(view_, view);
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const {
  return view_ ? view_->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const {
  return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Ref* scene) {
  if (!scene) {
    log("Warning: Director::runWithScene: null scene");
    return;
  }
  if (controller_) {
    controller_->runWithScene(scene);
    return;
  }
  if (!scenes_.empty()) {
    log("Warning: Director::runWithScene: a scene is already running, replacing it");
    scenes_.pop_back();
  }
  scenes_.emplace_back(scene);
}

void Director::replaceScene(Ref* scene) {
  if (!scene) {
    log("Warning: Director::replaceScene: null scene");
    return;
  }
  if (controller_) {
    controller_->replaceScene(scene);
    return;
  }
  if (!scenes_.empty()) scenes_.pop_back();
  scenes_.emplace_back(scene);
}

void Director::pushScene(Ref* scene) {
  if (!scene) {
    log("Warning: Director::pushScene: null scene");
    return;
  }
  if (controller_) {
    controller_->pushScene(scene);
    return;
  }
  scenes_.emplace_back(scene);
}

void Director::popScene() {
  if (controller_) {
    controller_->popScene();
    return;
  }
  // Popping the last scene ends the loop, as there is nothing left to show.
  if (!scenes_.empty()) scenes_.pop_back();
  // Also reached when the stack was empty to begin with.
  if (scenes_.empty()) end();
}

Ref* Director::getRunningScene() const {
  if (controller_) return controller_->getRunningScene();
  return scenes_.empty() ? nullptr : scenes_.back().get();
}

void Director::step(float dt) {
  // Tested before stopped_, so a stopped director still purges once it is ending.
  if (ending_) {
    purge();
    return;
  }
  if (stopped_) return;
  // A NaN added to time_ would stay there for good. A bad dt becomes a frame of zero length, which
  // still runs and is counted.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  ++totalFrames_;
  time_ += dt;
  scheduler_->update(dt);
  if (controller_) controller_->frame(dt);
  AutoreleasePool::shared().drain();
}

void Director::purge() {
  // The ending step, the exit of mainLoop and the destructor all come here; the first one does the
  // work.
  if (purged_) return;
  purged_ = true;
  if (controller_) controller_->purge();
  scenes_.clear();
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  // The action manager keeps running if the director is used again.
  scheduler_->scheduleUpdate(
      actionManager_, Scheduler::kPrioritySystem, [this](float dt) { actionManager_->update(dt); },
      false);
  AutoreleasePool::shared().drain();
}

void Director::setAnimationInterval(double seconds) {
  if (seconds <= 0) {
    log("Warning: Director::setAnimationInterval: interval %f is not positive", seconds);
    return;
  }
  animationInterval_ = seconds;
}

void Director::startAnimation() {
  stopped_ = false;
  // The time spent stopped is not a frame.
  restartRealClock_ = true;
}

void Director::mainLoop() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!ending_) {
    if (view_) {
      view_->pollEvents();
      if (view_->windowShouldClose()) end();
    }
    // A close request has just become end(), so no further step or present is made for that
    // window.
    if (ending_) break;
    const auto interval = std::chrono::duration<double>(animationInterval_);
    if (stopped_) {
      std::this_thread::sleep_for(interval);
      continue;
    }
    Clock::time_point now = Clock::now();
    if (restartRealClock_) {
      // Back-dates the last frame by one interval, so the first frame after a start gets a dt of
      // about 1/60 s at the default interval, not the time spent stopped.
      last = now - std::chrono::duration_cast<Clock::duration>(interval);
      restartRealClock_ = false;
    }
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    step(static_cast<float>(std::clamp(dt, 0.0, kMaxFrameTime)));
    if (view_) view_->present();
    // The deadline counts from the start of the pass: with an interval of 16 ms and 5 ms of work
    // it waits about 11 ms, and after an overlong pass not at all.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(interval));
  }
  purge();
}

}  // namespace engine
