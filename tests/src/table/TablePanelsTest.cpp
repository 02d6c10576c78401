/*
 * Tests two table widgets on the headless driver: the sliding activities panel and the tournament
 * gold bag. The panel tests either check state directly or start a fake web API in a peer process,
 * mark the user as logged in and step frames until the spinner is gone. The bag tests run on
 * driver time alone, stopping between animation stages to compare the node, the scene's child
 * count, the sounds played and the delegate calls in their order. Login state, user id and
 * settings live in shared objects, so they are set before the panel opens and dropped after each
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TableTestSupport.h"
#include "app/DeploymentSettings.h"
#include "data/ActivityData.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "table/RaceGoldPackageLayer.h"
#include "table/SeatActivityCell.h"
#include "table/SeatActivityLayer.h"
#include "tests/support/FakeWebApi.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"

namespace {

// The table activities panel.

class SeatActivityLayerTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    bridge.install();
    UserDataManager::sharedManager()->setUid("10001");
  }
  void TearDown() override {
    // Puts default settings back, so that nothing a test changed in the shared settings reaches
    // the next one.
    DeploymentSettings::setShared(DeploymentSettings{});
    TableWidgetTest::TearDown();
  }

  SeatActivityLayer* panel() {
    SeatActivityLayer* layer = SeatActivityLayer::create({200, 165});
    EXPECT_NE(layer, nullptr);
    layer->setPosition(854, 300);
    scene->addChild(layer, 4);
    return layer;
  }

  // ASSERT_TRUE returns from the function it stands in, which therefore has to be void. On failure
  // it ends this helper only; the calling test runs on with the failure recorded.
  void startWebApi(const std::string& config) { ASSERT_TRUE(FakeWebApi::start(webApi, config)); }

  // Waits in real time, because the answer comes from another process that driver time does not
  // control. Each turn takes one driver step, then sleeps 2 ms to give the peer room to run. The
  // 10-second limit turns a missing answer into false instead of a hang, and done() is asked
  // before the clock, so a condition that already holds never fails.
  bool stepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      driver->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  RecordingAppMiddleLayer bridge;
  PeerProcess webApi;
};

TEST_F(SeatActivityLayerTest, BeforeAnyListTheBadgeShowsAnExclamationMark) {
  SeatActivityLayer* layer = panel();
  EXPECT_TRUE(layer->getUnreadActivityBG()->isVisible());
  EXPECT_EQ(layer->getUnreadActivity()->getString(), "!");
  EXPECT_TRUE(layer->needsRequest);
  EXPECT_FALSE(layer->isShowing);
}

TEST_F(SeatActivityLayerTest, TheTabSlidesThePanelOutAndBackWithTheArrowFlipped) {
  SeatActivityLayer* layer = panel();
  driver->step();
  ASSERT_TRUE(driver->tapNode(layer->getBTN()));
  EXPECT_TRUE(layer->isShowing);
  driver->stepSeconds(0.25f);
  // The offset of -200 is the width given to create, so the open panel has moved left by exactly
  // its own width.
  EXPECT_EQ(layer->getNode()->getPosition(), engine::Vec2(-200, 0));
  EXPECT_FLOAT_EQ(layer->getMark()->getScaleX(), -1);
  EXPECT_FALSE(layer->getUnreadActivityBG()->isVisible());
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "action_slide");
  // Not logged in: no request, and the next opening still asks.
  EXPECT_TRUE(layer->needsRequest);
  EXPECT_EQ(layer->getLoading(), nullptr);
  ASSERT_TRUE(driver->tapNode(layer->getBTN()));
  driver->stepSeconds(0.25f);
  EXPECT_FALSE(layer->isShowing);
  EXPECT_EQ(layer->getNode()->getPosition(), engine::Vec2(0, 0));
  EXPECT_FLOAT_EQ(layer->getMark()->getScaleX(), 1);
}

TEST_F(SeatActivityLayerTest, AFirstOpeningAfterLoginFetchesTheListOnceWithASpinner) {
  startWebApi(R"({"seat_activities": [
      {"id": "1", "title": "连胜三局", "progress": "1/3"},
      {"id": "2", "title": "胡七对", "progress": "0/1"}]})");
  // Login has to be set before show, which decides there whether to send the request. Without it,
  // as in the test above, needsRequest stays true and no spinner appears.
  UserDataManager::sharedManager()->setIsLogin(true);
  SeatActivityLayer* layer = panel();
  layer->show(false);
  EXPECT_EQ(layer->getNode()->getPosition(), engine::Vec2(-200, 0));
  // The flag drops when the request goes out, not when the answer arrives, so it is already false
  // while the spinner is still up.
  EXPECT_FALSE(layer->needsRequest);
  ASSERT_NE(layer->getLoading(), nullptr);
  EXPECT_EQ(layer->getLoading()->getPosition(), engine::Vec2(13 + 100, 0));
  EXPECT_TRUE(layer->getTips()->isVisible()) << "nothing is known yet";
  // The spinner's removal is the sign that the answer has been handled. The non-null check above
  // makes sure that there was a spinner to wait for.
  ASSERT_TRUE(stepUntil([&] { return layer->getLoading() == nullptr; }));
  ASSERT_EQ(layer->getTable()->getNumberOfCells(), 2u);
  EXPECT_FALSE(layer->getTips()->isVisible());
  auto* row = dynamic_cast<SeatActivityCell*>(layer->getTable()->cellAtIndex(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getName()->getString(), "连胜三局");
  EXPECT_EQ(row->getProgress()->getString(), "1/3");
  // Hiding gives the badge the count 0: hidden now that a list is known.
  layer->hide(false);
  EXPECT_FALSE(layer->getUnreadActivityBG()->isVisible());
  layer->setUnreadActivityCount(3);
  EXPECT_TRUE(layer->getUnreadActivity()->isVisible());
  EXPECT_EQ(layer->getUnreadActivity()->getString(), "3");
  // A second opening without a settled hand asks nothing.
  layer->show(false);
  EXPECT_EQ(layer->getLoading(), nullptr);
}

TEST_F(SeatActivityLayerTest, AnEmptyListShowsTheTipInTheMiddleOfTheList) {
  startWebApi(R"({"seat_activities": []})");
  UserDataManager::sharedManager()->setIsLogin(true);
  SeatActivityLayer* layer = panel();
  layer->show(true);
  ASSERT_TRUE(stepUntil([&] { return layer->getLoading() == nullptr; }));
  // The tip is visible both before an answer and after an empty one, so the wait for the spinner
  // has to come first to tell the second case from the first.
  EXPECT_TRUE(layer->getTips()->isVisible());
  EXPECT_EQ(layer->getTips()->getString(), "暂无牌局活动");
  EXPECT_EQ(layer->getTips()->getPosition(), engine::Vec2(106, 0));
}

// The tournament gold package.

struct PackageRecorder : RaceGoldPackageDelegate {
  // Calls in the order they arrived, so one comparison checks both which events came and their
  // sequence.
  std::vector<std::string> heard;
  void raceGoldPackageDidPlayStartAnimate(RaceGoldPackageLayer*) override {
    heard.push_back("start");
  }
  void raceGoldPackageDidPlayEndAnimate(RaceGoldPackageLayer*) override { heard.push_back("end"); }
  void raceGoldPackageDidClickPackage(RaceGoldPackageLayer*) override { heard.push_back("tap"); }
};

class RaceGoldPackageTest : public TableWidgetTest {
 protected:
  RaceGoldPackageLayer* package(long long pool) {
    RaceGoldPackageLayer* layer = RaceGoldPackageLayer::create();
    EXPECT_NE(layer, nullptr);
    layer->setDelegate(&recorder);
    layer->setGoldCount(pool);
    scene->addChild(layer, 4);
    return layer;
  }
  // Shared by every bag a test creates. As a fixture member it is destroyed only after TearDown,
  // so it outlives the test body that hands out its address.
  PackageRecorder recorder;
};

TEST_F(RaceGoldPackageTest, AStartFliesFortyCoinsInAndRestsTheBagAfterTwoSeconds) {
  RaceGoldPackageLayer* layer = package(20000);
  EXPECT_FALSE(layer->getNode()->isVisible());
  EXPECT_EQ(layer->getGold()->getString(), "20000");
  // Taken after the bag itself was added. The coins become children of the scene, not of the bag,
  // so the difference counts coins alone.
  const std::size_t before = scene->getChildrenCount();
  layer->playStart({100, 20}, {100, 460}, true);
  EXPECT_EQ(scene->getChildrenCount(), before + 40);
  EXPECT_TRUE(layer->getNode()->isVisible());
  EXPECT_EQ(layer->getNode()->getPosition(), engine::Vec2(427, 240));
  driver->stepSeconds(1.05f);
  EXPECT_EQ(effects().size(), 1u);
  EXPECT_TRUE(recorder.heard.empty());
  // Brings the total to 2.65 s. At 1.05 s the sound had played but the delegate had heard nothing:
  // "start" is reported when the bag comes to rest, not when playStart is called.
  driver->stepSeconds(1.6f);
  EXPECT_EQ(layer->getNode()->getPosition(), layer->getRestPosition());
  EXPECT_EQ(layer->getRestPosition(), engine::Vec2(80, 480 * 0.55f));
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"start"}));
  EXPECT_EQ(scene->getChildrenCount(), before) << "every coin has landed";
  // Idle: it pulses between 0.5 and 0.55.
  driver->stepSeconds(1.0f);
  EXPECT_GT(layer->getNode()->getScale(), 0.5f);
}

TEST_F(RaceGoldPackageTest, ARestoredDuelRestsAtOnceAndATapIsReportedAnyTime) {
  RaceGoldPackageLayer* layer = package(0);
  EXPECT_EQ(layer->getGold()->getString(), "0");
  layer->playStart({100, 20}, {100, 460}, false);
  // With the last argument false there is no flight: place, scale and the "start" call are all
  // checked without a single driver step.
  EXPECT_EQ(layer->getNode()->getPosition(), layer->getRestPosition());
  EXPECT_FLOAT_EQ(layer->getNode()->getScale(), 0.5f);
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"start"}));
  layer->btnOnClick(nullptr, engine::ControlEvent::kTouchUpInside);
  EXPECT_EQ(recorder.heard.back(), "tap");
  // A pool of 0 never drains.
  layer->playEnd(true);
  driver->stepSeconds(4.0f);
  EXPECT_EQ(layer->getRemainingGold(), 0);
  // The label still reads "0" here, whereas a pool that really drained ends as a single space.
  EXPECT_EQ(layer->getGold()->getString(), "0");
  EXPECT_EQ(recorder.heard.back(), "end");
}

TEST_F(RaceGoldPackageTest, AWonPoolBurstsAndDrainsWhileALostOneFliesToTheOpponentSilently) {
  RaceGoldPackageLayer* won = package(30000);
  won->playStart({100, 20}, {100, 460}, false);
  const std::size_t before = scene->getChildrenCount();
  won->playEnd(true);
  driver->stepSeconds(1.55f);
  EXPECT_EQ(scene->getChildrenCount(), before + 400);
  EXPECT_EQ(won->getNode()->getPosition(), engine::Vec2(100, 240));
  driver->stepSeconds(1.6f);
  // 3.15 s after playEnd the pool is used up, but "end" is still to come. The counter is checked
  // as at most 0, so a last drain step may carry it below zero.
  EXPECT_EQ(won->getGold()->getString(), " ");
  EXPECT_LE(won->getRemainingGold(), 0);
  EXPECT_EQ(recorder.heard.back(), "start");
  driver->stepSeconds(0.7f);  // 2.3 s after the burst
  EXPECT_EQ(recorder.heard.back(), "end");
  EXPECT_EQ(scene->getChildrenCount(), before);
  // One sound for the whole won round. The lost round below uses the same unanimated start and
  // stays silent, so this sound belongs to the winning end.
  EXPECT_EQ(effects().size(), 1u);

  recorder.heard.clear();
  // effects() counts from the start of the test, so without this the winning sound would break the
  // silence check below.
  audio->clearCalls();
  RaceGoldPackageLayer* lost = package(30000);
  lost->playStart({100, 20}, {100, 460}, false);
  // The baseline is taken again because the first bag is still in the scene next to the new one.
  const std::size_t beforeLoss = scene->getChildrenCount();
  lost->playEnd(false);
  driver->stepSeconds(2.05f);
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"start", "end"}));
  // This is the second point given to playStart, so the bag keeps its end points from the start
  // until playEnd needs them.
  EXPECT_EQ(lost->getNode()->getPosition(), engine::Vec2(100, 460));
  EXPECT_FLOAT_EQ(lost->getNode()->getScale(), 0);
  EXPECT_EQ(scene->getChildrenCount(), beforeLoss);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(lost->getRemainingGold(), 30000);
}

}  // namespace
