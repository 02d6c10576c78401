#pragma once

#include "data/DataManager.h"
#include "data/RoomData.h"

// Takes the player to an online two-player table: a quick start, where the
// server picks the room, or a chosen room of the online hall. When the reply
// carries the table, it is installed in the table manager as an online table
// (with its push listeners on) and announced; a refusal (too little gold, a
// seat elsewhere, an unknown room) arrives as the request manager's kRequest
// notification of its code instead. Keeps no state; the replies are observed
// while the game server is connected. Main thread only.
class OnlineDataManager : public DataManager {
 public:
  // A table from a seat reply is installed in the table manager; no object.
  static constexpr const char* kDidEnterSeat = "kDidEnterSeat";

  static OnlineDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  // True: the request was handed to the request manager.
  bool requestQuickStart();
  // False without sending, and without touching the current table, for a
  // room without id or hall id; otherwise the current table is dropped until
  // the reply brings the new one, and true.
  bool requestEnterRoom(RoomData* room);

 protected:
  friend class DataManager;
  OnlineDataManager() = default;

 private:
  void didEnterSeat(engine::Ref* object);
};
