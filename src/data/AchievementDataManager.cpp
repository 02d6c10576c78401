/*
 * Keeps the list of achievements in step with the server and reports rewards to the player.
 * Connecting registers the route handlers and the push listener; requests then go out through the
 * server client, and their replies come back as notifications to the handlers. Each record from a
 * reply is merged with its configuration before addAchievement ranks it and counts it as unread if
 * claimable. The list, the unread count and the configuration are shared by all handlers, so the
 * order of removing, adding and posting matters. Disconnecting takes the handlers off and drops
 * the list, but leaves the configuration loaded.
 */
#include "data/AchievementDataManager.h"

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/BadgeList.h"
#include "data/ConfigDocument.h"
#include "data/UserDataManager.h"
#include "engine/core/NotificationCenter.h"
#include "net/PomeloManager.h"

namespace {

AchievementDataManager* instance = nullptr;

constexpr const char* kUnreadKey = "kAchievementUnreadCount";
constexpr const char* kListRoute = "game.taskHandler.get_achievement_list_simple";
constexpr const char* kRewardRoute = "game.taskHandler.get_achievement_reward";
constexpr const char* kFinishPush = "onFinishAchievement";

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// The server client's push listener. A disconnect also arrives while the
// client itself is being released; it is never made again for that.
void switchPush(bool on) {
  if (!PomeloManager::hasInstance()) return;
  PomeloManager* client = PomeloManager::sharedManger();
  if (on) {
    client->onRoute(kFinishPush);
  } else {
    client->offRoute(kFinishPush);
  }
}

// Makes a new dictionary for each request, so a caller can add its own keys, as
// requestReceiveAchievement does.
engine::Dictionary* playerBody() {
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(engine::String::create(UserDataManager::sharedManager()->getUid()), "player");
  return body;
}

// The gold to announce: the body's when above 0, else the merged level's.
long long goldOf(const RewardData* reward, const AchievementData* record) {
  if (reward && reward->getGold() > 0) return reward->getGold();
  if (record && record->getCondition()) return record->getCondition()->getGold();
  return 0;
}

const char* nameOf(const AchievementData* record) {
  // Gives "" for a missing record or name, so the "%s" in the message formats is never handed a
  // null pointer.
  return record && record->getName() ? record->getName()->getCString() : "";
}

}  // namespace

AchievementDataManager* AchievementDataManager::sharedManager() {
  return sharedInstance(instance);
}

void AchievementDataManager::ExitManager() {
  // The push is switched off while the manager still exists. Without an instance there is no
  // listener of its own to remove.
  if (instance) switchPush(false);
  exitInstance(instance);
}

AchievementDataManager::~AchievementDataManager() {
  setAchievements(nullptr);
  engine::assignRetained<engine::Dictionary>(config_, nullptr);
}

bool AchievementDataManager::init() {
  return DataManager::init();
}

void AchievementDataManager::reloadConfig() {
  reloadAllAchievement();
}

void AchievementDataManager::reloadAllAchievement() {
  engine::assignRetained<engine::Dictionary>(config_, nullptr);
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("achievement_config.json",
                            "AchievementDataManager::reloadAllAchievement", document)) {
    return;
  }
  // Set before the shape of the document is checked. A document that was read but is not an array
  // leaves an empty dictionary, so later lookups find nothing and do not read the file again.
  engine::assignRetained(config_, engine::Dictionary::create());
  auto* entries = engine::as<engine::Array>(document);
  if (!entries) return;
  for (engine::Ref* entry : *entries) {
    AchievementData* record = AchievementData::create(engine::as<engine::Dictionary>(entry));
    // Entries without an id are left out, since the id is the key for the lookup.
    if (record && record->getID()) config_->setObject(record, record->getID()->getString());
  }
}

AchievementData* AchievementDataManager::achievementDataWithID(const char* id) {
  if (!id || !*id) return nullptr;
  if (!config_) reloadAllAchievement();
  if (!config_) return nullptr;
  auto* record = engine::as<AchievementData>(config_->objectForKey(id));
  if (!record) return nullptr;
  // The extra reference keeps the record alive for the caller until the pool drains, even if a
  // reload releases the configuration dictionary in the meantime.
  record->retain();
  record->autorelease();
  return record;
}

int AchievementDataManager::getUnreadCount() const {
  return BadgeList::unreadCount(kUnreadKey);
}

void AchievementDataManager::setUnreadCount(int count) {
  BadgeList::setUnreadCount(kUnreadKey, count);
}

bool AchievementDataManager::requestAchievementList() {
  // Gives the screens an empty list to read before the reply arrives; an existing list stays until
  // the reply replaces it.
  if (!achievements_) setAchievements(engine::Array::create());
  return PomeloManager::sharedManger()->addRequest(kListRoute, playerBody());
}

bool AchievementDataManager::requestReceiveAchievement(const char* id) {
  if (!id) return false;
  engine::Dictionary* body = playerBody();
  body->setObject(engine::String::create(id), "achievement_id");
  return PomeloManager::sharedManger()->addRequest(kRewardRoute, body);
}

void AchievementDataManager::addAchievement(AchievementData* record) {
  if (!record) return;
  if (!achievements_) setAchievements(engine::Array::create());
  BadgeList::insertRanked(achievements_, record);
  // The count depends on the condition, so the record must be merged with its configuration before
  // it is added. An unmerged record has no condition and is not counted.
  if (record->enableGetAward()) BadgeList::addUnread(kUnreadKey, 1);
}

void AchievementDataManager::removeAchievementWithID(const char* id) {
  if (!id || !achievements_) return;
  std::size_t index = BadgeList::indexWithID<AchievementData>(achievements_, id);
  if (index != engine::Array::npos) achievements_->removeObjectAtIndex(index);
}

// A record built from the body, merged with the configuration of `id`.
AchievementData* AchievementDataManager::mergedRecord(engine::Dictionary* body, const char* id) {
  AchievementData* record = AchievementData::create(body);
  // An id unknown to the configuration gives null, which initWithConfig ignores, so the record
  // then holds only what the body supplied. A body without "status" has level 0 and takes the
  // first configured level.
  if (record) record->initWithConfig(achievementDataWithID(id));
  return record;
}

void AchievementDataManager::handleAchievementList(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  engine::Array* entries = reply ? reply->arrayForKey("achievements") : nullptr;
  // A reply without the array changes nothing: the old list and count stay, and no notification is
  // posted.
  if (!entries) return;
  // An empty list, not none: the screens asked and got an answer.
  setAchievements(engine::Array::create());
  // Must come before the loop, because addAchievement counts upwards. Five records of which two
  // are claimable then give 2, where an old count of 3 would otherwise make it 5.
  setUnreadCount(0);
  for (engine::Ref* entry : *entries) {
    AchievementData* record = AchievementData::create(engine::as<engine::Dictionary>(entry));
    if (!record || !record->getID()) continue;
    // The merge comes before the insertion because the ranking puts claimable records first, and
    // that needs the condition.
    record->initWithConfig(achievementDataWithID(record->getID()->getCString()));
    addAchievement(record);
  }
  post(kDidGetAchievementList);
}

void AchievementDataManager::handleOnFinishAchievement(engine::Ref* object) {
  auto* body = engine::as<engine::Dictionary>(object);
  if (!body) return;
  // The push raises the count but does not touch the list. The next list reply resets the count
  // and works it out from the records.
  BadgeList::addUnread(kUnreadKey, 1);
  RewardData* reward = ConditionRewardData::create(body);
  std::string id = body->stringForKey("id");
  AchievementData* record = mergedRecord(body, id.c_str());
  long long gold = goldOf(reward, record);
  engine::String* text = nullptr;
  // The name is shown only when there is both gold and a record; gold without a record gives the
  // text without a name, and no gold gives the plain one.
  if (gold > 0 && record) {
    text = engine::String::createWithFormat(
        "恭喜！您达成成就：[color=ffff6600]%s[/color]！可领取[color=ffff6600]%lld金币[/color]！",
        nameOf(record), gold);
  } else if (gold > 0) {
    text = engine::String::createWithFormat(
        "恭喜！您达成1个成就！可领取[color=ffff6600]%lld金币[/color]！", gold);
  } else {
    text = engine::String::create("恭喜！您达成1个成就！");
  }
  PomeloManager::postSystemMessage(text->getString());
}

void AchievementDataManager::handleReceiveAchievement(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  // The reply names the id "achievementId", unlike the "achievement_id" of the request.
  std::string id = reply->stringForKey("achievementId");
  // Takes off the claimed level before the updated record is added below. If the next level is
  // claimable already, addAchievement adds 1 again and the count ends where it began.
  BadgeList::addUnread(kUnreadKey, -1);
  RewardData* reward = ConditionRewardData::create(reply);
  AchievementData* record = mergedRecord(reply, id.c_str());
  long long gold = goldOf(reward, record);
  engine::String* text = nullptr;
  // Only a record at level 0 announces the name as a title as well; other levels with gold get the
  // shorter text.
  if (gold > 0 && record && record->getLevel() == 0) {
    text = engine::String::createWithFormat(
        "恭喜！您领取成就奖励成功！获得[color=ffff6600]%lld金币[/color]！并获得称号：[color="
        "ffff6600]%s[/color]！",
        gold, nameOf(record));
  } else if (gold > 0) {
    text = engine::String::createWithFormat(
        "恭喜！您领取成就奖励成功！获得[color=ffff6600]%lld金币[/color]！", gold);
  } else {
    text = engine::String::create("恭喜！您领取成就奖励成功！");
  }
  PomeloManager::postSystemMessage(text->getString());

  // The old record goes before the updated one is added, so the same id is not listed twice. When
  // the reply carries no "achievement", the record is simply gone from the list.
  removeAchievementWithID(id.c_str());
  if (engine::Dictionary* state = reply->dictionaryForKey("achievement")) {
    AchievementData* updated = AchievementData::create(state);
    if (updated && updated->getID()) {
      updated->initWithConfig(achievementDataWithID(updated->getID()->getCString()));
      addAchievement(updated);
    }
  }
  UserDataManager::sharedManager()->requestProfile();
  // Posted after the list and the count are updated, so observers that read them see the new
  // state.
  post(kDidReceiveAchievement, engine::String::create(id));

  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Only the calls to the platform bridge remain, so returning here loses nothing of the game's
  // own state.
  if (!record || !bridge) return;
  if (record->getName()) bridge->onEvent("achievement_getachievement", nameOf(record));
  // Uses the gold of the merged level, not the amount in the reply, so a reply with gold but no
  // configured level reports no bonus.
  if (record->getCondition() && record->getCondition()->getGold() > 0) {
    bridge->bonus(static_cast<double>(record->getCondition()->getGold()), 2);
  }
}

void AchievementDataManager::didConnectedServer() {
  observeRoutes(true);
  switchPush(true);
}

void AchievementDataManager::didDisconnectedServer() {
  observeRoutes(false);
  switchPush(false);
  // The unread count is not reset here, so the badge keeps its number until the next list reply.
  setAchievements(nullptr);
}

void AchievementDataManager::observeRoutes(bool observe) {
  // One table serves both directions, so a route added here is registered on connect and removed
  // again on disconnect.
  switchObservers<AchievementDataManager>(
      this,
      {
          {kListRoute, &AchievementDataManager::handleAchievementList},
          {kRewardRoute, &AchievementDataManager::handleReceiveAchievement},
          {kFinishPush, &AchievementDataManager::handleOnFinishAchievement},
      },
      observe);
}
