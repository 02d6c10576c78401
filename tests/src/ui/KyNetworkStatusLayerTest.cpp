/*
 * Checks how the network status layer turns a level into a dot colour, a blinking rhythm and a tip
 * that fades in and out. The level arrives in two ways: from PomeloManager::NetworkStatus when the
 * layer enters the scene, or later through a notification that carries an Integer. Levels 0 and 1
 * give green, 2 orange and 3 pink. Time moves on when the driver steps, so the tests step to a
 * chosen moment and read colours and opacities there.
 */
#include <gtest/gtest.h>

#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "net/PomeloManager.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyNetworkStatusLayer.h"

namespace {

constexpr engine::Color3B kGreen{170, 238, 0};
constexpr engine::Color3B kOrange{255, 102, 0};
constexpr engine::Color3B kPink{238, 0, 102};

class KyNetworkStatusLayerTest : public test_support::InterfaceKitFixture {
 protected:
  void TearDown() override {
    // NetworkStatus is static and outlives the test, so a level left at 3 would make the next
    // test's layer enter blinking.
    PomeloManager::NetworkStatus = 0;
    InterfaceKitFixture::TearDown();
  }
  // A test that wants another entering level must set NetworkStatus before calling this.
  KyNetworkStatusLayer* show() {
    KyNetworkStatusLayer* layer = KyNetworkStatusLayer::create();
    EXPECT_NE(layer, nullptr);
    scene()->addChild(layer);
    driver().step();
    return layer;
  }
  // The tests read the colour straight after this call without a step, so the layer has to react
  // while the notification is being posted.
  static void notify(int level) {
    engine::NotificationCenter::getInstance()->postNotification(
        PomeloManager::kDidChangedNetworkStatus, engine::Integer::create(level));
  }
  // The dot's opacity sampled every 0.05 s for `seconds`; the times (from
  // the start of sampling) at which it was fully transparent.
  std::vector<float> darkMoments(KyNetworkStatusLayer* layer, float seconds) {
    std::vector<float> moments;
    bool wasDark = false;
    for (float t = 0; t < seconds; t += 0.05f) {
      driver().stepSeconds(0.05f);
      // Samples 0.05 s apart can miss the exact moment of zero, so anything below 20 counts as
      // dark.
      bool dark = layer->getStatus()->getOpacity() < 20;
      // Notes the first sample of a dark stretch, giving one entry per blink. t is the time before
      // the step just made: darkness found 0.5 s in is noted as about 0.45, which the callers'
      // tolerances allow for.
      if (dark && !wasDark) moments.push_back(t);
      wasDark = dark;
    }
    return moments;
  }
};

TEST_F(KyNetworkStatusLayerTest, TheDotAndTipSitUnderTheTopRightCorner) {
  KyNetworkStatusLayer* layer = show();
  EXPECT_EQ(layer->getStatus()->getPosition(), engine::Vec2(854 - 113, 480 - 30));
  // With the anchor at (1, 0.5) the position (741, 450) is the middle of the dot's right edge.
  EXPECT_EQ(layer->getStatus()->getAnchorPoint(), engine::Vec2(1, 0.5f));
  EXPECT_EQ(layer->getStatusTipBg()->getPosition(), engine::Vec2(854 - 113, 480 - 38));
  EXPECT_EQ(layer->getStatusTip()->getPosition(), engine::Vec2(854 - 113, 480 - 56));
  EXPECT_EQ(layer->getStatus()->getColor(), kGreen);
  EXPECT_EQ(layer->getStatusTip()->getOpacity(), 0);
}

TEST_F(KyNetworkStatusLayerTest, EnteringAtLevelThreeBlinksFastAndTellsAtOnce) {
  PomeloManager::NetworkStatus = 3;
  KyNetworkStatusLayer* layer = show();
  EXPECT_EQ(layer->getStatus()->getColor(), kPink);
  EXPECT_EQ(layer->getStatusTip()->getString(), "信号极差");
  driver().stepSeconds(0.6f);
  EXPECT_GT(layer->getStatusTip()->getOpacity(), 200);
  std::vector<float> dark = darkMoments(layer, 6);
  ASSERT_GE(dark.size(), 3u);
  EXPECT_NEAR(dark[1] - dark[0], 1.5f, 0.06f);
  EXPECT_NEAR(dark[2] - dark[1], 1.5f, 0.06f);
}

TEST_F(KyNetworkStatusLayerTest, EnteringAtLevelOneOrZeroShowsTheStillGreenDotWithoutTip) {
  for (int level : {0, 1}) {
    PomeloManager::NetworkStatus = level;
    KyNetworkStatusLayer* layer = show();
    driver().stepSeconds(1.0f);
    EXPECT_EQ(layer->getStatus()->getColor(), kGreen) << level;
    EXPECT_EQ(layer->getStatus()->getOpacity(), 255) << level;
    EXPECT_EQ(layer->getStatusTip()->getOpacity(), 0) << level;
    // Removed so that the layer of level 0 is gone before the one for level 1 is shown.
    layer->removeFromParent();
  }
}

TEST_F(KyNetworkStatusLayerTest, LevelTwoBlinksThreeTimesEveryOneAndAHalfThenEveryTwoSeconds) {
  KyNetworkStatusLayer* layer = show();
  notify(2);
  EXPECT_EQ(layer->getStatus()->getColor(), kOrange);
  EXPECT_EQ(layer->getStatusTip()->getString(), "信号较差");
  // The window ends at 10.5 s, before the blink that would follow at 11.0, so exactly six moments
  // are expected.
  std::vector<float> dark = darkMoments(layer, 10.5f);
  // Dark at the end of each fade out: 0.5, 2.0, 3.5, then 5.0, 7.0, 9.0.
  ASSERT_EQ(dark.size(), 6u);
  const float expected[] = {0.5f, 2.0f, 3.5f, 5.0f, 7.0f, 9.0f};
  for (std::size_t i = 0; i < dark.size(); ++i) EXPECT_NEAR(dark[i], expected[i], 0.08f) << i;
}

TEST_F(KyNetworkStatusLayerTest, FromTwoToOneTheBlinkingStopsOpaqueAndGreen) {
  KyNetworkStatusLayer* layer = show();
  notify(2);
  driver().stepSeconds(0.3f);  // half faded
  notify(1);
  // Read without a step: the half-faded dot must jump back to 255 at once. The three seconds below
  // then show that no blink is still running.
  EXPECT_EQ(layer->getStatus()->getOpacity(), 255);
  EXPECT_EQ(layer->getStatus()->getColor(), kGreen);
  EXPECT_EQ(layer->getStatusTip()->getString(), "信号良好");
  driver().stepSeconds(3.0f);
  EXPECT_EQ(layer->getStatus()->getOpacity(), 255);
}

TEST_F(KyNetworkStatusLayerTest, ATapWhileTheTipFadesRestartsItsCycle) {
  KyNetworkStatusLayer* layer = show();
  notify(1);
  driver().stepSeconds(2.7f);  // fading out
  std::uint8_t fading = layer->getStatusTip()->getOpacity();
  EXPECT_LT(fading, 255);
  EXPECT_GT(fading, 0);
  // The point (728, 450) lies 13 to the left of the dot's right edge.
  driver().tap({854 - 126, 480 - 30});
  driver().stepSeconds(0.55f);
  EXPECT_EQ(layer->getStatusTip()->getOpacity(), 255);
  EXPECT_EQ(layer->getStatusTipBg()->getOpacity(), 255);
  driver().stepSeconds(2.0f);  // 2.55 s into the new cycle: fading again
  EXPECT_LT(layer->getStatusTip()->getOpacity(), 255);
  // 0.55 + 2.0 + 0.5 = 3.05 s after the tap, when the tip has faded out completely.
  driver().stepSeconds(0.5f);
  EXPECT_EQ(layer->getStatusTip()->getOpacity(), 0);
  EXPECT_EQ(layer->getStatus()->getColor(), kGreen);  // a tap leaves the dot alone
}

TEST_F(KyNetworkStatusLayerTest, LevelsOutsideZeroToThreeAndOtherObjectsChangeNothing) {
  KyNetworkStatusLayer* layer = show();
  notify(7);
  notify(-1);
  engine::NotificationCenter::getInstance()->postNotification(
      PomeloManager::kDidChangedNetworkStatus, nullptr);
  // At level 3 the tip is above 200 after the same 0.6 s, so an opacity of 0 here means that no
  // tip was started.
  driver().stepSeconds(0.6f);
  EXPECT_EQ(layer->getStatus()->getColor(), kGreen);
  EXPECT_EQ(layer->getStatusTip()->getOpacity(), 0);
}

TEST_F(KyNetworkStatusLayerTest, AfterLeavingTheLayerHearsNoMore) {
  KyNetworkStatusLayer* layer = show();
  // Holds the layer beyond its removal from the scene, so that its colour can still be read.
  engine::RefPtr<KyNetworkStatusLayer> held(layer);
  layer->removeFromParent();
  notify(3);
  EXPECT_EQ(layer->getStatus()->getColor(), kGreen);
}

}  // namespace
