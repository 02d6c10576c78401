#pragma once

#include "data/AchievementData.h"
#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

// The player's achievements: the server's progress merged with the texts,
// icons and levels of "achievement_config.json", in display order, with the
// claimable ones counted for the badges ("kAchievementUnreadCount"). Sends
// the list and reward requests and turns the reward replies and the
// "onFinishAchievement" push into system messages. Main thread only.
//
// The configuration dictionary (id text -> configuration record) is loaded
// by reloadConfig() or the first lookup, and stays null after a failed load
// so that the next lookup tries again. The list lives from the first
// requestAchievementList() to the next disconnect.
class AchievementDataManager : public DataManager {
 public:
  // Posted after a list reply was applied; no object.
  static constexpr const char* kDidGetAchievementList = "kDidGetAchievementList";
  // Posted after a reward reply was applied; the claimed id (String).
  static constexpr const char* kDidReceiveAchievement = "kDidReceiveAchievement";

  static AchievementDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual engine::Array* getAchievements() const { return achievements_; }
  virtual void setAchievements(engine::Array* value) {
    engine::assignRetained(achievements_, value);
  }

  void reloadAllAchievement();
  // The configuration record of the id (retained and autoreleased), or null.
  AchievementData* achievementDataWithID(const char* id);
  bool requestAchievementList();
  bool requestReceiveAchievement(const char* id);
  void addAchievement(AchievementData* record);
  void removeAchievementWithID(const char* id);

  int getUnreadCount() const;
  void setUnreadCount(int count);

  ~AchievementDataManager() override;

 protected:
  friend class DataManager;
  AchievementDataManager() = default;

 private:
  void handleAchievementList(engine::Ref* reply);
  void handleReceiveAchievement(engine::Ref* reply);
  void handleOnFinishAchievement(engine::Ref* push);
  AchievementData* mergedRecord(engine::Dictionary* body, const char* id);
  void observeRoutes(bool observe);

  engine::Array* achievements_ = nullptr;
  engine::Dictionary* config_ = nullptr;
};
