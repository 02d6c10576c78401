#pragma once

#include <cstdint>

#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "data/RoomData.h"
#include "engine/base/Array.h"

class SeatData;

// Start gold of the single-player players on a fresh install.
inline constexpr std::int64_t kUserGold2 = 100000;
inline constexpr std::int64_t kRobotGold2 = 100000;
// A replacement computer opponent gets its number times this.
inline constexpr std::int64_t kRobotGold = 100000;

// The two players of single-player hands, kept on the device: the local
// player "A" with the single-player currency and the computer opponent.
// Both are player records stored as JSON text in the user-default store
// ("aa" and "bb") and shared with the table in play, so every change the
// table makes is a change of these records. Also prepares the table of a
// single-player room. Main thread only; needs no connection.
class AloneDataManager : public DataManager {
 public:
  // A's single-player gold changed: no object.
  static constexpr const char* kDidUpdateAloneGold = "kDidUpdateAloneGold";
  // A single-player room's table became the table manager's: no object.
  static constexpr const char* kDidEnterAloneSeat = "kDidEnterAloneSeat";

  static AloneDataManager* sharedManager();
  static void ExitManager();

  bool init() override;

  virtual PlayerData* getA() const { return A_; }
  virtual void setA(PlayerData* player) { engine::assignRetained(A_, player); }
  virtual PlayerData* getRobot() const { return robot_; }
  virtual void setRobot(PlayerData* player) { engine::assignRetained(robot_, player); }

  // The stored players, or new default records when the stored text is
  // missing or unusable (a local player must have uid "0").
  PlayerData* getAPlayer();
  PlayerData* getRobotPlayer();
  void saveAPlayer(PlayerData* player);
  void saveRobotPlayer(PlayerData* player);
  void setAGold(std::int64_t gold);
  void setRobotGold(std::int64_t gold);
  // Adds to A's gold, stores it and posts kDidUpdateAloneGold.
  void addGold(std::int64_t delta);

  engine::Array* aloneRooms();
  // A table for the room, to be dealt; null for a null room.
  SeatData* createAloneSeat(RoomData* room);
  // Makes the room's table the table manager's and posts
  // kDidEnterAloneSeat; without a room, the last single-player room.
  void enterRoom(RoomData* room);

  ~AloneDataManager() override;

 protected:
  friend class DataManager;
  AloneDataManager() = default;

 private:
  static PlayerData* storedPlayer(const char* key);
  static void storePlayer(const char* key, PlayerData* player);

  PlayerData* A_ = nullptr;
  PlayerData* robot_ = nullptr;
};
