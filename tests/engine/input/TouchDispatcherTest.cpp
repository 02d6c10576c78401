/*
 * Drives the touch dispatcher through a touch's phases and checks which handlers hear them, in
 * what order and with which locations. Handlers write to a journal in the fixture, and what they
 * return from the began call decides whether the later phases reach them. The dispatcher is a
 * singleton shared by the tests, so the fixture puts it back to an empty, enabled state after each
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

// Writes "name.phase" for every call it gets.
class RecordingHandler : public TouchHandler {
 public:
  // With claims false the handler refuses the touch in onTouchBegan, so it records began and no
  // later phase.
  RecordingHandler(std::vector<std::string>* journal, std::string name, bool claims = true)
      : journal_(journal), name_(std::move(name)), claims_(claims) {}
  bool onTouchBegan(Touch*) override {
    record("began");
    // Runs after the entry is written, so the journal shows this began ahead of anything the
    // callback sets off.
    if (onBegan) onBegan();
    return claims_;
  }
  void onTouchMoved(Touch*) override { record("moved"); }
  void onTouchEnded(Touch*) override { record("ended"); }
  void onTouchCancelled(Touch*) override { record("cancelled"); }
  std::function<void()> onBegan;

 private:
  void record(const char* phase) { journal_->push_back(name_ + "." + phase); }
  std::vector<std::string>* journal_;
  std::string name_;
  bool claims_;
};

class TouchDispatcherTest : public ::testing::Test {
 protected:
  void TearDown() override {
    dispatcher.removeAllHandlers();
    // The switch belongs to the singleton; a test that left it off would make the following ones
    // ignore their touches.
    dispatcher.setDispatchEvents(true);
    AutoreleasePool::shared().drain();
  }
  void tap(Vec2 at = {10, 10}) {
    dispatcher.touchBegan(1, at);
    dispatcher.touchEnded(1, at);
  }
  TouchDispatcher& dispatcher = TouchDispatcher::getInstance();
  std::vector<std::string> journal;
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstAndAmongEqualsTheMostRecentFirst) {
  // None of the three claims, so the touch is offered to all of them and nobody records its end.
  RecordingHandler late(&journal, "late", false), early(&journal, "early", false),
      low(&journal, "low", false);
  dispatcher.addTargetedHandler(&early, 0, false);
  dispatcher.addTargetedHandler(&late, 0, false);
  dispatcher.addTargetedHandler(&low, -10, false);
  tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"low.began", "late.began", "early.began"}));
}

// The flag in the last argument counts only for a handler that claims. scroll (-10) claims without
// swallowing, so the offer goes on; passer (-8) would swallow but refuses; button (-5) claims and
// swallows, so below (0) is not asked. Moves and the end then go to scroll and button in that same
// order.
TEST_F(TouchDispatcherTest, SwallowingClaimerEndsTheOfferAndOnlyClaimersHearTheRest) {
  RecordingHandler scroll(&journal, "scroll"), button(&journal, "button"), below(&journal, "below"),
      passer(&journal, "passer", false);
  dispatcher.addTargetedHandler(&below, 0, true);
  dispatcher.addTargetedHandler(&button, -5, true);
  dispatcher.addTargetedHandler(&passer, -8, true);
  dispatcher.addTargetedHandler(&scroll, -10, false);
  dispatcher.touchBegan(1, {1, 1});
  dispatcher.touchMoved(1, {2, 2});
  dispatcher.touchEnded(1, {3, 3});
  EXPECT_EQ(journal, (std::vector<std::string>{"scroll.began", "passer.began", "button.began",
                                               "scroll.moved", "button.moved", "scroll.ended",
                                               "button.ended"}));
}

TEST_F(TouchDispatcherTest, TouchCarriesStartPreviousAndCurrentLocation) {
  struct Probe : TouchHandler {
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchMoved(Touch* t) override {
      // Each move overwrites seen, so the values compared are those of the second move: start
      // (1,1), previous (2,2), current (5,4).
      seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation()};
    }
    std::vector<Vec2> seen;
  } probe;
  dispatcher.addTargetedHandler(&probe, 0, true);
  dispatcher.touchBegan(3, {1, 1});
  dispatcher.touchMoved(3, {2, 2});
  dispatcher.touchMoved(3, {5, 4});
  EXPECT_EQ(probe.seen, (std::vector<Vec2>{{1, 1}, {2, 2}, {5, 4}}));
  // Ends touch 3 while its handler is still alive, so no claim on it is carried into the next
  // test.
  dispatcher.touchEnded(3, {5, 4});
}

// In the first tap second still hears began although first has just removed it, and added stays
// silent despite its priority of -100. In the second tap both changes hold: added comes before
// first, and second is gone.
TEST_F(TouchDispatcherTest, ChangesDuringADispatchTakeEffectAfterIt) {
  RecordingHandler first(&journal, "first", false), second(&journal, "second", false),
      added(&journal, "added", false);
  first.onBegan = [&] {
    dispatcher.removeHandler(&second);
    dispatcher.addTargetedHandler(&added, -100, false);
  };
  dispatcher.addTargetedHandler(&second, 1, false);
  dispatcher.addTargetedHandler(&first, 0, false);
  tap();
  // Without this the second tap would run the removal and the addition again.
  first.onBegan = nullptr;
  tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"first.began", "second.began", "added.began",
                                               "first.began"}));
}

TEST_F(TouchDispatcherTest, InvisibleOrZeroScaledNodesClaimNothing) {
  struct TouchLayer : Layer {
    static TouchLayer* create() {
      auto* layer = new TouchLayer();
      return finishCreate(layer, layer->init());
    }
    bool onTouchBegan(Touch*) override { return ++claims, true; }
    int claims = 0;
  };
  Node* parent = Node::create();
  TouchLayer* layer = TouchLayer::create();
  parent->addChild(layer);
  layer->setTouchEnabled(true);
  // Enabling touch came before the layer was on stage; the handler is looked for once the parent
  // has entered, and must be gone after onExit.
  parent->onEnter();
  ASSERT_TRUE(dispatcher.hasHandler(layer));
  // Hiding or flattening the parent is enough to shut out the child. Of the three taps only the
  // last, with the parent visible and at scale 1, reaches the layer, hence one claim.
  parent->setVisible(false);
  tap();
  parent->setVisible(true);
  parent->setScaleX(0);
  tap();
  parent->setScaleX(1);
  tap();
  EXPECT_EQ(layer->claims, 1);
  parent->onExit();
  EXPECT_FALSE(dispatcher.hasHandler(layer));
}

TEST_F(TouchDispatcherTest, TurningDispatchOffCancelsClaimsAndIgnoresTouches) {
  RecordingHandler handler(&journal, "h");
  dispatcher.addTargetedHandler(&handler, 0, true);
  dispatcher.touchBegan(1, {1, 1});
  // The open claim is cancelled at once, so h hears no end afterwards, and the tap that follows is
  // not even offered.
  dispatcher.setDispatchEvents(false);
  dispatcher.touchEnded(1, {1, 1});
  tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"h.began", "h.cancelled"}));
}

TEST_F(TouchDispatcherTest, RemovedClaimerHearsNothingMoreAndPriorityCanChange) {
  RecordingHandler a(&journal, "a"), b(&journal, "b");
  dispatcher.addTargetedHandler(&a, 0, true);
  dispatcher.addTargetedHandler(&b, 5, true);
  // Moves b from behind a (5 against 0) to ahead of it, so b takes and swallows the touch and a
  // records nothing.
  dispatcher.setPriority(&b, -5);
  dispatcher.touchBegan(1, {1, 1});
  // A removed claimer gets neither the end nor a cancel, and its touch is not passed on to a.
  dispatcher.removeHandler(&b);
  dispatcher.touchEnded(1, {1, 1});
  EXPECT_EQ(journal, (std::vector<std::string>{"b.began"}));
}

}  // namespace
}  // namespace engine
