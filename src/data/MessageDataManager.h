#pragma once

#include "data/DataManager.h"
#include "data/MessageData.h"
#include "engine/base/Array.h"

namespace engine {
class HttpResponse;
}

// The mailbox of operator messages, fetched and claimed over the signed web
// API ("message": "get_message_list", "get_message_award"), kept with
// claimable messages first and each group newest first. The lobby badge
// reads the unread count ("kMessageUnreadCount"); the last message read is
// kept as "kMessageLastReadID". Main thread only; the HTTP replies arrive on
// it and keep the manager alive until they have run.
class MessageDataManager : public DataManager {
 public:
  // A list reply was applied; no object.
  static constexpr const char* kDidGetMessageList = "kDidGetMessageList";
  // A list request failed, timed out or was refused, the old list kept; no
  // object. The dialog waiting on it stops its spinner.
  static constexpr const char* kGetMessageListFailed = "kGetMessageListFailed";
  // A claim was confirmed; the claimed id (String).
  static constexpr const char* kDidReceiveMessage = "kDidReceiveMessage";
  // The unread count may have changed; no object.
  static constexpr const char* kDidMessageUpdateUnread = "kDidMessageUpdateUnread";

  static MessageDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual engine::Array* getMessages() const { return messages_; }
  virtual void setMessages(engine::Array* value) { engine::assignRetained(messages_, value); }
  virtual engine::String* getMaxID() const { return maxID_; }
  virtual void setMaxID(engine::String* value) { engine::assignRetained(maxID_, value); }
  virtual engine::String* getLastID() const { return lastID_; }
  virtual void setLastID(engine::String* value) { engine::assignRetained(lastID_, value); }

  bool requestMessageList();
  // False for a null id.
  bool requestReceiveMessage(const char* id);
  void didReadAllMessage();
  engine::String* lastReadID();
  void addMessage(MessageData* message);
  // The removed message (retained and autoreleased), or null.
  MessageData* removeMessageWithID(const char* id);
  void didReceiveMessageWithID(const char* id);

  int getUnreadCount() const;
  void setUnreadCount(int count);

  ~MessageDataManager() override;

 protected:
  friend class DataManager;
  MessageDataManager() = default;

 private:
  void handleMessageList(engine::HttpResponse* response);
  void handleReceiveMessage(engine::HttpResponse* response);

  engine::Array* messages_ = nullptr;
  engine::String* maxID_ = nullptr;
  engine::String* lastID_ = nullptr;
};
