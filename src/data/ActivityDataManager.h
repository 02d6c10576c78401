#pragma once

#include "data/ActivityData.h"
#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace engine {
class HttpResponse;
}

// The activity centre: the activity list and the game table's short list
// fetched over the signed web API ("activity": "get_activity_list",
// "get_seat_activity_list", "get_activity_award"), claimable activities
// first, counted for the lobby badge ("kActivityUnreadCount"); claims with
// their reward prompt; the "onFinishActivity" push; and the download status
// of promoted apps that the shell reports as "download_status" ({"status",
// "pkg"}), remembered per package for the process so that a list fetched
// later picks it up. Main thread only.
class ActivityDataManager : public DataManager {
 public:
  // The activity list was applied; no object.
  static constexpr const char* kDidGetActivityList = "kDidGetActivityList";
  // An activity list request failed, timed out or was refused, the old
  // list kept; no object. The screen waiting on it stops waiting.
  static constexpr const char* kGetActivityListFailed = "kGetActivityListFailed";
  // The table's list was applied; no object.
  static constexpr const char* kDidGetSeatActivityList = "kDidGetSeatActivityList";
  // A claim was confirmed; the reply's id (String).
  static constexpr const char* kDidReceiveActivity = "kDidReceiveActivity";
  // A claim was answered with a code other than 200; no object.
  static constexpr const char* kReceiveActivityFailed = "kReceiveActivityFailed";
  // A download status was applied; no object.
  static constexpr const char* kDidChangeDownloadStatus = "kDidChangeDownloadStatus";

  static ActivityDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual engine::Array* getActivitys() const { return activitys_; }
  virtual void setActivitys(engine::Array* value) { engine::assignRetained(activitys_, value); }
  virtual engine::Array* getSeatActivitys() const { return seatActivitys_; }
  virtual void setSeatActivitys(engine::Array* value) {
    engine::assignRetained(seatActivitys_, value);
  }
  virtual engine::Dictionary* getStatusMap() const { return statusMap_; }
  virtual void setStatusMap(engine::Dictionary* value) {
    engine::assignRetained(statusMap_, value);
  }

  bool requestActivityList();
  bool requestSeatActivityList();
  // False for a null id.
  bool requestReceiveActivity(const char* id);
  void addActivity(ActivityData* activity);
  // The removed activity (retained and autoreleased), or null; the unread
  // count goes down by one while above 0.
  ActivityData* removeActivityWithID(const char* id);
  void didReceiveActivityWithID(const char* id);

  int getUnreadCount() const;
  void setUnreadCount(int count);

  ~ActivityDataManager() override;

 protected:
  friend class DataManager;
  ActivityDataManager() = default;

 private:
  void handleActivityList(engine::HttpResponse* response);
  void handleSeatActivityList(engine::HttpResponse* response);
  void handleReceiveActivity(engine::HttpResponse* response);
  void handleOnFinishActivity(engine::Ref* push);
  void handleDownloadStatus(engine::Ref* report);
  int storedStatus(const ActivityData* activity) const;

  engine::Array* activitys_ = nullptr;
  engine::Array* seatActivitys_ = nullptr;
  engine::Dictionary* statusMap_ = nullptr;
};
