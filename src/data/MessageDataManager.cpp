/*
 * Turns the replies of the web API into a ranked message list and a stored unread count. Each
 * request names its handler, which passes the reply through acceptedReply and feeds its entries
 * one by one to addMessage, where rank, read mark and count are settled together. A confirmed
 * claim removes the message and takes one off the count, while didReadAllMessage moves the stored
 * last read id up to maxID_. Notifications go out after the state has changed, so observers can
 * read the new list and count at once.
 */
#include "data/MessageDataManager.h"

#include <algorithm>

#include "data/BadgeList.h"
#include "data/RewardAnnouncement.h"
#include "data/UserDataManager.h"
#include "data/WebApiQuery.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpResponse.h"
#include "net/PomeloManager.h"
#include "util/ZJSON.h"

namespace {

MessageDataManager* instance = nullptr;

constexpr const char* kUnreadKey = "kMessageUnreadCount";
constexpr const char* kLastReadKey = "kMessageLastReadID";
constexpr const char* kFeature = "message";

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// The reply's JSON object when the request succeeded and its "code" is 200.
engine::Dictionary* acceptedReply(engine::HttpResponse* response) {
  if (!response->isSucceed()) return nullptr;
  auto* reply =
      engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(response->getResponseData()));
  if (!reply || !reply->hasKey("code") || reply->intForKey("code") != 200) return nullptr;
  return reply;
}

}  // namespace

MessageDataManager* MessageDataManager::sharedManager() {
  return sharedInstance(instance);
}

void MessageDataManager::ExitManager() {
  exitInstance(instance);
}

MessageDataManager::~MessageDataManager() {
  setMessages(nullptr);
  setMaxID(nullptr);
  setLastID(nullptr);
}

bool MessageDataManager::init() {
  return DataManager::init();
}

void MessageDataManager::didConnectedServer() {}

void MessageDataManager::didDisconnectedServer() {
  setMessages(nullptr);
  setMaxID(nullptr);
  // Only the copy in memory goes. The stored id stays, and lastReadID loads it again on its next
  // call.
  setLastID(nullptr);
}

int MessageDataManager::getUnreadCount() const {
  return BadgeList::unreadCount(kUnreadKey);
}

void MessageDataManager::setUnreadCount(int count) {
  BadgeList::setUnreadCount(kUnreadKey, count);
}

engine::String* MessageDataManager::lastReadID() {
  if (!lastID_) {
    setLastID(engine::String::create(
        engine::UserDefault::getInstance()->getStringForKey(kLastReadKey, "")));
  }
  return lastID_;
}

bool MessageDataManager::requestMessageList() {
  return WebApiQuery::send(kFeature, "get_message_list", {}, this,
                           [this](engine::HttpResponse* response) { handleMessageList(response); });
}

bool MessageDataManager::requestReceiveMessage(const char* id) {
  if (!id) return false;
  return WebApiQuery::send(
      kFeature, "get_message_award", {{"mid", id}}, this,
      [this](engine::HttpResponse* response) { handleReceiveMessage(response); });
}

void MessageDataManager::handleMessageList(engine::HttpResponse* response) {
  engine::Dictionary* reply = acceptedReply(response);
  engine::Array* entries = reply ? reply->arrayForKey("messages") : nullptr;
  if (!entries) {
    post(kGetMessageListFailed);
    return;
  }
  setMessages(engine::Array::create());
  // addMessage raises the stored count for each message that counts, so it has to start from zero
  // here. Otherwise every refresh would add the list to the previous count.
  setUnreadCount(0);
  int highest = 0;
  for (engine::Ref* entry : *entries) {
    MessageData* message = MessageData::create(engine::as<engine::Dictionary>(entry));
    // The id is dereferenced below for the maximum, so an entry without one is skipped.
    if (!message || !message->getID()) continue;
    addMessage(message);
    highest = std::max(highest, message->getID()->intValue());
  }
  // Ids compare as numbers: "99" and "100" give 100, where text order would pick "99". A list
  // without a positive id keeps the earlier maximum.
  if (highest > 0) setMaxID(engine::String::createWithFormat("%d", highest));
  post(kDidGetMessageList);
  post(kDidMessageUpdateUnread);
}

void MessageDataManager::handleReceiveMessage(engine::HttpResponse* response) {
  engine::Dictionary* reply = acceptedReply(response);
  if (!reply) {
    post(PomeloManager::kRequestFailed);
    return;
  }
  std::string mid = reply->stringForKey("mid");
  // The claimed message leaves before the new ones join, so a new entry with the same id cannot be
  // removed in its place.
  didReceiveMessageWithID(mid.c_str());
  if (engine::Array* entries = reply->arrayForKey("messages")) {
    for (engine::Ref* entry : *entries) {
      addMessage(MessageData::create(engine::as<engine::Dictionary>(entry)));
    }
  }
  UserDataManager::sharedManager()->requestProfile();
  post(kDidReceiveMessage, engine::String::create(mid));
  post(kDidMessageUpdateUnread);
}

void MessageDataManager::addMessage(MessageData* message) {
  if (!message) return;
  if (!messages_) setMessages(engine::Array::create());
  BadgeList::insertRanked(messages_, message);
  int messageID = message->getID() ? message->getID()->intValue() : 0;
  // With a last read id of 120, message 118 counts as read and 121 as unread. A message without an
  // id is compared as 0.
  message->setDidRead(lastReadID()->intValue() >= messageID);
  // A claimable message counts even when it has been read; a message with nothing to claim counts
  // only while unread.
  if (!message->enableGetAward() && message->getDidRead()) return;
  BadgeList::addUnread(kUnreadKey, 1);
}

MessageData* MessageDataManager::removeMessageWithID(const char* id) {
  if (!id || !messages_) return nullptr;
  std::size_t index = BadgeList::indexWithID<MessageData>(messages_, id);
  if (index == engine::Array::npos) return nullptr;
  auto* message = engine::as<MessageData>(messages_->objectAtIndex(index));
  // The array may hold the last reference, and removing the entry would then destroy the message
  // before the caller sees it. The autorelease hands the extra reference to the pool, so the
  // caller need not release it.
  message->retain();
  message->autorelease();
  messages_->removeObjectAtIndex(index);
  return message;
}

void MessageDataManager::didReceiveMessageWithID(const char* id) {
  MessageData* message = removeMessageWithID(id);
  // A second confirmation of the same id finds no message, so it neither lowers the count again
  // nor repeats the announcement.
  if (!message) return;
  BadgeList::addUnread(kUnreadKey, -1);
  RewardAnnouncement::announce(message->getBTNData());
}

void MessageDataManager::didReadAllMessage() {
  // Without a maximum from a list, the stored last read id stays as it is.
  if (maxID_) {
    engine::UserDefault::getInstance()->setStringForKey(kLastReadKey, maxID_->getString());
    setLastID(engine::String::create(maxID_->getString()));
  }
  int claimable = 0;
  if (messages_) {
    for (engine::Ref* object : *messages_) {
      auto* message = engine::as<MessageData>(object);
      if (message && message->enableGetAward()) ++claimable;
    }
  }
  // Reading does not settle a claim: of five messages with two still claimable, the count becomes
  // 2, not 0.
  setUnreadCount(claimable);
  post(kDidMessageUpdateUnread);
}
