/*
 * Drives the scheduler by hand with chosen frame times and checks when callbacks run, in what
 * order and with what time value. No real clock is involved: each call of update is one frame.
 * Timers are keyed by target plus a name or member function, while per-frame updates are kept per
 * target and run after the timers by priority. Many tests change the schedule from inside a
 * callback, which the scheduler must bear in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scheduler.h"

namespace {

using engine::Scheduler;

// Both callbacks write to one list. other stores the negated time, so the sign tells which of the
// two ran.
struct Target : engine::Ref {
  std::vector<float> ticks;
  void tick(float dt) { ticks.push_back(dt); }
  void other(float dt) { ticks.push_back(-dt); }
};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scheduler = Scheduler::create();
    // Keeps the scheduler alive on the fixture's own reference, whatever happens to the
    // autorelease pool during a test.
    scheduler->retain();
    target = new Target();
  }
  void TearDown() override {
    // The scheduler is released before the target, so it lets go of its targets while the fixture
    // still holds this one.
    scheduler->release();
    target->release();
    engine::AutoreleasePool::shared().drain();
  }
  void run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) scheduler->update(dt);
  }

  Scheduler* scheduler = nullptr;
  Target* target = nullptr;
};

TEST_F(SchedulerTest, IntervalZeroRunsEveryFrameWithTheFrameTime) {
  scheduler->schedule(target, &Target::tick, 0);
  scheduler->update(0.5f);
  scheduler->update(0.25f);
  EXPECT_EQ(target->ticks, (std::vector<float>{0.5f, 0.25f}));
}

// frames and dt describe the run, and expected holds the time passed to each call. For 1.6 s in
// one frame with interval 0.5 that is three calls of 0.5, with 0.1 s left over. With delay 0.3 and
// interval 1, 14 frames of 0.1 reach 1.4 s, so calls fall at 0.3 and 1.3 and are given 0.3 and
// 1.0.
struct IntervalCase {
  float interval;
  unsigned repeat;
  float delay;
  int frames;
  float dt;
  std::vector<float> expected;
};

class SchedulerIntervalTest : public SchedulerTest,
                              public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(SchedulerIntervalTest, FiresAtItsDuePoints) {
  const IntervalCase& c = GetParam();
  scheduler->schedule(target, &Target::tick, c.interval, c.repeat, c.delay);
  run(c.frames, c.dt);
  // A fatal check, since the loop below indexes ticks by the expected size.
  ASSERT_EQ(target->ticks.size(), c.expected.size());
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_FLOAT_EQ(target->ticks[i], c.expected[i]) << "call " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerIntervalTest,
    ::testing::Values(
        // Once per interval on frames summing to it exactly (float rounding).
        IntervalCase{0.5f, Scheduler::kRepeatForever, 0, 10, 0.1f, {0.5f, 0.5f}},
        // The queue drain: 1/60 on 60 frames a second runs every frame.
        IntervalCase{1.0f / 60,
                     Scheduler::kRepeatForever,
                     0,
                     3,
                     1.0f / 60,
                     {1.0f / 60, 1.0f / 60, 1.0f / 60}},
        // A long frame catches up, one call per interval.
        IntervalCase{0.5f, Scheduler::kRepeatForever, 0, 1, 1.6f, {0.5f, 0.5f, 0.5f}},
        // repeat counts the calls after the first; then the timer is gone.
        IntervalCase{0.1f, 2, 0, 10, 0.1f, {0.1f, 0.1f, 0.1f}},
        IntervalCase{0.1f, 0, 0, 10, 0.1f, {0.1f}},
        // The first call waits for the delay, then every interval.
        IntervalCase{1.0f, Scheduler::kRepeatForever, 0.3f, 14, 0.1f, {0.3f, 1.0f}},
        // A one-shot after a delay, stepped in one long frame.
        IntervalCase{0, 0, 2.0f, 1, 5.0f, {5.0f}}));

TEST_F(SchedulerTest, OneShotWithDelayIsRemovedAfterItsCall) {
  scheduler->schedule(
      target, "once", [this](float dt) { target->tick(dt); }, 0, 0, 1.0f, false);
  // Nine frames reach 0.9 s, short of the delay. Two more reach 1.1 s, so the result does not hang
  // on how 0.1 rounds at exactly 1.0.
  run(9, 0.1f);
  EXPECT_TRUE(target->ticks.empty());
  run(2, 0.1f);
  EXPECT_EQ(target->ticks.size(), 1u);
  EXPECT_FALSE(scheduler->isScheduled(target, "once"));
}

TEST_F(SchedulerTest, ReschedulingChangesTheTimerInPlace) {
  std::vector<std::string> calls;
  Target second;
  scheduler->schedule(
      target, "a", [&](float) { calls.push_back("a"); }, 0, Scheduler::kRepeatForever, 0, false);
  scheduler->schedule(
      &second, "b", [&](float) { calls.push_back("b"); }, 0, Scheduler::kRepeatForever, 0, false);
  // The same target and name replace the callback but keep the place in the order, so "a2" still
  // runs before "b".
  scheduler->schedule(
      target, "a", [&](float) { calls.push_back("a2"); }, 0, Scheduler::kRepeatForever, 0, false);
  scheduler->update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
  // second lives on the stack and ends before the scheduler does, so it must be unscheduled here.
  // The count of 1 shows that the scheduler has dropped its reference.
  scheduler->unscheduleAllForTarget(&second);
  EXPECT_EQ(second.getReferenceCount(), 1);
}

TEST_F(SchedulerTest, ReschedulingKeepsTheTimeSinceThePreviousCall) {
  scheduler->schedule(target, &Target::tick, 1.0f);
  run(5, 0.1f);
  scheduler->schedule(target, &Target::tick, 0.6f);
  // 0.5 s had passed under the old interval, and this frame brings it to 0.6. A clock restarted by
  // the second schedule would stand at 0.1 and make no call.
  scheduler->update(0.1f);
  EXPECT_EQ(target->ticks.size(), 1u);
}

TEST_F(SchedulerTest, SelectorsOfOneTargetAreSeparateTimers) {
  scheduler->schedule(target, &Target::tick, 0);
  scheduler->schedule(target, &Target::other, 0);
  EXPECT_TRUE(scheduler->isScheduled(target, &Target::tick));
  scheduler->unschedule(target, &Target::tick);
  EXPECT_FALSE(scheduler->isScheduled(target, &Target::tick));
  EXPECT_TRUE(scheduler->isScheduled(target, &Target::other));
  scheduler->update(0.25f);
  EXPECT_EQ(target->ticks, (std::vector<float>{-0.25f}));
}

TEST_F(SchedulerTest, UnschedulingInsideCallbacksIsSafe) {
  Target second;
  int firstCalls = 0;
  int secondCalls = 0;
  scheduler->schedule(
      target, "self",
      [&](float) {
        ++firstCalls;
        // The callback removes its own timer and then keeps using its captures, so the stored
        // function must outlive the call that is running.
        scheduler->unschedule(target, "self");
        scheduler->unscheduleAllForTarget(&second);
      },
      0, Scheduler::kRepeatForever, 0, false);
  scheduler->schedule(
      &second, "later", [&](float) { ++secondCalls; }, 0, Scheduler::kRepeatForever, 0, false);
  run(3, 0.1f);
  EXPECT_EQ(firstCalls, 1);
  // second was removed earlier in the same frame, before its turn came, so its timer never runs.
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(second.getReferenceCount(), 1);
}

TEST_F(SchedulerTest, CallbackMayRescheduleItself) {
  int calls = 0;
  std::function<void(float)> again = [&](float) {
    ++calls;
    // Scheduled again under the same name while the finished one-shot is still running. Clearing
    // away the old timer must not take the new one with it.
    scheduler->schedule(target, "again", again, 0, 0, 0, false);
  };
  scheduler->schedule(target, "again", again, 0, 0, 0, false);
  run(3, 0.1f);
  // One call per frame: the new timer waits for the next update. If it ran in the same frame, the
  // callback would feed itself without end.
  EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, TimersAddedDuringAFrameStartInTheNextFrame) {
  std::vector<float> late;
  scheduler->schedule(
      target, "adder",
      [&](float) {
        scheduler->schedule(
            target, "late", [&](float dt) { late.push_back(dt); }, 0, Scheduler::kRepeatForever, 0,
            false);
      },
      0, 0, 0, false);
  scheduler->update(0.1f);
  EXPECT_TRUE(late.empty());
  scheduler->update(0.2f);
  // Only the second frame's 0.2 arrives. The 0.1 of the frame that added the timer is not counted.
  EXPECT_EQ(late, (std::vector<float>{0.2f}));
}

TEST_F(SchedulerTest, UpdatesRunAfterTimersByPriority) {
  std::vector<std::string> calls;
  Target a, b, c;
  scheduler->scheduleUpdate(
      &a, 5, [&](float) { calls.push_back("a5"); }, false);
  scheduler->scheduleUpdate(
      &b, -1, [&](float) { calls.push_back("b-1"); }, false);
  scheduler->scheduleUpdate(
      &c, 5, [&](float) { calls.push_back("c5"); }, false);
  scheduler->schedule(
      target, "timer", [&](float) { calls.push_back("timer"); }, 0, Scheduler::kRepeatForever, 0,
      false);
  scheduler->update(0.1f);
  // The timer runs first although it was added last. Lower priority numbers come earlier, and a
  // and c, both 5, keep the order in which they were added.
  EXPECT_EQ(calls, (std::vector<std::string>{"timer", "b-1", "a5", "c5"}));
  scheduler->unscheduleUpdate(&b);
  EXPECT_FALSE(scheduler->isUpdateScheduled(&b));
  // a, b and c are local and are destroyed before TearDown releases the scheduler, so nothing may
  // stay scheduled for them.
  scheduler->unscheduleAll();
}

TEST_F(SchedulerTest, PausedTargetsSkipTimersAndUpdatesUntilResumed) {
  int updates = 0;
  scheduler->schedule(target, &Target::tick, 0);
  scheduler->scheduleUpdate(
      target, 0, [&](float) { ++updates; }, false);
  scheduler->pauseTarget(target);
  EXPECT_TRUE(scheduler->isTargetPaused(target));
  run(3, 0.1f);
  EXPECT_TRUE(target->ticks.empty());
  EXPECT_EQ(updates, 0);
  scheduler->resumeTarget(target);
  scheduler->update(0.1f);
  // Frames that passed during the pause are not made up: one call after resuming, not four.
  EXPECT_EQ(target->ticks.size(), 1u);
  EXPECT_EQ(updates, 1);
}

TEST_F(SchedulerTest, FirstEntryOfATargetSetsItsPausedState) {
  // The last argument is the paused state the target starts in. Here it holds the timer back from
  // the first frame on.
  scheduler->schedule(target, &Target::tick, 0, Scheduler::kRepeatForever, 0, true);
  scheduler->update(0.1f);
  EXPECT_TRUE(target->ticks.empty());
  EXPECT_TRUE(scheduler->isTargetPaused(target));
}

TEST_F(SchedulerTest, TargetIsRetainedWhileScheduled) {
  scheduler->schedule(target, &Target::tick, 0);
  scheduler->schedule(target, &Target::other, 0);
  // One reference of the test's own and one of the scheduler's, which is held per target and not
  // per timer.
  EXPECT_EQ(target->getReferenceCount(), 2);
  scheduler->unscheduleAllForTarget(target);
  EXPECT_EQ(target->getReferenceCount(), 1);
}

TEST_F(SchedulerTest, FrameTimesThatAreNotFiniteCountAsZero) {
  scheduler->schedule(target, &Target::tick, 0.5f);
  scheduler->update(std::numeric_limits<float>::infinity());
  scheduler->update(std::numeric_limits<float>::quiet_NaN());
  // Had -1 been added to the clock, the 0.5 below would leave it at -0.5 and the call would not
  // come. An infinite time would make catching up endless.
  scheduler->update(-1);
  EXPECT_TRUE(target->ticks.empty());
  scheduler->update(0.5f);
  EXPECT_EQ(target->ticks, (std::vector<float>{0.5f}));
}

TEST_F(SchedulerTest, NullTargetOrCallbackIsRefused) {
  scheduler->schedule(
      nullptr, "x", [](float) {}, 0, 0, 0, false);
  scheduler->schedule(target, "x", nullptr, 0, 0, 0, false);
  EXPECT_FALSE(scheduler->isScheduled(target, "x"));
}

}  // namespace
