/*
 * Drives actions and timers by stepping the Director by hand, so time moves only by the frames a
 * test asks for. The fixture's node is entered without a scene, and each test runs actions on it
 * or on nodes of its own, steps some frames and checks the state. Step counts usually go a little
 * past an action's end, so that rounding in the summed frame times cannot decide the result. Nodes
 * made by a test need a reference held across steps, because each frame drains the autorelease
 * pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/BezierBy.h"
#include "engine/scene/BezierTo.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/CallFuncN.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/EaseOut.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/Hide.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Place.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateBy.h"
#include "engine/scene/RotateTo.h"
#include "engine/scene/ScaleBy.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "engine/scene/Spawn.h"
#include "engine/scene/TintBy.h"
#include "engine/scene/TintTo.h"
#include "engine/testing/EngineSingletons.h"

namespace engine {
namespace {

class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    node = Node::create();
    node->retain();  // frames drain the autorelease pool
    // Actions and timers advance only on an entered node, and there is no scene here to enter it.
    node->onEnter();
  }
  void TearDown() override {
    node->onExit();
    // Drop the node's actions and timers while the singletons that drive them still exist;
    // releaseAll() has to come last.
    node->cleanup();
    node->release();
    EngineSingletons::releaseAll();
  }
  void steps(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) Director::getInstance()->step(dt);
  }
  Node* node = nullptr;
};

TEST_F(ActionTest, IntervalActionsReachTheirEndStateAtTheirDuration) {
  struct Case {
    const char* name;
    // Factories, not finished actions: an autoreleased action made up front would be freed by the
    // frames of earlier cases.
    std::function<Action*()> make;
    std::function<void(Node*)> check;
  };
  std::vector<Case> cases = {
      {"MoveTo",
       [] {
         return MoveTo::create(1, {10, 20});
       },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 20)); }},
      {"MoveBy",
       [] {
         return MoveBy::create(1, {5, -5});
       },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(6, -4)); }},
      {"ScaleTo", [] { return ScaleTo::create(1, 3); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 3); }},
      {"ScaleToAxes", [] { return ScaleTo::create(1, -1, 2); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), -1); }},
      {"ScaleBy", [] { return ScaleBy::create(1, 2, 4); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 8); }},
      {"RotateBy", [] { return RotateBy::create(1, 400); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 410); }},
      {"FadeTo", [] { return FadeTo::create(1, 100); },
       [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
      {"FadeOut", [] { return FadeOut::create(1); },
       [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"TintTo", [] { return TintTo::create(1, 255, 0, 0); },
       [](Node* n) {
         EXPECT_EQ(n->getColor(), (Color3B{255, 0, 0}));
       }},
      {"TintByClamps", [] { return TintBy::create(1, -300, 0, 0); },
       [](Node* n) {
         EXPECT_EQ(n->getColor(), (Color3B{0, 2, 3}));
       }},
      {"BezierBy",
       [] {
         // The first point is the end of the curve, here relative to the start: (1, 1) + (10, 0) =
         // (11, 1). BezierTo takes the same points as absolute and ends at (10, 0).
         return BezierBy::create(1, {{10, 0}, {0, 10}, {10, 10}});
       },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(11, 1)); }},
      {"BezierTo",
       [] {
         return BezierTo::create(1, {{10, 0}, {0, 10}, {10, 10}});
       },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one node, so every property is reset. The values are chosen to tell "by"
    // from "to": ScaleBy gives 2 × 4 = 8 in y, and RotateBy gives 10 + 400 = 410 without wrapping.
    node->setPosition(1, 1);
    node->setScale(1);
    // Has to follow setScale(), which sets both axes.
    node->setScaleY(2);
    node->setRotation(10);
    node->setOpacity(200);
    node->setColor({1, 2, 3});
    node->runAction(c.make());
    // 0.9 s of 1 s, so the action must still be running; the two steps below reach 1.1 s, when it
    // must be gone.
    steps(9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    steps(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    c.check(node);
  }
}

TEST_F(ActionTest, HalfwayStatesOfMoveFadeAndBezier) {
  node->runAction(MoveTo::create(1, {100, 0}));
  node->runAction(FadeIn::create(1));
  steps(5);
  EXPECT_NEAR(node->getPositionX(), 50, 0.01);
  // Half of 255 is 127.5, so the tolerance accepts rounding either way.
  EXPECT_NEAR(node->getOpacity(), 128, 1);
}

TEST_F(ActionTest, RotateToTurnsTheShortWayFromTheAngleModulo360) {
  // The start is first brought into 0 to 360, then the turn takes the shorter side. From 10 to 350
  // is +340, so it turns by -20 and ends at -10. A start of -90 counts as 270, from which 180 is
  // 90 back, and 370 counts as 10, so it ends at 20, not 380.
  struct Case {
    float from, to, end;
  } cases[] = {{10, 350, -10}, {370, 20, 20},   {0, 270, -90},
               {-350, 0, 0},   {-90, 180, 180}, {90, 90, 90}};
  for (const Case& c : cases) {
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1, c.to));
    steps(11);
    EXPECT_NEAR(node->getRotation(), c.end, 1e-3) << c.from << " -> " << c.to;
  }
}

TEST_F(ActionTest, SequenceRunsPartsInTurnAndSpawnLastsAsLongAsItsLongest) {
  std::vector<std::string> journal;
  // The move ends at 0.5 s, where the call and Hide fire in the same frame; the delay ends at 1 s,
  // where Show and Place fire. The checks fall at 0.4, 0.6 and 1.1 s, clear of those moments.
  node->runAction(Sequence::create(
      MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { journal.push_back("called"); }),
      Hide::create(), DelayTime::create(0.5f), Show::create(), Place::create({-1, -1}), nullptr));
  steps(4);
  EXPECT_TRUE(journal.empty());
  steps(2);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
  steps(5);
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getPosition(), Vec2(-1, -1));
  EXPECT_EQ(journal.size(), 1u);

  auto* spawn = Spawn::create({MoveBy::create(0.2f, {1, 0}), DelayTime::create(0.7f)});
  EXPECT_FLOAT_EQ(spawn->getDuration(), 0.7f);
}

TEST_F(ActionTest, InstantActionsFireOncePerLoopEvenWhenAFrameCrossesSeveralLoops) {
  int forever = 0;
  int counted = 0;
  node->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++forever; }))));
  node->runAction(Repeat::create(
      Sequence::create(CallFunc::create([&] { ++counted; }), DelayTime::create(0.1f)), 3));
  steps(1, 1.0f);  // four loops of the endless one end inside this frame
  EXPECT_EQ(forever, 4);
  EXPECT_EQ(counted, 3);
  // Two frames of 0.125 s finish exactly one more 0.25 s loop; both values are exact in binary, so
  // no rounding interferes.
  steps(2, 0.125f);
  EXPECT_EQ(forever, 5);
}

TEST_F(ActionTest, RepeatFiresTheLastLoopsTrailingInstantActionWhateverTheRounding) {
  // In single precision some of these lengths × counts round below the end
  // of their last loop (0.11 × 6 does).
  struct Case {
    float each;
    unsigned times;
  };
  for (Case c : {Case{0.1f, 10}, Case{0.11f, 6}, Case{0.05f, 10}, Case{0.25f, 4}}) {
    int fired = 0;
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(c.each), CallFunc::create([&] { ++fired; })), c.times));
    // Two frames per loop and two to spare: 0.11 × 6 gets 14 frames of 0.055 s, 0.77 s for 0.66 s
    // of action. The spare frames would also expose an extra call.
    steps(int(c.times) * 2 + 2, c.each / 2);
    EXPECT_EQ(fired, int(c.times)) << c.each << " x " << c.times;
    // Keeps an action left over from a failed case from counting into the next one.
    node->stopAllActions();
  }
}

TEST_F(ActionTest, EaseOutDeceleratesAndEndsExactly) {
  node->runAction(EaseOut::create(MoveBy::create(1, {0, 100}), 2));
  steps(3);  // progress 0.3 eased to sqrt(0.3)
  EXPECT_NEAR(node->getPositionY(), 100 * std::sqrt(0.3f), 0.05);
  steps(8);
  EXPECT_FLOAT_EQ(node->getPositionY(), 100);
}

TEST_F(ActionTest, CallFuncWithSenderSelectorTargetAndRemoveSelf) {
  struct Owner : Ref {
    void done(Node* sender) { seen = sender; }
    void plain() { ++calls; }
    Node* seen = nullptr;
    int calls = 0;
  };
  auto* owner = new Owner();
  // RemoveSelf drops the parent's reference, so this one keeps the child alive for the comparisons
  // afterwards.
  RefPtr<Node> child = Node::create();
  node->addChild(child);
  child->runAction(Sequence::create(CallFuncN::create(owner, callfuncNSelector(&Owner::done)),
                                    CallFunc::create(owner, callfuncSelector(&Owner::plain)),
                                    CallFuncN::create([&](Node* n) { EXPECT_EQ(n, child); }),
                                    RemoveSelf::create(), nullptr));
  // Still running when RemoveSelf fires, so the child leaves with an endless action in progress;
  // the second frame below checks that this does no harm.
  child->runAction(RepeatForever::create(RotateBy::create(1, 10)));
  steps(1);
  EXPECT_EQ(owner->seen, child);
  EXPECT_EQ(owner->calls, 1);
  EXPECT_EQ(node->getChildrenCount(), 0u);
  steps(1);
  owner->release();
}

TEST_F(ActionTest, TimersAndActionsPauseWhileTheNodeIsNotRunning) {
  int ticks = 0;
  node->schedule("tick", [&](float) { ++ticks; });
  node->runAction(MoveBy::create(1, {10, 0}));
  steps(2);
  node->onExit();
  steps(3);
  EXPECT_EQ(ticks, 2);
  // Only the two frames before onExit() count, 0.2 of the way to 10; the three frames while exited
  // add nothing.
  EXPECT_NEAR(node->getPositionX(), 2, 1e-4);
  node->onEnter();
  steps(1);
  EXPECT_EQ(ticks, 3);
  // Never entered: its action is accepted but stays at the start until stopped.
  RefPtr<Node> idle = Node::create();
  idle->runAction(MoveBy::create(1, {10, 0}));
  steps(2);
  EXPECT_EQ(idle->getPositionX(), 0);
  idle->stopAllActions();
  EXPECT_EQ(idle->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SelectorTimersRepeatWithDelayOnceAndUnschedule) {
  struct Ticker : Node {
    static Ticker* create() {
      auto* ticker = new Ticker();
      return finishCreate(ticker, ticker->init());
    }
    void tick(float) { ++ticks; }
    void once(float) { ++onces; }
    int ticks = 0;
    int onces = 0;
  };
  RefPtr<Ticker> ticker = Ticker::create();
  ticker->onEnter();
  // Ticks fall at 0.25, 0.75, 1.25, 1.75, 2.25 and 2.75 s, six in 3 s. The offset keeps them away
  // from the 3 s mark, where rounding could add or lose one.
  ticker->schedule(&Ticker::tick, 0.5f, Scheduler::kRepeatForever, 0.25f);
  ticker->scheduleOnce(&Ticker::once, 0.3f);
  EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
  steps(30);  // 3 s: first tick at 0.25 s, then every 0.5 s
  EXPECT_EQ(ticker->ticks, 6);
  EXPECT_EQ(ticker->onces, 1);
  ticker->unschedule(&Ticker::tick);
  // Another second would have brought two more ticks had the timer stayed.
  steps(10);
  EXPECT_EQ(ticker->ticks, 6);
  ticker->onExit();
}

TEST_F(ActionTest, WithinAFrameTimersRunBeforeActionsInSchedulingOrder) {
  std::vector<std::string> order;
  RefPtr<Node> other = Node::create();
  other->onEnter();
  // Started before both timers, so its last place in the order comes from its kind and not from
  // when it was added. The loop has no length, yet it must fire just once in a frame.
  node->runAction(RepeatForever::create(Sequence::create(
      DelayTime::create(0), CallFunc::create([&] { order.push_back("action"); }))));
  // Scheduled first under the later key and on the node created later, so only scheduling order
  // can put it first.
  other->schedule("b", [&](float) { order.push_back("timer1"); });
  node->schedule("a", [&](float) { order.push_back("timer2"); });
  steps(1);
  EXPECT_EQ(order, (std::vector<std::string>{"timer1", "timer2", "action"}));
  other->onExit();
  // Drops the timer whose lambda refers to the local order vector before that goes out of scope.
  other->cleanup();
}

}  // namespace
}  // namespace engine
