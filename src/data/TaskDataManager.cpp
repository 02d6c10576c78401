/*
 * Keeps the task list and the sign-in calendar in step with the game server. Connecting registers
 * the handlers; requests then go out with the player's uid, and each reply is merged with entries
 * loaded from the configuration files before a notification tells the screens. The task handlers
 * also keep a stored unread count of claimable tasks, while the attendance handlers share the day,
 * the gold and the sign-in entry's place in the everyday list. Disconnecting drops the session's
 * data but keeps the configuration.
 */
#include "data/TaskDataManager.h"

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/BadgeList.h"
#include "data/ConfigDocument.h"
#include "data/UserDataManager.h"
#include "engine/core/NotificationCenter.h"
#include "net/PomeloManager.h"

// Counted from 1, the calendar day of the current sign-in; 0 until the first attendance reply,
// which matches no day.
int TaskDataManager::DailyAttendanceDay = 0;

namespace {

TaskDataManager* instance = nullptr;

constexpr const char* kUnreadKey = "kTaskUnreadCount";
constexpr const char* kListRoute = "game.taskHandler.get_task_list_simple";
constexpr const char* kRewardRoute = "game.taskHandler.get_task_reward";
constexpr const char* kAttendanceInfoRoute = "game.taskHandler.daily_attendance_info";
constexpr const char* kAttendanceRewardRoute = "game.taskHandler.get_daily_attendance_reward";
constexpr const char* kFinishPush = "onFinishTask";
// The everyday list whose sign-in entry moves between first and fifth.
constexpr std::size_t kEverydayCount = 5;

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

engine::Dictionary* playerBody() {
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(engine::String::create(UserDataManager::sharedManager()->getUid()), "player");
  return body;
}

// A disconnect also arrives while the server client is being released; it
// is never made again for that.
void switchPush(bool on) {
  if (!PomeloManager::hasInstance()) return;
  if (on) {
    PomeloManager::sharedManger()->onRoute(kFinishPush);
  } else {
    PomeloManager::sharedManger()->offRoute(kFinishPush);
  }
}

// The array of a configuration file, or null after its warning line; a
// document that is not an array gives an empty one.
engine::Array* configEntries(const char* file, const char* reader) {
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read(file, reader, document)) return nullptr;
  auto* entries = engine::as<engine::Array>(document);
  return entries ? entries : engine::Array::create();
}

engine::String* nameOf(const TaskData* task) {
  return task ? task->getName() : nullptr;
}

}  // namespace

TaskDataManager* TaskDataManager::sharedManager() {
  return sharedInstance(instance);
}

void TaskDataManager::ExitManager() {
  exitInstance(instance);
}

TaskDataManager::~TaskDataManager() {
  setTasks(nullptr);
  engine::assignRetained<engine::Dictionary>(taskConfig_, nullptr);
  engine::assignRetained<engine::Array>(dailyAttendance_, nullptr);
  engine::assignRetained<engine::Array>(attendance_, nullptr);
  engine::assignRetained<TaskData>(signInEntry_, nullptr);
}

bool TaskDataManager::init() {
  return DataManager::init();
}

void TaskDataManager::reloadConfig() {
  reloadAllTask();
  reloadDailyAttendanceConfig();
  reloadAttendanceConfig();
}

void TaskDataManager::reloadAllTask() {
  // The old table goes first, so after a failed read it stays null and the next lookup tries the
  // file again.
  engine::assignRetained<engine::Dictionary>(taskConfig_, nullptr);
  engine::Array* entries = configEntries("task_config.json", "TaskDataManager::reloadAllTask");
  if (!entries) return;
  engine::assignRetained(taskConfig_, engine::Dictionary::create());
  for (engine::Ref* entry : *entries) {
    TaskData* task = TaskData::create(engine::as<engine::Dictionary>(entry));
    // Entries without an id are skipped, since the id is the lookup key.
    if (task && task->getID()) taskConfig_->setObject(task, task->getID()->getString());
  }
}

void TaskDataManager::reloadDailyAttendanceConfig() {
  engine::assignRetained<engine::Array>(dailyAttendance_, nullptr);
  engine::Array* entries =
      configEntries("daily_attendance_config.json", "TaskDataManager::reloadDailyAttendanceConfig");
  if (!entries) return;
  engine::assignRetained(dailyAttendance_, engine::Array::create());
  for (engine::Ref* entry : *entries) {
    DailyAttendanceData* day = DailyAttendanceData::create(engine::as<engine::Dictionary>(entry));
    if (day) dailyAttendance_->addObject(day);
  }
}

void TaskDataManager::reloadAttendanceConfig() {
  engine::assignRetained<engine::Array>(attendance_, nullptr);
  engine::assignRetained<TaskData>(signInEntry_, nullptr);
  engine::Array* entries =
      configEntries("attendance_config.json", "TaskDataManager::reloadAttendanceConfig");
  if (!entries) return;
  engine::assignRetained(attendance_, engine::Array::create());
  for (engine::Ref* entry : *entries) {
    TaskData* task = TaskData::create(engine::as<engine::Dictionary>(entry));
    if (task) attendance_->addObject(task);
  }
  // The sign-in entry is the first one in the file. It is remembered by pointer because its
  // position in the list changes later.
  engine::assignRetained(signInEntry_, engine::as<TaskData>(attendance_->firstObject()));
}

TaskData* TaskDataManager::taskDataWithID(const char* id) {
  if (!id || !*id) return nullptr;
  if (!taskConfig_) reloadAllTask();
  auto* task = taskConfig_ ? engine::as<TaskData>(taskConfig_->objectForKey(id)) : nullptr;
  if (!task) return nullptr;
  // The extra retain with autorelease keeps the entry alive for the caller even if a reload
  // releases the table meanwhile. It is still the table's own object, so changing it changes the
  // configuration.
  task->retain();
  task->autorelease();
  return task;
}

DailyAttendanceData* TaskDataManager::dailyAttendanceDataWithDay(int day) {
  engine::Array* days = allDailyAttendanceData();
  // Days start at 1 and indexes at 0: with seven entries, day 1 reads index 0, and days 0 and 8
  // give null. Testing for day < 1 first keeps a negative day from turning into a huge unsigned
  // number.
  if (!days || day < 1 || static_cast<std::size_t>(day) > days->count()) return nullptr;
  return engine::as<DailyAttendanceData>(days->objectAtIndex(static_cast<std::size_t>(day - 1)));
}

DailyAttendanceData* TaskDataManager::nextDailyAttendanceData() {
  return dailyAttendanceDataWithDay(DailyAttendanceDay);
}

engine::Array* TaskDataManager::allDailyAttendanceData() {
  if (!dailyAttendance_) reloadDailyAttendanceConfig();
  return dailyAttendance_;
}

engine::Array* TaskDataManager::allAttendanceData() {
  if (!attendance_) reloadAttendanceConfig();
  return attendance_;
}

int TaskDataManager::getUnreadCount() const {
  return BadgeList::unreadCount(kUnreadKey);
}

void TaskDataManager::setUnreadCount(int count) {
  BadgeList::setUnreadCount(kUnreadKey, count);
}

bool TaskDataManager::requestTaskList() {
  // Only a missing list is created here; an existing one stays on show until the reply replaces
  // it.
  if (!tasks_) setTasks(engine::Array::create());
  return PomeloManager::sharedManger()->addRequest(kListRoute, playerBody());
}

bool TaskDataManager::requestReceiveTask(const char* id) {
  if (!id || !*id) return false;
  engine::Dictionary* body = playerBody();
  body->setObject(engine::String::create(id), "task_id");
  return PomeloManager::sharedManger()->addRequest(kRewardRoute, body);
}

bool TaskDataManager::requestDailyAttendanceInfo() {
  // The flag is set by the reply, not by the request, so a call made before the answer arrives
  // still sends another request. Disconnecting clears it.
  if (didGetDailyAttendanceInfo_) return false;
  return PomeloManager::sharedManger()->addRequest(kAttendanceInfoRoute, playerBody());
}

bool TaskDataManager::requestGetDailyAttendanceReward() {
  return PomeloManager::sharedManger()->addRequest(kAttendanceRewardRoute, playerBody());
}

void TaskDataManager::addTask(TaskData* task) {
  if (!task) return;
  if (!tasks_) setTasks(engine::Array::create());
  BadgeList::insertRanked(tasks_, task);
  // Each claimable task raises the unread count, so whoever refills the whole list must set the
  // count to 0 first.
  if (task->enableGetAward()) BadgeList::addUnread(kUnreadKey, 1);
}

void TaskDataManager::removeTaskWithID(const char* id) {
  if (!id || !tasks_) return;
  std::size_t index = BadgeList::indexWithID<TaskData>(tasks_, id);
  if (index != engine::Array::npos) tasks_->removeObjectAtIndex(index);
}

void TaskDataManager::handleTaskList(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  engine::Array* entries = reply ? reply->arrayForKey("tasks") : nullptr;
  if (!entries) return;
  // An empty list, not none: the screens asked and got an answer.
  setTasks(engine::Array::create());
  // addTask counts again from here: five entries of which two are claimable leave the count at 2.
  setUnreadCount(0);
  for (engine::Ref* entry : *entries) {
    TaskData* task = TaskData::create(engine::as<engine::Dictionary>(entry));
    if (!task || !task->getID()) continue;
    // The merge must come before addTask, which needs the configured condition to rank the task
    // and to see whether it is claimable. An id without configuration keeps just what the server
    // sent; with no condition there either, it is 0 and a progress of 0 already counts as
    // claimable.
    task->initWithConfig(taskDataWithID(task->getID()->getCString()));
    addTask(task);
  }
  post(kDidGetTaskList);
}

void TaskDataManager::handleOnFinishTask(engine::Ref* object) {
  auto* body = engine::as<engine::Dictionary>(object);
  if (!body) return;
  std::string id = body->stringForKey("id");
  // The push raises only the count; the task list itself is not touched here.
  BadgeList::addUnread(kUnreadKey, 1);
  // The push body doubles as the reward record, so its gold is read from the body itself.
  RewardData* reward = RewardData::create(body);
  TaskData* config = taskDataWithID(id.c_str());
  long long gold = reward->getGold();
  // Without gold in the push, the configured reward supplies the amount. A push without gold for a
  // task configured with 500 announces 500; for an unknown task the amount is 0 and the message
  // names neither task nor gold.
  if (gold <= 0) gold = config && config->getReward() ? config->getReward()->getGold() : 0;
  engine::String* name = nameOf(config);
  engine::String* text = nullptr;
  if (gold > 0 && config) {
    text = engine::String::createWithFormat(
        "恭喜！您达成任务：[color=ffff6600]%s[/color]！可领取[color=ffff6600]%lld金币[/color]！",
        name ? name->getCString() : "", gold);
  } else if (gold > 0) {
    text = engine::String::createWithFormat(
        "恭喜！您达成1个任务！可领取[color=ffff6600]%lld金币[/color]！", gold);
  } else {
    text = engine::String::create("恭喜！您达成1个任务！");
  }
  PomeloManager::postSystemMessage(text->getString());
}

// The reply's gold when above 0; else the configured reward's, doubled for
// a player above VIP level 1; 0 without a configured reward or a profile.
long long TaskDataManager::claimedGold(const RewardData* reward, const TaskData* config) const {
  if (reward && reward->getGold() > 0) return reward->getGold();
  PlayerData* player = UserDataManager::sharedManager()->getData();
  if (!config || !config->getReward() || !player) return 0;
  long long gold = config->getReward()->getGold();
  // A configured 500 becomes 1000 at VIP level 2 and stays 500 at level 1. Gold from the reply is
  // returned above without doubling.
  return player->getVipLevel() > 1 ? gold * 2 : gold;
}

void TaskDataManager::handleReceiveTask(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  std::string id = reply->stringForKey("taskId");
  // Takes back the one that the claimed task added to the count.
  BadgeList::addUnread(kUnreadKey, -1);
  TaskData* config = taskDataWithID(id.c_str());
  long long gold = claimedGold(RewardData::create(reply), config);
  if (gold > 0) {
    PomeloManager::postSystemMessage(
        engine::String::createWithFormat(
            "恭喜！您领取任务奖励成功！获得[color=ffff6600]%lld金币[/color]！", gold)
            ->getString());
  } else {
    PomeloManager::postSystemMessage("恭喜！您领取任务奖励成功！");
  }
  // The player's gold is not changed here; the profile is asked for again instead.
  UserDataManager::sharedManager()->requestProfile();
  // The claimed task leaves the list before the reply's tasks join it, so an entry with the same
  // id is not removed by mistake. With a count of 3, claiming one task and receiving one new
  // claimable task ends at 3 again.
  removeTaskWithID(id.c_str());
  if (engine::Array* entries = reply->arrayForKey("tasks")) {
    for (engine::Ref* entry : *entries) {
      TaskData* task = TaskData::create(engine::as<engine::Dictionary>(entry));
      if (!task || !task->getID()) continue;
      task->initWithConfig(taskDataWithID(task->getID()->getCString()));
      addTask(task);
    }
  }
  post(kDidReceiveTask, engine::String::create(id));

  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Only the reporting below needs the bridge, so list, messages and notification are already done
  // when there is none.
  if (!bridge) return;
  if (engine::String* name = nameOf(config)) bridge->onEvent("task_gettask", name->getCString());
  if (gold > 0) bridge->bonus(static_cast<double>(gold), 2);
}

void TaskDataManager::placeSignInEntry(bool claimed) {
  // This call must precede the test of signInEntry_, because loading the list is what sets that
  // entry.
  engine::Array* everyday = allAttendanceData();
  if (!everyday || !signInEntry_ || everyday->count() != kEverydayCount) return;
  std::size_t at = everyday->indexOfObject(signInEntry_);
  std::size_t wanted = claimed ? kEverydayCount - 1 : 0;
  if (at == engine::Array::npos || at == wanted) return;
  // This swaps two entries and shifts none: A B C D E becomes E B C D A once claimed, and the swap
  // back restores the file's order. When the entry is already in place nothing moves, so repeated
  // calls are harmless.
  everyday->exchangeObjectAtIndex(at, wanted);
}

void TaskDataManager::handleDailyAttendanceInfo(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  // Keys that are absent leave the values of the previous reply standing.
  if (reply->hasKey("status")) status_ = reply->intForKey("status");
  if (engine::Dictionary* attendance = reply->dictionaryForKey("attendance")) {
    if (attendance->hasKey("days")) days_ = attendance->intForKey("days");
    if (attendance->hasKey("gold")) gold_ = attendance->int64ForKey("gold");
  }
  // Status 1 means today is claimed, so the day count already includes today. With days at 3, a
  // claimed day gives calendar day 3 and an unclaimed one gives day 4.
  if (status_ == 1) {
    DailyAttendanceDay = days_;
    placeSignInEntry(true);
  } else {
    DailyAttendanceDay = days_ + 1;
    placeSignInEntry(false);
    if (signInEntry_) {
      // The text is written into the loaded configuration entry itself, so the everyday list shows
      // it until the next reply or a reload of the file.
      signInEntry_->setDescribe(engine::String::createWithFormat(
          "连续登录%d天\n奖励%lld金币", days_, static_cast<long long>(gold_)));
    }
  }
  // Further info requests are refused from now until the next disconnect.
  didGetDailyAttendanceInfo_ = true;
  didShowDailyInfo_ = false;
  post(kDidDailyAttendanceInfo);
}

void TaskDataManager::handleGetDailyAttendanceReward(engine::Ref* object) {
  // The reply only has to be a dictionary; its contents are not read. The report below uses the
  // days and gold of the last info reply.
  if (!engine::as<engine::Dictionary>(object)) return;
  // DailyAttendanceDay needs no change: for an unclaimed day it was already set one ahead, for
  // example to 4 after three days.
  status_ = 1;
  placeSignInEntry(true);
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    engine::String* text = engine::String::createWithFormat("连续签到%d天_领取%lld金币", days_,
                                                            static_cast<long long>(gold_));
    bridge->onEvent("hall_checkin", text->getCString());
  }
  post(kDidGetDailyAttendanceReward);
  UserDataManager::sharedManager()->requestProfile();
}

void TaskDataManager::didConnectedServer() {
  observeRoutes(true);
  switchPush(true);
}

void TaskDataManager::didDisconnectedServer() {
  observeRoutes(false);
  switchPush(false);
  // Null, unlike an empty list, says that nothing has been asked in this session.
  setTasks(nullptr);
  status_ = days_ = 0;
  gold_ = 0;
  didGetDailyAttendanceInfo_ = didShowDailyInfo_ = false;
}

void TaskDataManager::observeRoutes(bool observe) {
  // One table serves both registering and removing, so a route added here is also dropped on
  // disconnect. The finish push needs switchPush as well, which turns the route on and off at the
  // server client.
  switchObservers<TaskDataManager>(
      this,
      {
          {kListRoute, &TaskDataManager::handleTaskList},
          {kRewardRoute, &TaskDataManager::handleReceiveTask},
          {kAttendanceInfoRoute, &TaskDataManager::handleDailyAttendanceInfo},
          {kAttendanceRewardRoute, &TaskDataManager::handleGetDailyAttendanceReward},
          {kFinishPush, &TaskDataManager::handleOnFinishTask},
      },
      observe);
}
