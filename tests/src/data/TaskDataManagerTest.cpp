/*
 * Checks how tasks and daily sign-in entries are loaded from config files, ordered, rewarded and
 * announced. Most tests write the files, hand the manager a server reply with deliver() and read
 * the resulting lists, counters and system messages; the last one runs the same steps over a
 * connection to the fake server. Replies are delivered after didConnectedServer(), while plain
 * config lookups work without it. The current sign-in day is static and outlives a manager, so the
 * fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TaskDataManager.h"
#include "tests/src/data/PeripherySession.h"
#include "tests/support/NoPackagedFiles.h"

using namespace std::chrono_literals;

namespace {

// The ids 2 and 10 tell numeric order from text order, one entry has no id, and task 7 has no
// reward.
const char* const kTasks = R"([
  {"id": "2", "name": "二", "condition": "3", "reward": {"gold": "500"}},
  {"id": "10", "name": "十", "condition": "3", "reward": {"gold": "300"}},
  {"name": "no id"},
  {"id": "7", "name": "七", "condition": "4"}
])";

// Five entries are needed, because a claimed sign-in entry moves to the fifth place.
const char* const kEveryday = R"([
  {"id": "100", "name": "签到", "desc": "d"}, {"id": "101"}, {"id": "102"}, {"id": "103"},
  {"id": "104"}
])";

// The stray text must not shift the table: day 3 is still found as day 3 although it is the fourth
// element.
const char* const kDays = R"([{"days": "1", "gold": "500"}, {"days": "2", "gold": "800"},
  "skipped", {"days": "3", "gold": "1000"}])";

class TaskDataManagerTest : public PeripherySession {
 protected:
  // The base class comes first because the folder and the recorder belong to it. The files are
  // written before the manager is fetched, so its first load finds them.
  void SetUp() override {
    PeripherySession::SetUp();
    writeConfig("task_config.json", kTasks);
    writeConfig("attendance_config.json", kEveryday);
    writeConfig("daily_attendance_config.json", kDays);
    recorder->observe({TaskDataManager::kDidGetTaskList, TaskDataManager::kDidReceiveTask,
                       TaskDataManager::kDidDailyAttendanceInfo,
                       TaskDataManager::kDidGetDailyAttendanceReward});
    TaskDataManager::DailyAttendanceDay = 0;
    manager = TaskDataManager::sharedManager();
  }

  // Turns a list into its ids in order, so one comparison checks both content and placement. Each
  // entry must have an id.
  std::vector<std::string> ids(engine::Array* list) {
    std::vector<std::string> found;
    for (engine::Ref* task : *list) {
      found.push_back(engine::as<TaskData>(task)->getID()->getString());
    }
    return found;
  }

  void ownPlayerWithVip(int level) {
    PlayerData* player = PlayerData::create();
    player->setVipLevel(level);
    UserDataManager::sharedManager()->setData(player);
  }

  TaskDataManager* manager = nullptr;
};

TEST_F(TaskDataManagerTest, ClaimableWhenTheProgressReachesTheCondition) {
  // Progress 3 against condition 3 is enough. The same task, given task 7's config, needs 4 and is
  // not claimable.
  TaskData* task = TaskData::create(dictionaryOf(R"({"id": "2", "finish": "3"})"));
  task->initWithConfig(manager->taskDataWithID("2"));
  EXPECT_TRUE(task->enableGetAward());
  task->initWithConfig(manager->taskDataWithID("7"));
  EXPECT_FALSE(task->enableGetAward()) << "condition 4";
  EXPECT_EQ(task->getID()->getString(), "2") << "the id stays the server's";
  EXPECT_EQ(task->getName()->getString(), "七");
}

// Claimable tasks come first, by id as a number: 2, 10, then the unfinished 7. Sorted as text, 10
// would stand before 2. The entry without an id is dropped, and the unread count is the two
// claimable ones.
TEST_F(TaskDataManagerTest, ListReplyOrdersClaimableTasksByNumericID) {
  manager->didConnectedServer();
  deliver("game.taskHandler.get_task_list_simple", R"({"tasks": [
      {"id": "7", "finish": "0"}, {"id": "10", "finish": "3"}, {"finish": "3"},
      {"id": "2", "finish": "5"}]})");
  ASSERT_EQ(recorder->count(TaskDataManager::kDidGetTaskList), 1);
  EXPECT_EQ(ids(manager->getTasks()), (std::vector<std::string>{"2", "10", "7"}));
  EXPECT_EQ(manager->getUnreadCount(), 2);
  // A reply without a task list is not announced, so the count stays at 1.
  deliver("game.taskHandler.get_task_list_simple", R"({"code": "200"})");
  EXPECT_EQ(recorder->count(TaskDataManager::kDidGetTaskList), 1);
  deliver("game.taskHandler.get_task_list_simple", R"({"tasks": []})");
  ASSERT_NE(manager->getTasks(), nullptr) << "an empty list, never none, once answered";
  EXPECT_EQ(manager->getTasks()->count(), 0u);
}

TEST_F(TaskDataManagerTest, ConfiguredGoldIsDoubledAboveVipLevelOne) {
  manager->didConnectedServer();
  struct Case {
    int vip;
    const char* reply;
    const char* announced;
  };
  // The server's gold wins when it is above zero and is shown as it is. Otherwise the configured
  // 500 is used, doubled to 1000 at level 2 but not at level 1.
  const Case cases[] = {
      {2, R"({"taskId": "2", "gold": "0"})", "1000"},
      {1, R"({"taskId": "2", "gold": "0"})", "500"},
      {2, R"({"taskId": "2", "gold": "70"})", "70"},
  };
  for (const Case& c : cases) {
    ownPlayerWithVip(c.vip);
    deliver("game.taskHandler.get_task_reward", c.reply);
    EXPECT_EQ(newestSystemMessage(), std::string("恭喜！您领取任务奖励成功！获得[color=ffff6600]") +
                                         c.announced + "金币[/color]！")
        << c.vip << " " << c.reply;
  }
  // Without a profile the level is unknown, so the message leaves out the gold instead of
  // guessing.
  UserDataManager::sharedManager()->setData(nullptr);
  deliver("game.taskHandler.get_task_reward", R"({"taskId": "2"})");
  EXPECT_EQ(newestSystemMessage(), "恭喜！您领取任务奖励成功！") << "no profile, no gold";
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "task_gettask");
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "二");
}

// The message names the task and its configured gold for id 10. An unconfigured id falls back to a
// general text with the push's own gold, and task 7, which has no reward, gets the general text
// without gold.
TEST_F(TaskDataManagerTest, FinishPushNamesTheConfiguredTask) {
  manager->didConnectedServer();
  manager->setUnreadCount(0);
  deliver("onFinishTask", R"({"id": "10"})");
  EXPECT_EQ(
      newestSystemMessage(),
      "恭喜！您达成任务：[color=ffff6600]十[/color]！可领取[color=ffff6600]300金币[/color]！");
  deliver("onFinishTask", R"({"id": "99", "gold": "40"})");
  EXPECT_EQ(newestSystemMessage(), "恭喜！您达成1个任务！可领取[color=ffff6600]40金币[/color]！");
  deliver("onFinishTask", R"({"id": "7"})");
  EXPECT_EQ(newestSystemMessage(), "恭喜！您达成1个任务！");
  // Each push adds one, whether or not its task is configured.
  EXPECT_EQ(manager->getUnreadCount(), 3);
}

// Days count from 1, so 0 and 4 lie just outside the three-day table and return null.
TEST_F(TaskDataManagerTest, DayTableLookups) {
  EXPECT_EQ(manager->dailyAttendanceDataWithDay(0), nullptr);
  EXPECT_EQ(manager->dailyAttendanceDataWithDay(4), nullptr);
  ASSERT_NE(manager->dailyAttendanceDataWithDay(1), nullptr);
  EXPECT_EQ(manager->dailyAttendanceDataWithDay(1)->getGold(), 500);
  EXPECT_EQ(manager->dailyAttendanceDataWithDay(3)->getDay(), 3);
  EXPECT_EQ(manager->nextDailyAttendanceData(), nullptr) << "day 0";
}

TEST_F(TaskDataManagerTest, SignInEntryStandsFirstUntilClaimedThenFifth) {
  manager->didConnectedServer();
  engine::Array* everyday = manager->allAttendanceData();
  ASSERT_EQ(everyday->count(), 5u);
  auto order = [&] { return ids(everyday); };
  const std::vector<std::string> unclaimed = {"100", "101", "102", "103", "104"};
  // The first and fifth entries change places; the three between them do not move.
  const std::vector<std::string> claimed = {"104", "101", "102", "103", "100"};

  // An unclaimed third day sets the current day to 4, for which the table has no entry. Once
  // claimed, the day reads 3.
  deliver("game.taskHandler.daily_attendance_info",
          R"({"status": "0", "attendance": {"days": "3", "gold": "1000"}})");
  EXPECT_EQ(TaskDataManager::DailyAttendanceDay, 4);
  EXPECT_EQ(manager->nextDailyAttendanceData(), nullptr) << "the table has three days";
  EXPECT_EQ(order(), unclaimed);
  auto* signIn = engine::as<TaskData>(everyday->objectAtIndex(0));
  EXPECT_EQ(signIn->getDescribe()->getString(), "连续登录3天\n奖励1000金币");
  EXPECT_TRUE(manager->getDidGetDailyAttendanceInfo());

  // The state and the claim may both report "claimed", as often as they
  // come: the entry stays fifth.
  deliver("game.taskHandler.get_daily_attendance_reward", "{}");
  EXPECT_EQ(order(), claimed);
  // Swapping the two entries on every such reply would put the sign-in back in front here. The
  // placement has to follow the state, not the number of replies.
  deliver("game.taskHandler.daily_attendance_info", R"({"status": "1"})");
  EXPECT_EQ(order(), claimed);
  deliver("game.taskHandler.daily_attendance_info", R"({"status": "1"})");
  EXPECT_EQ(order(), claimed);
  EXPECT_EQ(TaskDataManager::DailyAttendanceDay, 3);
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "连续签到3天_领取1000金币");

  // A later state of an unclaimed day brings it back first.
  deliver("game.taskHandler.daily_attendance_info", R"({"status": "0"})");
  // The reply has no attendance part, so the entry keeps the description from the earlier one.
  EXPECT_EQ(order(), unclaimed);
  EXPECT_EQ(signIn->getDescribe()->getString(), "连续登录3天\n奖励1000金币");
}

TEST_F(TaskDataManagerTest, LookupsLoadOnlyTheMissingHolder) {
  NoPackagedFiles packaged;  // the reader's own handling of an unreadable file
  manager->didConnectedServer();
  deliver("game.taskHandler.daily_attendance_info",
          R"({"status": "1", "attendance": {"days": "2", "gold": "800"}})");
  engine::Array* everyday = manager->allAttendanceData();
  ASSERT_EQ(ids(everyday).back(), "100");

  // The task and day files are removed and reloaded by their own lookups:
  // the everyday list keeps its placement.
  folder.write("config_normal/task_config.json", "not json");
  manager->reloadAllTask();
  EXPECT_EQ(manager->taskDataWithID("2"), nullptr);
  manager->reloadDailyAttendanceConfig();
  // The lookup after this finds its holder missing and loads the file again by itself, without a
  // reload call.
  folder.write("config_normal/task_config.json", kTasks);
  EXPECT_NE(manager->taskDataWithID("2"), nullptr);
  EXPECT_NE(manager->dailyAttendanceDataWithDay(1), nullptr);
  // Comparing the pointers shows that the everyday list was not rebuilt; a rebuilt one would have
  // lost the claimed placement.
  EXPECT_EQ(manager->allAttendanceData(), everyday);
  EXPECT_EQ(ids(everyday).back(), "100");
}

TEST_F(TaskDataManagerTest, MissingFilesLeaveTheHoldersAbsent) {
  NoPackagedFiles packaged;  // the reader's own handling of an unreadable file
  // Text that does not parse leaves no table at all, while valid JSON of the wrong kind below
  // gives an empty one. The second lookup reads the file again because the holder was still
  // missing.
  folder.write("config_normal/daily_attendance_config.json", "{");
  manager->reloadConfig();
  EXPECT_EQ(manager->allDailyAttendanceData(), nullptr);
  folder.write("config_normal/daily_attendance_config.json", R"({"days": "1"})");
  ASSERT_NE(manager->allDailyAttendanceData(), nullptr) << "not an array: an empty table";
  EXPECT_EQ(manager->allDailyAttendanceData()->count(), 0u);
}

TEST_F(TaskDataManagerTest, SignInStateIsFetchedOncePerConnectionFromTheFakeServer) {
  // The fake server starts with an unclaimed third day, one finished task and one unfinished task.
  connect(R"({"progress": {"attendance": {"status": "0", "days": "3", "gold": "1000"},
      "tasks": [{"id": "2", "finish": "3"}, {"id": "7", "finish": "1"}],
      "task_gold": {"2": "500"}}})");
  ASSERT_TRUE(manager->requestDailyAttendanceInfo());
  ASSERT_TRUE(waitFor(TaskDataManager::kDidDailyAttendanceInfo));
  EXPECT_FALSE(manager->requestDailyAttendanceInfo()) << "asked once a connection";
  EXPECT_EQ(manager->getGold(), 1000);
  EXPECT_EQ(TaskDataManager::DailyAttendanceDay, 4);

  ASSERT_TRUE(manager->requestGetDailyAttendanceReward());
  ASSERT_TRUE(waitFor(TaskDataManager::kDidGetDailyAttendanceReward));
  EXPECT_EQ(manager->getStatus(), 1);
  EXPECT_EQ(ids(manager->allAttendanceData()).back(), "100");

  manager->requestTaskList();
  ASSERT_TRUE(waitFor(TaskDataManager::kDidGetTaskList));
  EXPECT_EQ(ids(manager->getTasks()), (std::vector<std::string>{"2", "7"}));
  // An empty id is turned down before anything is sent.
  EXPECT_FALSE(manager->requestReceiveTask(""));
  ASSERT_TRUE(manager->requestReceiveTask("2"));
  ASSERT_TRUE(waitFor(TaskDataManager::kDidReceiveTask));
  // A claimed task leaves the list and lowers the unread count from 1 to 0, as task 7 is not
  // finished.
  EXPECT_EQ(ids(manager->getTasks()), (std::vector<std::string>{"7"}));
  EXPECT_EQ(newestSystemMessage(),
            "恭喜！您领取任务奖励成功！获得[color=ffff6600]500金币[/color]！");
  EXPECT_EQ(manager->getUnreadCount(), 0);

  // A new connection asks again.
  ASSERT_TRUE(gameServer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(waitFor("kDidDisconnectServer"));
  // Losing the connection clears the fetched mark and the task list, which is what allows the
  // request after reconnecting.
  EXPECT_FALSE(manager->getDidGetDailyAttendanceInfo());
  EXPECT_EQ(manager->getTasks(), nullptr);
  reconnect();
  ASSERT_TRUE(manager->requestDailyAttendanceInfo());
  // The recorder still holds the post from the first connection, so the wait is for the second.
  ASSERT_TRUE(waitFor(TaskDataManager::kDidDailyAttendanceInfo, 2));
  EXPECT_EQ(manager->getStatus(), 1) << "the server remembers the claim";
}

}  // namespace
