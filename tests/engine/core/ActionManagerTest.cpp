/*
 * Drives an action manager by hand, frame by frame, with actions that count their steps and stops.
 * An action is added with a target, stepped by each update while the target is not paused, and
 * stopped and dropped once it says it is done. The fixture owns one reference to the target, so a
 * target count of 1 means the manager has let go. The harder cases change the manager from within
 * a step, while it is walking its actions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"

namespace {

using engine::ActionManager;
using engine::Ref;

struct Target : Ref {};

// Runs for `frames` steps, calling `onStep` each time.
struct CountingAction : engine::Action {
  int frames = 1;
  int steps = 0;
  int stops = 0;
  Ref* startedWith = nullptr;
  // Lets a test act on the manager in the middle of an update.
  std::function<void()> onStep;

  // The result belongs to the pool. A test that reads it after the manager drops it keeps it in a
  // RefPtr.
  static CountingAction* make(int frames, int tag = kInvalidTag) {
    auto* action = new CountingAction();
    action->frames = frames;
    action->setTag(tag);
    action->autorelease();
    return action;
  }
  void startWithTarget(Ref* target) override {
    Action::startWithTarget(target);
    // Kept apart from getTarget(), which is null again once the action has been stopped.
    startedWith = target;
  }
  void step(float) override {
    ++steps;
    if (onStep) onStep();
  }
  bool isDone() const override { return steps >= frames; }
  void stop() override {
    ++stops;
    Action::stop();
  }
};

class ActionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = ActionManager::create();
    // Keeps the manager through any drain until TearDown gives this reference back.
    manager->retain();
    target = new Target();
  }
  void TearDown() override {
    manager->release();
    target->release();
    engine::AutoreleasePool::shared().drain();
  }
  ActionManager* manager = nullptr;
  Target* target = nullptr;
};

TEST_F(ActionManagerTest, FinishedActionIsStoppedAndRemoved) {
  engine::RefPtr<CountingAction> action(CountingAction::make(2));
  manager->addAction(action, target, false);
  EXPECT_EQ(action->startedWith, target);
  EXPECT_EQ(action->getTarget(), target);
  // One reference is the fixture's, the other is held while the target has a running action.
  EXPECT_EQ(target->getReferenceCount(), 2);
  manager->update(0.1f);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 1u);
  manager->update(0.1f);
  EXPECT_EQ(action->steps, 2);
  // The second step makes isDone() true, and the same update stops and removes the action.
  EXPECT_EQ(action->stops, 1);
  EXPECT_EQ(action->getTarget(), nullptr);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 0u);
  EXPECT_EQ(target->getReferenceCount(), 1);
}

TEST_F(ActionManagerTest, PausedTargetIsNotStepped) {
  engine::RefPtr<CountingAction> action(CountingAction::make(5));
  manager->addAction(action, target, true);
  manager->update(0.1f);
  // The third argument of addAction adds the target paused, so this update passes it by.
  EXPECT_EQ(action->steps, 0);
  EXPECT_TRUE(manager->isTargetPaused(target));
  manager->resumeTarget(target);
  manager->update(0.1f);
  EXPECT_EQ(action->steps, 1);
  manager->pauseTarget(target);
  manager->update(0.1f);
  EXPECT_EQ(action->steps, 1);
}

TEST_F(ActionManagerTest, TagsFindAndRemoveActions) {
  CountingAction* tagged = CountingAction::make(5, 7);
  manager->addAction(tagged, target, false);
  // Carries the invalid tag, so removing tag 7 must leave it running.
  manager->addAction(CountingAction::make(5), target, false);
  EXPECT_EQ(manager->getActionByTag(7, target), tagged);
  manager->removeActionByTag(7, target);
  EXPECT_EQ(manager->getActionByTag(7, target), nullptr);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 1u);
  manager->stopAllActionsForTarget(target);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 0u);
  EXPECT_EQ(target->getReferenceCount(), 1);
}

TEST_F(ActionManagerTest, ActionMayRemoveItselfAndOthersWhileItRuns) {
  engine::RefPtr<CountingAction> remover(CountingAction::make(10));
  engine::RefPtr<CountingAction> victim(CountingAction::make(10));
  Target other;
  engine::RefPtr<CountingAction> otherVictim(CountingAction::make(10));
  // Captures the RefPtrs by reference: a copy of remover stored in its own callback would keep it
  // alive for good.
  remover->onStep = [&] {
    manager->removeAction(remover);
    manager->removeAction(victim);
    manager->stopAllActionsForTarget(&other);
  };
  manager->addAction(remover, target, false);
  manager->addAction(victim, target, false);
  manager->addAction(otherVictim, &other, false);
  // In the first update remover takes out itself, the action next in line and another target's
  // action; the second shows that none of them comes back.
  manager->update(0.1f);
  manager->update(0.1f);
  EXPECT_EQ(remover->steps, 1);
  EXPECT_EQ(victim->steps, 0);
  EXPECT_EQ(otherVictim->steps, 0);
  // Removal is not completion: stop() is not called on an action that is taken out.
  EXPECT_EQ(remover->stops, 0);
  // other lives on the stack, so the manager's reference must be gone before the test returns.
  EXPECT_EQ(other.getReferenceCount(), 1);
  EXPECT_EQ(target->getReferenceCount(), 1);
}

TEST_F(ActionManagerTest, ActionAddedDuringAFrameStartsInTheNextFrame) {
  engine::RefPtr<CountingAction> later(CountingAction::make(3));
  engine::RefPtr<CountingAction> starter(CountingAction::make(1));
  // Adds to the same target whose actions are being stepped, which must not upset the walk in
  // progress.
  starter->onStep = [&] { manager->addAction(later, target, false); };
  manager->addAction(starter, target, false);
  manager->update(0.1f);
  EXPECT_EQ(later->steps, 0);
  // The start comes at once, inside addAction; just the first step waits for the next update.
  EXPECT_EQ(later->startedWith, target);
  manager->update(0.1f);
  EXPECT_EQ(later->steps, 1);
}

TEST_F(ActionManagerTest, RunningActionCannotBeAddedTwice) {
  engine::RefPtr<CountingAction> action(CountingAction::make(3));
  manager->addAction(action, target, false);
  // The second add of a running action is ignored, so it is not stepped twice a frame.
  manager->addAction(action, target, false);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 1u);
  // A null action or a null target is ignored too.
  manager->addAction(nullptr, target, false);
  manager->addAction(action, nullptr, false);
  manager->removeAllActions();
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 0u);
}

}  // namespace
