#pragma once

#include <cstdint>

#include "data/DailyAttendanceData.h"
#include "data/DataManager.h"
#include "data/TaskData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

// The player's tasks and the daily sign-in. The server's task list is
// merged with "task_config.json", kept in display order, and its claimable
// tasks counted for the lobby badge ("kTaskUnreadCount"). The sign-in state
// is fetched at most once per connection; the day table comes from
// "daily_attendance_config.json" and the lobby's everyday list from
// "attendance_config.json". Main thread only.
//
// The everyday list holds the sign-in entry first as loaded. When the list
// holds exactly five entries, that entry (known by identity, not by place)
// stands first while today's reward is unclaimed and fifth once it is
// claimed: it changes places with whatever entry stands there, and placing
// it again where it already is changes nothing.
//
// Each configuration holder loads on reloadConfig() or, when missing, on
// the first lookup of that holder only.
class TaskDataManager : public DataManager {
 public:
  // After a list reply; no object.
  static constexpr const char* kDidGetTaskList = "kDidGetTaskList";
  // After a reward reply; the reply's "taskId" (String).
  static constexpr const char* kDidReceiveTask = "kDidReceiveTask";
  // After the sign-in state arrived; no object.
  static constexpr const char* kDidDailyAttendanceInfo = "kDidDailyAttendanceInfo";
  // After today's sign-in reward was claimed; no object.
  static constexpr const char* kDidGetDailyAttendanceReward = "kDidGetDailyAttendanceReward";

  // The day the sign-in state names as the next one (today's, while
  // unclaimed); 0 at start.
  static int DailyAttendanceDay;

  static TaskDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual engine::Array* getTasks() const { return tasks_; }
  virtual void setTasks(engine::Array* value) { engine::assignRetained(tasks_, value); }
  virtual int getStatus() const { return status_; }
  virtual void setStatus(int value) { status_ = value; }
  virtual int getDays() const { return days_; }
  virtual void setDays(int value) { days_ = value; }
  virtual std::int64_t getGold() const { return gold_; }
  virtual void setGold(long long value) { gold_ = value; }
  virtual bool getDidGetDailyAttendanceInfo() const { return didGetDailyAttendanceInfo_; }
  virtual void setDidGetDailyAttendanceInfo(bool value) { didGetDailyAttendanceInfo_ = value; }
  virtual bool getDidShowDailyInfo() const { return didShowDailyInfo_; }
  virtual void setDidShowDailyInfo(bool value) { didShowDailyInfo_ = value; }

  void reloadAllTask();
  void reloadDailyAttendanceConfig();
  void reloadAttendanceConfig();

  // The configuration task (retained and autoreleased), or null.
  TaskData* taskDataWithID(const char* id);
  // Day 1 is the table's first entry; null outside the table.
  DailyAttendanceData* dailyAttendanceDataWithDay(int day);
  DailyAttendanceData* nextDailyAttendanceData();
  engine::Array* allDailyAttendanceData();
  engine::Array* allAttendanceData();

  bool requestTaskList();
  bool requestReceiveTask(const char* id);
  // False, sending nothing, once the state was fetched on this connection.
  bool requestDailyAttendanceInfo();
  bool requestGetDailyAttendanceReward();

  void addTask(TaskData* task);
  void removeTaskWithID(const char* id);

  int getUnreadCount() const;
  void setUnreadCount(int count);

  ~TaskDataManager() override;

 protected:
  friend class DataManager;
  TaskDataManager() = default;

 private:
  void handleTaskList(engine::Ref* reply);
  void handleReceiveTask(engine::Ref* reply);
  void handleOnFinishTask(engine::Ref* push);
  void handleDailyAttendanceInfo(engine::Ref* reply);
  void handleGetDailyAttendanceReward(engine::Ref* reply);
  void observeRoutes(bool observe);
  void placeSignInEntry(bool claimed);
  long long claimedGold(const RewardData* reward, const TaskData* config) const;

  engine::Array* tasks_ = nullptr;
  int status_ = 0;
  int days_ = 0;
  std::int64_t gold_ = 0;
  bool didGetDailyAttendanceInfo_ = false;
  bool didShowDailyInfo_ = false;

  engine::Dictionary* taskConfig_ = nullptr;
  engine::Array* dailyAttendance_ = nullptr;
  engine::Array* attendance_ = nullptr;
  TaskData* signInEntry_ = nullptr;
};
