/*
 * Carries the record of a win from the code that fills it to the code that judges and pays it.
 * Objects are kept through retaining setters and start as null, while counts, factors and flags
 * are plain values. The amounts are computed from the current fields on each call and nothing is
 * cached, so the factors, both additions and the limit must be set before an amount is asked for.
 */
#pragma once

#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "game/ActionData.h"
#include "game/MahjongTile.h"
#include "game/PlayerTiles.h"

// Everything the fan tests read about one decomposition of a won hand, and
// the amounts the win is worth.
class SettlementData : public engine::Ref {
 public:
  // The constructor is protected, so outside code starts here and init has run by the time it gets
  // the object.
  static SettlementData* create();
  ~SettlementData() override;

  // Resets the plain values alone. The object pointers keep what they hold, so calling this again
  // does not empty a used settlement.
  virtual bool init();
  // Like the other object getters, this hands out the held pointer itself, which is null until it
  // is set. A change made to the array through it is seen by every other reader.
  virtual engine::Array* getHandTiles() const { return handTiles_; }
  // Passing null empties the field, which is what the destructor relies on.
  virtual void setHandTiles(engine::Array* v) { engine::assignRetained(handTiles_, v); }
  virtual engine::Array* getTriple() const { return triple_; }
  virtual void setTriple(engine::Array* v) { engine::assignRetained(triple_, v); }
  virtual engine::Array* getExposedKongs() const { return exposedKongs_; }
  virtual void setExposedKongs(engine::Array* v) { engine::assignRetained(exposedKongs_, v); }
  virtual engine::Array* getConcealedKongs() const { return concealedKongs_; }
  virtual void setConcealedKongs(engine::Array* v) { engine::assignRetained(concealedKongs_, v); }
  virtual engine::Array* getPungTiles() const { return pungTiles_; }
  virtual void setPungTiles(engine::Array* v) { engine::assignRetained(pungTiles_, v); }
  virtual engine::Array* getChowTiles() const { return chowTiles_; }
  virtual void setChowTiles(engine::Array* v) { engine::assignRetained(chowTiles_, v); }
  virtual engine::Array* getShunZiTiles() const { return shunZiTiles_; }
  virtual void setShunZiTiles(engine::Array* v) { engine::assignRetained(shunZiTiles_, v); }
  virtual engine::String* getWinPlayerID() const { return winPlayerID_; }
  virtual void setWinPlayerID(engine::String* v) { engine::assignRetained(winPlayerID_, v); }
  virtual engine::String* getLosePlayerID() const { return losePlayerID_; }
  virtual void setLosePlayerID(engine::String* v) { engine::assignRetained(losePlayerID_, v); }
  virtual engine::String* getSelfID() const { return selfID_; }
  virtual void setSelfID(engine::String* v) { engine::assignRetained(selfID_, v); }
  virtual engine::Array* getCanHuTilesList() const { return canHuTilesList_; }
  virtual void setCanHuTilesList(engine::Array* v) { engine::assignRetained(canHuTilesList_, v); }
  // Returned by getPushedListByID while isBanker_ is true.
  virtual engine::Array* getBankerPushedList() const { return bankerPushedList_; }
  virtual void setBankerPushedList(engine::Array* v) {
    engine::assignRetained(bankerPushedList_, v);
  }
  // Returned by getPushedListByID while isBanker_ is false.
  virtual engine::Array* getPlayerPushedList() const { return playerPushedList_; }
  virtual void setPlayerPushedList(engine::Array* v) {
    engine::assignRetained(playerPushedList_, v);
  }
  virtual ActionType getWinType() const { return winType_; }
  virtual void setWinType(ActionType v) { winType_ = v; }
  // Stays at -1 until set, which keeps an unset count apart from a real count of 0.
  virtual int getExcessTilesCount() const { return excessTilesCount_; }
  virtual void setExcessTilesCount(int v) { excessTilesCount_ = v; }
  virtual int getAllTilesCount() const { return allTilesCount_; }
  virtual void setAllTilesCount(int v) { allTilesCount_ = v; }
  virtual engine::Array* getMelds() const { return melds_; }
  virtual void setMelds(engine::Array* v) { engine::assignRetained(melds_, v); }
  virtual engine::Array* getExposedList() const { return exposedList_; }
  virtual void setExposedList(engine::Array* v) { engine::assignRetained(exposedList_, v); }
  virtual MahjongTile* getWinTile() const { return winTile_; }
  virtual void setWinTile(MahjongTile* v) { engine::assignRetained(winTile_, v); }
  // A factor of both gold and blood, so 0 here brings both amounts to 0.
  virtual int getAllPoint() const { return allPoint_; }
  virtual void setAllPoint(int v) { allPoint_ = v; }
  virtual engine::Array* getMatchPointTypeList() const { return matchPointTypeList_; }
  virtual void setMatchPointTypeList(engine::Array* v) {
    engine::assignRetained(matchPointTypeList_, v);
  }
  virtual PlayerTiles* getPlayerTiles() const { return playerTiles_; }
  virtual void setPlayerTiles(PlayerTiles* v) { engine::assignRetained(playerTiles_, v); }
  // Enters the gold product only; perBlood_ takes its place for blood.
  virtual int getPerPoint() const { return perPoint_; }
  virtual void setPerPoint(int v) { perPoint_ = v; }
  virtual int getPerBlood() const { return perBlood_; }
  virtual void setPerBlood(int v) { perBlood_ = v; }
  // A plain multiplier, not an exponent: 3 triples the amount. The starting 0 wipes out the
  // product, so a win without doubling needs 1.
  virtual int getDoubleTimes() const { return doubleTimes_; }
  virtual void setDoubleTimes(int v) { doubleTimes_ = v; }
  // Multiplies gold and blood alike, so it too must be 1 when no reward applies.
  virtual int getMissionReward() const { return missionReward_; }
  virtual void setMissionReward(int v) { missionReward_ = v; }
  // Speaks of the winner, since it decides which discard list counts as the winner's own.
  virtual bool getIsBanker() const { return isBanker_; }
  virtual void setIsBanker(bool v) { isBanker_ = v; }
  // `HallType` (data/HallData.h) of the table.
  virtual int getCurSeatType() const { return curSeatType_; }
  virtual void setCurSeatType(int v) { curSeatType_ = v; }
  virtual float getGoldAddition() const { return goldAddition_; }
  // A share on top of the whole: 0 leaves the amount alone and 0.25 turns 400 into 500. The
  // initial -1 makes the factor 0, so gold is 0 until this is set.
  virtual void setGoldAddition(float v) { goldAddition_ = v; }
  virtual float getBloodAddition() const { return bloodAddition_; }
  // Works like the gold addition but touches blood alone.
  virtual void setBloodAddition(float v) { bloodAddition_ = v; }
  virtual std::int64_t getMaxScore() const { return maxScore_; }
  // A negative value means no limit. 0 is a real limit, which holds a positive product down to 0.
  virtual void setMaxScore(std::int64_t v) { maxScore_ = v; }
  virtual bool getIsPlayerWithRobot() const { return isPlayerWithRobot_; }
  // None of the amounts computed by this class depends on this flag.
  virtual void setIsPlayerWithRobot(bool v) { isPlayerWithRobot_ = v; }

  // The winner's own discards.
  engine::Array* getPushedListByID() const;
  // Gold the winner takes: the fan product, capped at `maxScore` when that is
  // not negative, times (1 + goldAddition) in single precision, rounded.
  std::int64_t allScore() const;
  // Blood the winner takes: no cap, times (1 + bloodAddition).
  int allBlood() const;
  // Whether the stake reaches the loser's limit.
  bool isClearAllGold() const;
  // allPoint x perPoint x missionReward x doubleTimes, in 64 bits.
  std::int64_t pointProduct() const;

 protected:
  SettlementData() = default;

 private:
  // The null initialisers are needed because the first set already passes the old field content to
  // assignRetained.
  engine::Array* handTiles_ = nullptr;
  engine::Array* triple_ = nullptr;
  engine::Array* exposedKongs_ = nullptr;
  engine::Array* concealedKongs_ = nullptr;
  engine::Array* pungTiles_ = nullptr;
  engine::Array* chowTiles_ = nullptr;
  engine::Array* shunZiTiles_ = nullptr;
  engine::String* winPlayerID_ = nullptr;
  engine::String* losePlayerID_ = nullptr;
  engine::String* selfID_ = nullptr;
  engine::Array* canHuTilesList_ = nullptr;
  engine::Array* bankerPushedList_ = nullptr;
  engine::Array* playerPushedList_ = nullptr;
  // This and the other plain fields start with the values init assigns; keep the two places in
  // step.
  ActionType winType_ = static_cast<ActionType>(0);
  int excessTilesCount_ = -1;
  int allTilesCount_ = -1;
  engine::Array* melds_ = nullptr;
  engine::Array* exposedList_ = nullptr;
  MahjongTile* winTile_ = nullptr;
  int allPoint_ = 0;
  engine::Array* matchPointTypeList_ = nullptr;
  PlayerTiles* playerTiles_ = nullptr;
  int perPoint_ = 0;
  int perBlood_ = 0;
  int doubleTimes_ = 0;
  int missionReward_ = 0;
  bool isBanker_ = false;
  int curSeatType_ = 0;
  float goldAddition_ = -1.0f;
  float bloodAddition_ = -1.0f;
  std::int64_t maxScore_ = -1;
  bool isPlayerWithRobot_ = false;
};
