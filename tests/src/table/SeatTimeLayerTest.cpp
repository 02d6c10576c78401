/*
 * Runs the turn countdown in simulated time and checks its digits, colour, arrow, clock text and
 * the network delay notice. The fixture starts the recorder before the layer exists, so a notice
 * sent early would be counted too. Tests call setNumber() to start a countdown, advance the
 * driver, then read the result through digits() and delays().
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "table/SeatTimeLayer.h"
#include "tests/support/NotificationRecorder.h"

namespace {

class SeatTimeLayerTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    recorder = NotificationRecorder::create();
    recorder->observe({SeatTimeLayer::kNetworkDelay});
    layer = SeatTimeLayer::create();
    scene->addChild(layer);
    driver->step();
  }
  int delays() const { return recorder->count(SeatTimeLayer::kNetworkDelay); }
  // The digits shown, as a number.
  int digits() const {
    // Compares each digit sprite with the ten digit frames, as the layer shows pictures and not
    // text. The first sprite is the tens digit: frames 1 and 0 give 1 × 10 + 0 = 10. A sprite
    // showing none of the frames fails the expectation.
    auto* cache = engine::SpriteFrameCache::getInstance();
    int value = 0;
    for (engine::Sprite* digit : {layer->getNumber1(), layer->getNumber2()}) {
      int found = -1;
      for (int d = 0; d < 10; ++d) {
        if (digit->isFrameDisplayed(
                cache->getSpriteFrameByName("time_" + std::to_string(d) + ".png"))) {
          found = d;
        }
      }
      EXPECT_GE(found, 0);
      value = value * 10 + found;
    }
    return value;
  }

  engine::RefPtr<NotificationRecorder> recorder;
  SeatTimeLayer* layer = nullptr;
};

TEST_F(SeatTimeLayerTest, TheDelayNoticeComesOnceAbout17SecondsAfterTheLastMove) {
  layer->setNumber(15);
  driver->stepSeconds(13.5f);  // shows 1 from 13 s on, which arms the 4-s timer
  EXPECT_EQ(layer->getSecondsShown(), 1);
  EXPECT_EQ(delays(), 0);
  // 13.5 + 3.3 = 16.8 s, just short of 13 + 4 = 17; the next 0.4 s passes it.
  driver->stepSeconds(3.3f);
  EXPECT_EQ(delays(), 0);
  driver->stepSeconds(0.4f);
  EXPECT_EQ(delays(), 1);
  driver->stepSeconds(30.0f);
  EXPECT_EQ(delays(), 1) << "at most once per countdown";
  EXPECT_EQ(digits(), 0) << "a run-out countdown keeps showing 00";
  EXPECT_LT(layer->getSecondsShown(), 0);
}

TEST_F(SeatTimeLayerTest, AMoveWhileTheDelayIsArmedCancelsIt) {
  layer->setNumber(15);
  // At 15 s the timer armed at 13 s still has about 2 s to run. The new setNumber() must clear it,
  // or the notice would come within the following 5 s.
  driver->stepSeconds(15.0f);
  EXPECT_TRUE(SeatTimeLayer::didScheduleNetwordDelay);
  layer->setNumber(15);
  EXPECT_FALSE(SeatTimeLayer::didScheduleNetwordDelay);
  driver->stepSeconds(5.0f);
  EXPECT_EQ(delays(), 0);
  EXPECT_EQ(digits(), 10);
}

TEST_F(SeatTimeLayerTest, TheDigitsNeverGoNegativeAndTurnRedFromFour) {
  layer->setNumber(6);
  struct Step {
    float seconds;
    int shown;
    bool red;
  } steps[] = {
      {0.5f, 5, false}, {1.0f, 4, true}, {3.0f, 1, true}, {1.0f, 0, true}, {5.0f, 0, true}};
  // The steps add up: after 0.5, 1.5, 4.5, 5.5 and 10.5 s the time left is 5.5, 4.5, 1.5, 0.5 and
  // below zero. The digits drop the fraction and stop at 0.
  for (const Step& s : steps) {
    driver->stepSeconds(s.seconds);
    EXPECT_EQ(digits(), s.shown);
    engine::Color3B colour = layer->getNumber2()->getColor();
    EXPECT_EQ(colour, s.red ? (engine::Color3B{255, 0, 0}) : (engine::Color3B{255, 255, 255}));
  }
}

TEST_F(SeatTimeLayerTest, AHandEndingDrawnStaysAtZeroWithoutANotice) {
  // Starting at 0 must not arm the delay timer, unlike a countdown that runs down through 1.
  layer->setNumber(0);
  driver->stepSeconds(10.0f);
  EXPECT_EQ(digits(), 0);
  EXPECT_EQ(delays(), 0);
}

TEST_F(SeatTimeLayerTest, TheArrowPointsAtThePlayerWhoseTurnItIs) {
  // Neither arrow shows until setIsUp() has been called; from then on exactly one does.
  EXPECT_FALSE(layer->getBackground1()->isVisible());
  EXPECT_FALSE(layer->getBackground2()->isVisible());
  layer->setIsUp(true);
  EXPECT_FALSE(layer->getBackground1()->isVisible());
  EXPECT_TRUE(layer->getBackground2()->isVisible());
  layer->setIsUp(false);
  EXPECT_TRUE(layer->getBackground1()->isVisible());
  EXPECT_FALSE(layer->getBackground2()->isVisible());
  EXPECT_EQ(layer->getBackground1()->getPosition(), engine::Vec2(854 - 80, 270));
}

TEST_F(SeatTimeLayerTest, TheClockShowsChinaTime) {
  // 1970-01-02 00:30 UTC.
  EXPECT_EQ(SeatTimeLayer::clockText("   ", 86400 + 30 * 60), "   08:30");
  // The clock runs eight hours ahead of UTC, so 16:05 becomes 24:05 and wraps to 00:05. In the
  // next line the 59 seconds are dropped, not rounded up.
  EXPECT_EQ(SeatTimeLayer::clockText("", 16 * 3600 + 5 * 60), "00:05");
  EXPECT_EQ(SeatTimeLayer::clockText("x", 15 * 3600 + 59 * 60 + 59), "x23:59");
  EXPECT_EQ(layer->getTime()->getString().substr(0, 3), "   ");
  // Three leading spaces and the five characters of "hh:mm" make eight.
  EXPECT_EQ(layer->getTime()->getString().size(), 8u);
}

}  // namespace
