/*
 * Exercises the dice, hosting and backdrop layers of a seat inside a test scene whose clock the
 * driver steps by hand. The dice tests build a layer from two values, find its sprites among the
 * children and read position, face and finish count at chosen moments. The hosting test taps the
 * button and counts the cancels. The delegates do nothing but count, so a repeated report shows as
 * 2 rather than passing unseen.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "table/SeatBackgroundLayer.h"
#include "table/SeatDiceLayer.h"
#include "table/SeatHostLayer.h"

namespace {

struct DiceDelegate : SeatDiceLayerDelegate {
  int finished = 0;
  void seatDiceLayerDidFinished(SeatDiceLayer*) override { ++finished; }
};

struct HostDelegate : SeatHostDelegate {
  int cancels = 0;
  void seatHostDidClickedCancelHost(SeatHostLayer*) override { ++cancels; }
};

class SeatOverlaysTest : public TableWidgetTest {
 protected:
  SeatDiceLayer* roll(int first, int second) {
    SeatDiceLayer* dice = SeatDiceLayer::create(first, second);
    dice->setDelegate(&diceDelegate);
    scene->addChild(dice);
    return dice;
  }
  // Keeps child order, so index 0 is the die of the first value and index 1 that of the second.
  static std::vector<engine::Sprite*> dice(SeatDiceLayer* layer) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : layer->getChildren()) {
      if (auto* sprite = engine::as<engine::Sprite>(child)) found.push_back(sprite);
    }
    return found;
  }
  static bool shows(engine::Sprite* sprite, const char* frame) {
    return sprite->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
  }
  DiceDelegate diceDelegate;
};

TEST_F(SeatOverlaysTest, TheDiceStepRightTumbleAndLandOnTheirFacesAfterOnePointTwoSeconds) {
  SeatDiceLayer* layer = roll(3, 5);
  std::vector<engine::Sprite*> both = dice(layer);
  ASSERT_EQ(both.size(), 2u);
  // On the 854 × 480 design size the first die starts at x = 427 - 320 = 107, y = 288.
  const engine::Vec2 firstStart(0.5f * 854 - 320, 0.6f * 480);
  const engine::Vec2 secondStart(0.55f * 854 - 320, 0.5f * 480);
  EXPECT_EQ(both[0]->getPosition(), firstStart);

  // Three steps of 40 points are done by now, 107 + 120 = 227; the whole way of 280 is seven such
  // steps.
  driver->stepSeconds(0.35f);
  EXPECT_FLOAT_EQ(both[0]->getPositionX(), firstStart.x + 3 * 40);
  EXPECT_FALSE(shows(both[0], "ding_03.png")) << "tumbling";

  driver->stepSeconds(0.4f);
  EXPECT_EQ(both[0]->getPosition(), firstStart + engine::Vec2(280, 0));
  EXPECT_EQ(both[1]->getPosition(), secondStart + engine::Vec2(280, 0));
  EXPECT_TRUE(shows(both[0], "ding_03.png"));
  EXPECT_TRUE(shows(both[1], "ding_05.png"));
  // Landing is not finishing: the faces lie still at 0.75 s, and the report has come by 1.25 s.
  EXPECT_EQ(diceDelegate.finished, 0);

  driver->stepSeconds(0.5f);
  EXPECT_EQ(diceDelegate.finished, 1) << "both dice end together; the table hears once";
  driver->stepSeconds(1.0f);
  EXPECT_EQ(diceDelegate.finished, 1);
  const auto& calls = audio->getCalls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](const auto& call) { return call.path.ends_with("/deal.mp3"); }));
}

TEST_F(SeatOverlaysTest, ADieOutsideOneToSixShowsNothingAndTheOtherStillFinishes) {
  // 0 is no face, so the 6 is the one sprite made; the 7 played next is refused by the return
  // value.
  SeatDiceLayer* layer = roll(0, 6);
  ASSERT_EQ(dice(layer).size(), 1u);
  EXPECT_FALSE(layer->playWithPos({0, 0}, 7));
  driver->stepSeconds(1.25f);
  EXPECT_EQ(diceDelegate.finished, 1);
}

TEST_F(SeatOverlaysTest, WithNeitherDieShownTheTableStillHearsOnceAfterTheUsualRoll) {
  SeatDiceLayer* layer = roll(0, 9);
  EXPECT_TRUE(dice(layer).empty());
  // With no sprite to carry the roll, the report must still fall between 1.1 s and 1.3 s.
  driver->stepSeconds(1.1f);
  EXPECT_EQ(diceDelegate.finished, 0);
  driver->stepSeconds(0.2f);
  EXPECT_EQ(diceDelegate.finished, 1);
  driver->stepSeconds(2.0f);
  EXPECT_EQ(diceDelegate.finished, 1);
}

TEST_F(SeatOverlaysTest, CancellingHostingPausesTheButtonForFiveSeconds) {
  HostDelegate delegate;
  SeatHostLayer* layer = SeatHostLayer::create();
  layer->setDelegate(&delegate);
  scene->addChild(layer);
  EXPECT_EQ(layer->getTitle()->getString(), "主人～忙完就快点回来哟！");

  ASSERT_TRUE(driver->tapText(SeatHostLayer::kCancelTitle));
  EXPECT_EQ(delegate.cancels, 1);
  EXPECT_FALSE(layer->getActionBTN()->isEnabled());
  // A tap during the pause must not reach the delegate, so the count stays at 1.
  driver->tapNode(layer->getActionBTN());
  EXPECT_EQ(delegate.cancels, 1);

  driver->stepSeconds(5.1f);
  EXPECT_TRUE(layer->getActionBTN()->isEnabled());
  driver->tapNode(layer->getActionBTN());
  EXPECT_EQ(delegate.cancels, 2);
}

TEST_F(SeatOverlaysTest, TheBackdropHasTheFeltTheDiscardFrameAndTheUpperRim) {
  SeatBackgroundLayer* layer = SeatBackgroundLayer::create();
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->getBackground(), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 3u);
}

}  // namespace
