// The activities screen headless against the real activity manager, the
// fake web API (tests/peers/fake_web_api.py) and, for the login, the fake
// game server: entering while logged in clears the unread count and asks
// for the list, and a login while the screen is shown asks for it again.
#include "app/DeploymentSettings.h"
#include "features/ActivityScene.h"
#include "features/ActivityTableView.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "tests/support/FakeWebApi.h"

namespace {

constexpr const char* kActivities = R"({"activities": [
  {"id": "5", "title": "新春活动", "desc": "对局送金币。", "actionType": "12"},
  {"id": "6", "title": "连胜有礼", "desc": "连胜三局。", "actionType": "12"}]})";

class ActivitySceneServerTest : public FeatureSceneTest {
 protected:
  void SetUp() override {
    FeatureSceneTest::SetUp();
    ASSERT_TRUE(FakeWebApi::start(webApi, kActivities));
    recorder->observe({ActivityDataManager::kDidGetActivityList});
    // Made at launch: the lobby's badge counts three unseen activities.
    ActivityDataManager::sharedManager()->setUnreadCount(3);
  }

  void TearDown() override {
    FeatureSceneTest::TearDown();
    DeploymentSettings::setShared(DeploymentSettings{});
  }

  // Whether the web API was asked for the list (waits up to ~1 s).
  bool listAsked() {
    return MainThreadPump::stepUntil(
        [&] {
          return webApi.waitFor("get_activity_list", std::chrono::milliseconds(5)).has_value();
        },
        std::chrono::seconds(1));
  }

  static int unread() { return ActivityDataManager::sharedManager()->getUnreadCount(); }

  static unsigned rowsOf(ActivityScene* scene) {
    return scene->getTableView()->getTable()->getNumberOfCells();
  }

  PeerProcess webApi;
};

TEST_F(ActivitySceneServerTest, EnteringLoggedInClearsTheUnreadCountAndShowsTheList) {
  connect();
  // The entry's frame: no answer can have been delivered yet.
  auto* scene = ActivityScene::create();
  driver->run(scene);
  EXPECT_EQ(unread(), 0);
  EXPECT_TRUE(scene->isLoadingShown());
  EXPECT_TRUE(listAsked());
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidGetActivityList));
  driver->step();
  EXPECT_FALSE(scene->isLoadingShown());
  EXPECT_EQ(rowsOf(scene), 2u);
  EXPECT_FALSE(scene->getTipsLabel()->isVisible());
}

TEST_F(ActivitySceneServerTest, ALoginWhileShownLoadsTheList) {
  ActivityScene* scene = show(ActivityScene::create());
  EXPECT_FALSE(listAsked());
  EXPECT_EQ(unread(), 3);
  EXPECT_EQ(rowsOf(scene), 0u);

  connect();  // the server's start is the login's end
  EXPECT_TRUE(listAsked());
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidGetActivityList));
  driver->step();
  EXPECT_EQ(unread(), 0);
  EXPECT_EQ(rowsOf(scene), 2u);
  EXPECT_FALSE(scene->isLoadingShown());
}

}  // namespace
