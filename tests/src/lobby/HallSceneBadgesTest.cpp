// The lobby's badges: the counts the managers know at entry, the message
// list asked of the web API, and the lists and updates that arrive while the
// lobby is up, against the fake game server and the fake web API.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/DeploymentSettings.h"
#include "lobby/HallMenuLayer.h"
#include "tests/src/lobby/LobbyTestSupport.h"
#include "tests/support/FakeWebApi.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"

namespace {

class HallSceneBadgesTest : public LobbyTest {
 protected:
  void TearDown() override {
    DeploymentSettings::setShared(DeploymentSettings{});
    LobbyTest::TearDown();
  }

  void startWebApi(const std::string& config) { ASSERT_TRUE(FakeWebApi::start(webApi, config)); }

  // Steps the lobby with a little real time until `done` (at most 10 s).
  bool stepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      driver->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }

  // The badge's text while it shows, "" when hidden.
  static std::string badge(engine::Label* label) {
    return label && label->isVisible() ? label->getString() : "";
  }

  PeerProcess webApi;
};

TEST_F(HallSceneBadgesTest, TheEntryShowsTheKnownCountsAndAsksForTheMessages) {
  startWebApi(R"({"messages": [{"id": "3", "message": "奖励到账", "actionType": "20",
                                 "btnName": "领取"}, {"id": "5", "message": "公告五"}]})");
  signIn();
  attendanceKnown(1, true);
  TaskDataManager::sharedManager()->setUnreadCount(3);
  AchievementDataManager::sharedManager()->setUnreadCount(2);
  RecordingHall* hall = openLobby();
  HallMenuLayer* menu = hall->getBTNMenu();
  EXPECT_EQ(badge(menu->getUnreadTask()), "3");
  EXPECT_EQ(badge(menu->getUnreadAchievement()), "2");
  EXPECT_EQ(badge(menu->getUnreadMessage()), "");
  // The list of two new messages arrives and the badge follows its count.
  ASSERT_TRUE(stepUntil([&] { return badge(menu->getUnreadMessage()) == "2"; }))
      << "message badge: " << badge(menu->getUnreadMessage());
  EXPECT_TRUE(webApi.waitFor("get_message_list", std::chrono::seconds(1)));
}

TEST_F(HallSceneBadgesTest, TheListsThatArriveSetTheirBadges) {
  AchievementDataManager::sharedManager();  // listening from the connection on
  connect(R"({"progress": {
      "achievements": [{"id": "1", "status": "2", "finish": "0"}],
      "tasks": [{"id": "2", "finish": "5"}, {"id": "7", "finish": "0"}]}})");
  signIn();
  attendanceKnown(1, true);
  // Counts left from before: the lists replace them.
  AchievementDataManager* achievements = AchievementDataManager::sharedManager();
  TaskDataManager* tasks = TaskDataManager::sharedManager();
  achievements->setUnreadCount(5);
  tasks->setUnreadCount(5);
  RecordingHall* hall = openLobby();
  HallMenuLayer* menu = hall->getBTNMenu();
  ASSERT_EQ(badge(menu->getUnreadAchievement()), "5");
  ASSERT_EQ(badge(menu->getUnreadTask()), "5");
  engine::RefPtr<NotificationRecorder> lists(NotificationRecorder::create());
  lists->observe(
      {AchievementDataManager::kDidGetAchievementList, TaskDataManager::kDidGetTaskList});
  ASSERT_TRUE(achievements->requestAchievementList());
  ASSERT_TRUE(tasks->requestTaskList());
  ASSERT_TRUE(stepUntil([&] {
    return lists->count(AchievementDataManager::kDidGetAchievementList) &&
           lists->count(TaskDataManager::kDidGetTaskList);
  }));
  driver->step();
  ASSERT_NE(tasks->getUnreadCount(), 5);
  EXPECT_EQ(badge(menu->getUnreadAchievement()), "");
  EXPECT_EQ(badge(menu->getUnreadTask()), std::to_string(tasks->getUnreadCount()));

  // Every message read: the message manager's update clears the badge.
  MessageDataManager* messages = MessageDataManager::sharedManager();
  messages->setUnreadCount(4);
  post(MessageDataManager::kDidMessageUpdateUnread);
  EXPECT_EQ(badge(menu->getUnreadMessage()), "4");
  messages->didReadAllMessage();
  EXPECT_EQ(badge(menu->getUnreadMessage()), "");
}

}  // namespace
