#pragma once

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/TreatureInfoData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/IntDictionary.h"

// The treasure boxes of the game tables: the box of every room of every hall
// type ("treature_config.json", keyed "<hallId>_<roomId>", with a cache of
// each hall type's sorted boxes), and the two requests of a draw: the prizes
// offered, then the confirmation of the player's choice. Main thread only.
class TreatureDataManager : public DataManager {
 public:
  // The goods of a draw arrived; no object.
  static constexpr const char* kDidGetTreatureGoods = "kDidGetTreatureGoods";
  // The draw was confirmed; no object.
  static constexpr const char* kDidDrawTreature = "kDidDrawTreature";

  static TreatureDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual engine::Array* getGoodsList() const { return goodsList_; }
  virtual void setGoodsList(engine::Array* value) { engine::assignRetained(goodsList_, value); }
  virtual engine::String* getDrawID() const { return drawID_; }
  virtual void setDrawID(engine::String* value) { engine::assignRetained(drawID_, value); }

  void reloadAllTreatureInfo();
  // The boxes of the hall type, by numeric hall id then room id; the same
  // array until the next reload. Null while no configuration loads.
  engine::Array* treatureInfosWithType(int type);
  // Asks for the goods of a draw for the player (left out when null).
  bool requestTreatureGoods(const char* player);
  bool requestDrawTreature(ItemData* item);

  static bool SortTreatureAsc(const TreatureInfoData* a, const TreatureInfoData* b);

  ~TreatureDataManager() override;

 protected:
  friend class DataManager;
  TreatureDataManager() = default;

 private:
  void handleTreatureGoods(engine::Ref* reply);
  void handleDrawTreature(engine::Ref* reply);
  void observeRoutes(bool observe);

  engine::Array* goodsList_ = nullptr;
  engine::String* drawID_ = nullptr;
  engine::Dictionary* boxes_ = nullptr;
  engine::IntDictionary* boxesByType_ = nullptr;
};
