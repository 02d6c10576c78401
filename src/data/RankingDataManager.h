#pragma once

#include "data/DataManager.h"
#include "data/RankingTypeData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

// The leaderboard: the tabs of "ranking_config.json" in file order, loaded
// on first use and on every configuration reload (which gives new tabs
// without entries), and the entries of a tab, asked for from the game server
// when the tab is opened. The server sends a tab's entries from the last
// place to the first; they are kept best first, numbered 1 to k over the
// entries that could be read, together with the player's own entry (place
// -1 when the player is not among them). Main thread only.
class RankingDataManager : public DataManager {
 public:
  // A tab's entries were replaced; no object.
  static constexpr const char* kDidGetRankingList = "kDidGetRankingList";

  static RankingDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  void reloadRankingConfig();
  // The tabs, loading the file first when there are none; null when it
  // cannot be loaded.
  engine::Array* rankingTypeList();
  // The first tab of that id, or null; never loads the file.
  RankingTypeData* rankingTypeWithID(const engine::String* id) const;
  // Asks for a tab's entries; false for a null id.
  bool requestRankingListWithID(engine::String* id);

  ~RankingDataManager() override;

 protected:
  friend class DataManager;
  RankingDataManager() = default;

 private:
  void didGetRankingList(engine::Ref* object);
  static engine::Array* entriesBestFirst(engine::Array* rankings, RankingData* self);

  engine::Array* list_ = nullptr;
};
