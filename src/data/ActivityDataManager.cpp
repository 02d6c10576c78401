#include "data/ActivityDataManager.h"

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "app/ShellCallRelay.h"
#include "data/BadgeList.h"
#include "data/RewardAnnouncement.h"
#include "data/UserDataManager.h"
#include "data/WebApiQuery.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpResponse.h"
#include "net/PomeloManager.h"
#include "util/ZJSON.h"

namespace {

ActivityDataManager* instance = nullptr;

constexpr const char* kUnreadKey = "kActivityUnreadCount";
constexpr const char* kFeature = "activity";
constexpr const char* kFinishPush = "onFinishActivity";
// Posted by the shell's native methods: {"status": Integer, "pkg": String}.
constexpr int kNoStatus = -1;

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

engine::Dictionary* replyObject(engine::HttpResponse* response) {
  if (!response->isSucceed()) return nullptr;
  return engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(response->getResponseData()));
}

bool accepted(engine::Dictionary* reply) {
  return reply && reply->hasKey("code") && reply->intForKey("code") == 200;
}

// A status as the shell sends it (an Integer; text is read as its number).
bool statusValue(engine::Ref* object, int& value) {
  if (auto* number = engine::as<engine::Integer>(object)) {
    value = number->getValue();
    return true;
  }
  if (auto* text = engine::as<engine::String>(object)) {
    value = text->intValue();
    return true;
  }
  return false;
}

}  // namespace

ActivityDataManager* ActivityDataManager::sharedManager() {
  return sharedInstance(instance);
}

void ActivityDataManager::ExitManager() {
  if (instance && PomeloManager::hasInstance())
    PomeloManager::sharedManger()->offRoute(kFinishPush);
  exitInstance(instance);
}

ActivityDataManager::~ActivityDataManager() {
  setActivitys(nullptr);
  setSeatActivitys(nullptr);
  setStatusMap(nullptr);
}

bool ActivityDataManager::init() {
  if (!DataManager::init()) return false;
  setStatusMap(engine::Dictionary::create());
  return true;
}

void ActivityDataManager::reloadConfig() {}

int ActivityDataManager::getUnreadCount() const {
  return BadgeList::unreadCount(kUnreadKey);
}

void ActivityDataManager::setUnreadCount(int count) {
  BadgeList::setUnreadCount(kUnreadKey, count);
}

bool ActivityDataManager::requestActivityList() {
  return WebApiQuery::send(
      kFeature, "get_activity_list", {}, this,
      [this](engine::HttpResponse* response) { handleActivityList(response); });
}

bool ActivityDataManager::requestSeatActivityList() {
  return WebApiQuery::send(
      kFeature, "get_seat_activity_list", {}, this,
      [this](engine::HttpResponse* response) { handleSeatActivityList(response); });
}

bool ActivityDataManager::requestReceiveActivity(const char* id) {
  if (!id) return false;
  return WebApiQuery::send(
      kFeature, "get_activity_award", {{"id", id}}, this,
      [this](engine::HttpResponse* response) { handleReceiveActivity(response); });
}

int ActivityDataManager::storedStatus(const ActivityData* activity) const {
  engine::String* package = activity->packageID();
  int status = kNoStatus;
  if (!package || !statusMap_ ||
      !statusValue(statusMap_->objectForKey(package->getString()), status)) {
    return kNoStatus;
  }
  return status;
}

void ActivityDataManager::handleActivityList(engine::HttpResponse* response) {
  engine::Dictionary* reply = replyObject(response);
  engine::Array* entries = accepted(reply) ? reply->arrayForKey("list") : nullptr;
  if (!entries) {
    post(kGetActivityListFailed);
    return;
  }
  setActivitys(engine::Array::create());
  setUnreadCount(0);
  for (engine::Ref* entry : *entries) {
    ActivityData* activity = ActivityData::create(engine::as<engine::Dictionary>(entry));
    if (!activity || !activity->getID()) continue;
    activity->setDownloadStatus(activity->isDownload() ? storedStatus(activity) : kNoStatus);
    addActivity(activity);
  }
  post(kDidGetActivityList);
}

void ActivityDataManager::handleSeatActivityList(engine::HttpResponse* response) {
  engine::Dictionary* reply = replyObject(response);
  engine::Array* entries = accepted(reply) ? reply->arrayForKey("list") : nullptr;
  if (!entries) return;
  engine::Array* activities = engine::Array::create();
  for (engine::Ref* entry : *entries) {
    ActivityData* activity = ActivityData::create(engine::as<engine::Dictionary>(entry));
    if (activity && activity->getID()) activities->addObject(activity);
  }
  setSeatActivitys(activities);
  post(kDidGetSeatActivityList);
}

void ActivityDataManager::handleReceiveActivity(engine::HttpResponse* response) {
  engine::Dictionary* reply = replyObject(response);
  if (!reply) {
    post(PomeloManager::kRequestFailed);
    return;
  }
  if (!accepted(reply)) {
    post(kReceiveActivityFailed);
    return;
  }
  std::string id = reply->stringForKey("id");
  didReceiveActivityWithID(id.c_str());
  if (engine::Array* entries = reply->arrayForKey("activities")) {
    for (engine::Ref* entry : *entries) {
      ActivityData* activity = ActivityData::create(engine::as<engine::Dictionary>(entry));
      if (activity && activity->getID()) addActivity(activity);
    }
  }
  UserDataManager::sharedManager()->requestProfile();
  post(kDidReceiveActivity, engine::String::create(id));
}

void ActivityDataManager::addActivity(ActivityData* activity) {
  if (!activity) return;
  if (!activitys_) setActivitys(engine::Array::create());
  BadgeList::insertRanked(activitys_, activity);
  if (activity->enableGetAward()) BadgeList::addUnread(kUnreadKey, 1);
}

ActivityData* ActivityDataManager::removeActivityWithID(const char* id) {
  if (!id || !activitys_) return nullptr;
  std::size_t index = BadgeList::indexWithID<ActivityData>(activitys_, id);
  if (index == engine::Array::npos) return nullptr;
  auto* activity = engine::as<ActivityData>(activitys_->objectAtIndex(index));
  activity->retain();
  activity->autorelease();
  activitys_->removeObjectAtIndex(index);
  if (getUnreadCount() > 0) BadgeList::addUnread(kUnreadKey, -1);
  return activity;
}

void ActivityDataManager::didReceiveActivityWithID(const char* id) {
  ActivityData* activity = removeActivityWithID(id);
  if (activity) RewardAnnouncement::announce(activity->getBTNData());
}

void ActivityDataManager::handleOnFinishActivity(engine::Ref* object) {
  auto* body = engine::as<engine::Dictionary>(object);
  if (!body) return;
  BadgeList::addUnread(kUnreadKey, 1);
  auto* message = engine::as<engine::String>(body->objectForKey("msg"));
  std::string text = message ? message->getString() : "达成活动，可以领奖啦！";
  PomeloManager::postSystemMessage(text);
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    bridge->onEvent("action_complete", text.c_str());
  }
}

void ActivityDataManager::handleDownloadStatus(engine::Ref* object) {
  auto* report = engine::as<engine::Dictionary>(object);
  if (!report) return;
  auto* package = engine::as<engine::String>(report->objectForKey("pkg"));
  engine::Ref* reported = report->objectForKey("status");
  int status = kNoStatus;
  if (statusValue(reported, status) && package) {
    statusMap_->setObject(engine::Integer::create(status), package->getString());
  }
  if (activitys_ && package) {
    for (engine::Ref* entry : *activitys_) {
      auto* activity = engine::as<ActivityData>(entry);
      if (!activity || !activity->isDownload()) continue;
      engine::String* pid = activity->packageID();
      if (pid && pid->isEqual(package)) {
        activity->setDownloadStatus(status);
      }
    }
  }
  post(kDidChangeDownloadStatus);
}

void ActivityDataManager::didConnectedServer() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, &ActivityDataManager::handleOnFinishActivity, kFinishPush);
  center->addObserver(this, &ActivityDataManager::handleDownloadStatus,
                      ShellCallRelay::kDownloadStatus);
  PomeloManager::sharedManger()->onRoute(kFinishPush);
}

void ActivityDataManager::didDisconnectedServer() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kFinishPush);
  if (PomeloManager::hasInstance()) PomeloManager::sharedManger()->offRoute(kFinishPush);
  setActivitys(nullptr);
  setSeatActivitys(nullptr);
}
