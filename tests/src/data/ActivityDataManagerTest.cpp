/*
 * Checks the activity list, the claiming of rewards and the download activities that follow
 * reports from the shell. Requests go over HTTP to a fake web API that can be told to stay silent
 * or answer badly, while pushes and download reports are delivered locally. Both paths meet in the
 * manager's list: a change there moves the order, the buttons and the unread count, and is
 * announced by a notification the recorder waits for. The last test covers row sizes with a fixed
 * text measure in place of real fonts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "data/ActivityDataManager.h"
#include "data/RichTextMeasure.h"
#include "engine/base/Integer.h"
#include "engine/net/HttpClient.h"
#include "tests/src/data/WebApiPeripherySession.h"

namespace {

class ActivityDataManagerTest : public WebApiPeripherySession {
 protected:
  void SetUp() override {
    WebApiPeripherySession::SetUp();
    recorder->observe(
        {ActivityDataManager::kDidGetActivityList, ActivityDataManager::kGetActivityListFailed,
         ActivityDataManager::kDidGetSeatActivityList, ActivityDataManager::kDidReceiveActivity,
         ActivityDataManager::kReceiveActivityFailed, ActivityDataManager::kDidChangeDownloadStatus,
         "kRequestFailed"});
    // Requests are refused without a player id, so it has to be set before a test sends one.
    // didConnectedServer() below turns on the listening for pushes.
    UserDataManager::sharedManager()->setUid(kUid);
    manager = ActivityDataManager::sharedManager();
    manager->didConnectedServer();
  }

  static ActivityData* activity(const std::string& json) {
    return ActivityData::create(dictionaryOf(json));
  }

  // Posts the report directly on the test's thread, so its handlers have run when this returns and
  // no frame is needed. A null package leaves the key out instead of storing an empty name.
  static void reportDownload(int status, const char* package) {
    engine::Dictionary* report = engine::Dictionary::create();
    report->setObject(engine::Integer::create(status), "status");
    if (package) report->setObject(engine::String::create(package), "pkg");
    engine::NotificationCenter::getInstance()->postNotification("download_status", report);
  }

  std::vector<std::string> listedIDs() {
    std::vector<std::string> ids;
    for (engine::Ref* object : *manager->getActivitys()) {
      ids.push_back(engine::as<ActivityData>(object)->getID()->getString());
    }
    return ids;
  }

  // Returns the list's own object, or nullptr if no entry has the id. The tests look it up again
  // after each change, because a new list brings new objects.
  ActivityData* listed(const std::string& id) {
    for (engine::Ref* object : *manager->getActivitys()) {
      auto* found = engine::as<ActivityData>(object);
      if (found->getID()->getString() == id) return found;
    }
    return nullptr;
  }

  ActivityDataManager* manager = nullptr;
};

TEST_F(ActivityDataManagerTest, ClaimableActivitiesFirstThenHigherIDs) {
  // Id 99 is the highest but has no claim action, so it goes last. Among the claimable ones 12
  // precedes 3 by number, where text order would put "3" first.
  manager->addActivity(activity(R"({"id": "99"})"));
  manager->addActivity(activity(R"({"id": "3", "actionType": "19"})"));
  manager->addActivity(activity(R"({"id": "12", "actionType": "19"})"));
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"12", "3", "99"}));
  EXPECT_EQ(manager->getUnreadCount(), 2);
}

// Statuses 0 to 4 only change caption and button type and keep action 31. Status 5 turns the
// button into a claim, action 19. The unknown values 7 and -1 leave the button as the server sent
// it.
TEST_F(ActivityDataManagerTest, DownloadStatusesChangeTheButton) {
  struct Case {
    int status;
    const char* caption;
    int btnType;
    int action;
  };
  const Case cases[] = {{0, "下载失败", 2, 31}, {1, "开始下载", 2, 31}, {2, "正在下载", 2, 31},
                        {3, "下载完成", 2, 31}, {4, "开始安装", 2, 31}, {5, "领取奖励", 0, 19},
                        {7, "下载", 1, 31},     {-1, "下载", 1, 31}};
  for (const Case& c : cases) {
    // A new record for each status, so no row depends on what an earlier one changed.
    ActivityData* download = activity(
        R"({"id": "40", "actionType": "31", "btnName": "下载", "btnType": "1",
            "btnData": {"pid": "com.example.game", "url": "http://127.0.0.1/a.apk"}})");
    download->setDownloadStatus(c.status);
    EXPECT_EQ(download->getBTNName()->getString(), c.caption) << c.status;
    EXPECT_EQ(download->getBTNType(), c.btnType) << c.status;
    EXPECT_EQ(download->getActionType(), c.action) << c.status;
    // A claim takes its id from the button data, which the server sent without one. The status
    // change has to add it.
    if (c.action == 19) {
      EXPECT_EQ(download->getBTNData()->stringForKey("id"), "40") << "the claim can be sent";
    }
  }
}

TEST_F(ActivityDataManagerTest, ShellReportsReachTheListedDownloadAndOutliveIt) {
  startWebApi(R"({"activities": [
      {"id": "40", "title": "下载游戏", "actionType": "31", "btnName": "下载",
       "btnData": {"pid": "com.example.game", "url": "http://127.0.0.1/a.apk"}},
      {"id": "41", "title": "另一款", "actionType": "31", "btnName": "下载",
       "btnData": {"pid": "com.example.other"}}]})");
  // Reported before any list exists: the status is announced and remembered by package, then
  // applied when the list arrives. Id 41 has another package and keeps its own caption.
  reportDownload(2, "com.example.game");
  EXPECT_EQ(recorder->count(ActivityDataManager::kDidChangeDownloadStatus), 1);
  ASSERT_TRUE(manager->requestActivityList());
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidGetActivityList));
  EXPECT_EQ(listed("40")->getBTNName()->getString(), "正在下载") << "the stored status";
  EXPECT_EQ(listed("41")->getBTNName()->getString(), "下载");

  reportDownload(5, "com.example.game");
  EXPECT_TRUE(listed("40")->enableGetAward());
  EXPECT_FALSE(listed("41")->enableGetAward());
  // A report that names no package changes no row but is still announced, which makes three with
  // those of status 2 and 5.
  reportDownload(4, nullptr);
  EXPECT_EQ(recorder->count(ActivityDataManager::kDidChangeDownloadStatus), 3);

  // Claiming it sends its id and announces nothing without a reward.
  ASSERT_TRUE(
      manager->requestReceiveActivity(listed("40")->getBTNData()->stringForKey("id").c_str()));
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidReceiveActivity));
  // A claimed activity leaves the list.
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"41"}));
}

TEST_F(ActivityDataManagerTest, InstalledAppIsClaimableAsSoonAsTheListArrives) {
  bridge.answers.installed = true;
  startWebApi(R"({"activities": [{"id": "40", "actionType": "31",
      "btnData": {"pid": "com.example.game"}}]})");
  // The stored status says the download failed. The installed app found by checkInstall overrides
  // it, so the reward can be claimed without another report.
  reportDownload(0, "com.example.game");
  ASSERT_TRUE(manager->requestActivityList());
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidGetActivityList));
  EXPECT_TRUE(listed("40")->enableGetAward());
  EXPECT_EQ(listed("40")->getBTNName()->getString(), "领取奖励");
  EXPECT_EQ(manager->getUnreadCount(), 1);
  ASSERT_NE(bridge.last("checkInstall"), nullptr);
  EXPECT_EQ(bridge.last("checkInstall")->arguments[0], "com.example.game");
}

TEST_F(ActivityDataManagerTest, ClaimAnnouncesVouchersGoldAndItemsAgainstTheFakeWebApi) {
  startWebApi(R"({"activities": [
      {"id": "7", "title": "首充", "actionType": "19", "btnName": "领取",
       "btnData": {"rmb": "5", "gold": "2000", "goodsList": ["8"]}},
      {"id": "8", "title": "未完成"}],
    "seat_activities": [{"id": "2"}, {"title": "no id"}, {"id": "1"}]})");
  ASSERT_TRUE(manager->requestActivityList());
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidGetActivityList));
  EXPECT_EQ(manager->getUnreadCount(), 1);
  auto request = webApi->waitFor("get_activity_list", std::chrono::seconds(5));
  ASSERT_TRUE(request);
  EXPECT_NE(request->find("\"sign_ok\": true"), std::string::npos) << *request;

  // The message lists what the button data promised: 5 as a phone voucher, 2000 gold, and goods id
  // 8 by its name, joined in that order.
  ASSERT_TRUE(manager->requestReceiveActivity("7"));
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidReceiveActivity));
  EXPECT_EQ(
      newestSystemMessage(),
      "恭喜您获得了[color=ffff6600]5元话费券[/color]、[color=ffff6600]2000金币[/color]、[color="
      "ffff6600]一袋金币[/color]！");
  EXPECT_EQ(manager->getUnreadCount(), 0);
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"8"}));

  // An id the server does not know. The refusal must not lower the unread count.
  ASSERT_TRUE(manager->requestReceiveActivity("77"));
  ASSERT_TRUE(waitFor(ActivityDataManager::kReceiveActivityFailed)) << "the server refuses it";
  EXPECT_EQ(manager->getUnreadCount(), 0);

  ASSERT_TRUE(manager->requestSeatActivityList());
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidGetSeatActivityList));
  // The entry without an id is dropped. Unlike the main list this one is not sorted by id, which
  // would give the same result here, so the objects are checked by position.
  ASSERT_EQ(manager->getSeatActivitys()->count(), 2u);
  EXPECT_EQ(
      engine::as<ActivityData>(manager->getSeatActivitys()->objectAtIndex(0))->getID()->getString(),
      "2")
      << "in reply order";

  // "done" is awaited so that the forced answer is in force before the claim goes out. A body that
  // is not JSON ends in the general kRequestFailed and not in the refusal tested above.
  ASSERT_TRUE(webApi->send(R"({"cmd": "set", "force": {"get_activity_award": "oops"}})"));
  ASSERT_TRUE(webApi->waitFor("done", std::chrono::seconds(5)));
  ASSERT_TRUE(manager->requestReceiveActivity("8"));
  ASSERT_TRUE(waitFor("kRequestFailed"));
}

TEST_F(ActivityDataManagerTest, WithoutAnOwnPlayerNothingIsSentAndTheRequestsSaySo) {
  startWebApi(R"({"activities": [{"id": "7"}]})");
  UserDataManager::sharedManager()->setUid("");
  EXPECT_FALSE(manager->requestActivityList());
  EXPECT_FALSE(manager->requestSeatActivityList());
  EXPECT_FALSE(manager->requestReceiveActivity("7"));
  // The false results alone would not show that nothing was queued; the HTTP client's count does.
  EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);

  UserDataManager::sharedManager()->setUid(kUid);
  ASSERT_TRUE(manager->requestActivityList());
  ASSERT_TRUE(waitFor(ActivityDataManager::kDidGetActivityList));
  EXPECT_EQ(listedIDs(), (std::vector<std::string>{"7"}));
}

TEST_F(ActivityDataManagerTest, AListThatCannotBeHadIsReportedAndTheOldOneKept) {
  startWebApi(R"({"silent": ["get_activity_list"], "activities": [{"id": "3"}]})");
  DeploymentSettings settings = DeploymentSettings::shared();
  settings.webApiTimeout = 1;
  DeploymentSettings::setShared(settings);
  // Only the local list has id 9, while the server offers 3. Finding 9 after each failure shows
  // that the old list was neither cleared nor replaced.
  manager->addActivity(ActivityData::create(dictionaryOf(R"({"id": "9"})")));
  // The rows build on one another, as the server keeps its settings. The first needs none, since
  // the server starts out silent. The second ends the silence, and the last clears the forced
  // answer, so that only the sign can make it fail.
  const struct {
    const char* set;
    const char* why;
  } failures[] = {
      {nullptr, "no answer in its time"},
      {R"({"cmd": "set", "silent": [], "force": {"get_activity_list": "{\"code\": 500}"}})",
       "another code"},
      {R"({"cmd": "set", "force": {"get_activity_list": "not json"}})", "an unreadable body"},
      {R"({"cmd": "set", "force": {}, "product": "otherprod"})", "a refused sign"},
  };
  int failed = 0;
  for (const auto& row : failures) {
    if (row.set) {
      ASSERT_TRUE(webApi->send(row.set));
      ASSERT_TRUE(webApi->waitFor("done", std::chrono::seconds(5)));
    }
    ASSERT_TRUE(manager->requestActivityList());
    // Waits for the running total of failures, so the notification of an earlier row cannot
    // satisfy a later one.
    ASSERT_TRUE(waitFor(ActivityDataManager::kGetActivityListFailed, ++failed)) << row.why;
    EXPECT_EQ(listedIDs(), (std::vector<std::string>{"9"})) << row.why;
  }
  EXPECT_EQ(recorder->count(ActivityDataManager::kDidGetActivityList), 0);
}

TEST_F(ActivityDataManagerTest, FinishPushPromptsAndCounts) {
  manager->setUnreadCount(0);
  // The text of the push is shown if it has one, otherwise a fixed sentence. Each push adds one to
  // the count, 0 to 2.
  deliver("onFinishActivity", R"({"msg": "活动完成"})");
  EXPECT_EQ(newestSystemMessage(), "活动完成");
  deliver("onFinishActivity", "{}");
  EXPECT_EQ(newestSystemMessage(), "达成活动，可以领奖啦！");
  EXPECT_EQ(manager->getUnreadCount(), 2);
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "action_complete");
  // Stops the listening for pushes, so the next one leaves the count at 2.
  manager->didDisconnectedServer();
  deliver("onFinishActivity", "{}");
  EXPECT_EQ(manager->getUnreadCount(), 2) << "not observed without a connection";
  reportDownload(1, "com.example.game");
  EXPECT_EQ(recorder->count(ActivityDataManager::kDidChangeDownloadStatus), 1)
      << "download reports are followed on";
}

TEST_F(ActivityDataManagerTest, RowHeightsFollowTheTextsAndTheProgressLine) {
  // Makes "long" 200 high and other texts 30, so the sums below do not depend on fonts.
  RichTextMeasure::setMeasurer([](const std::string& text, const char*, float, float) {
    return text == "long" ? 200.0f : 30.0f;
  });
  ActivityData* row = activity(R"({"id": "1", "btnName": "去看看", "detail": "long",
                                   "desc": "short", "progress": "1/3"})");
  // With a button, 600 leaves 331 for the text. The full height is 200 + 67 + 5 + 24 = 296. The
  // short text would come to at most 30 + 67 + 5 + 24 = 126, so the lower limit of 144 applies.
  EXPECT_FLOAT_EQ(row->describeWidth(600), 600 - 20 - 108 - 5 - 5 - 131);
  EXPECT_FLOAT_EQ(row->maxHeight(600), 200 + 67 + 5 + 24);
  EXPECT_FLOAT_EQ(row->minHeight(600), 144) << "at least the icon box";
  // Without a button the last 5 and the 131 are not taken off, leaving 367 of 500. Without a
  // progress line the height has no 5 + 24, and 267 is above the limit.
  ActivityData* plain = activity(R"({"id": "2", "detail": "long"})");
  EXPECT_FLOAT_EQ(plain->describeWidth(500), 500 - 20 - 108 - 5);
  EXPECT_FLOAT_EQ(plain->minHeight(500), 200 + 67) << "the detail stands in for the summary";
}

}  // namespace
