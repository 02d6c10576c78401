/*
 * Holds the state of one table behind virtual accessors and offers two groups of operations on it:
 * moves, which are keyed by a player's uid and report whether they were applied, and AI proposals,
 * which return an ActionData for the caller to carry out. The last action, both sides' tiles and
 * the wall are the shared state that links them. A driver asks isNeedNextAI whether the client
 * should act, gets a proposal from nextAIAction, and applies it through the matching move, after
 * which the new last action decides whose turn comes next. The AI level chooses the decision
 * family for both sides at once.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/PlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "game/ActionData.h"
#include "game/MJAILevel.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/PlayerTiles.h"
#include "game/SeatTaskData.h"

// The model of one two-player table while a hand is played. Player A is the
// local player, B the opponent. Online tables are read from the server's
// seat JSON; single-player tables are filled by their manager.
//
// Every move checks all of its conditions, the opponent's latest discard
// included, before it changes anything: a refused move returns false and
// leaves the table, its log and every flag as they were.
class SeatData : public engine::Ref {
 public:
  // Where the table learns the logged-in player's uid (the account manager
  // sets it at start-up); without one nobody is logged in.
  using LocalUidProvider = std::function<std::string()>;
  // Static, so one provider serves all tables instead of being set on each.
  static void setLocalUidProvider(LocalUidProvider provider);
  static std::string localUid();

  static SeatData* create();
  static SeatData* create(engine::Dictionary* dictionary);
  ~SeatData() override;

  // `HallType` (data/HallData.h); 0 before a room gave it one.
  virtual int getType() const { return type_; }
  // The normal and best win decisions read this type: in a kHallTypeRace table they take the win
  // at once, without weighing points, gold or redoubles.
  virtual void setType(int type) { type_ = type; }
  virtual engine::String* getSeatID() const { return seatID_; }
  // The field is a raw pointer that keeps nothing alive by itself, so this setter and the other
  // object setters go through assignRetained. A plain assignment here would bypass the reference
  // counting.
  virtual void setSeatID(engine::String* value) { engine::assignRetained(seatID_, value); }
  virtual engine::String* getRaceID() const { return raceID_; }
  virtual void setRaceID(engine::String* value) { engine::assignRetained(raceID_, value); }
  virtual engine::String* getRoomID() const { return roomID_; }
  virtual void setRoomID(engine::String* value) { engine::assignRetained(roomID_, value); }
  virtual engine::String* getHallID() const { return hallID_; }
  virtual void setHallID(engine::String* value) { engine::assignRetained(hallID_, value); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  // A win worth fewer points than this makes the normal and best families propose a redouble. With
  // a minimum of 8, a 6-point hand redoubles and an 8-point hand goes on to the gold checks.
  virtual int getMinPoint() const { return minPoint_; }
  virtual void setMinPoint(int value) { minPoint_ = value; }
  // Multiplied by the win points to give the amount the AI compares with gold: 12 points at 100
  // each weigh as 1200.
  virtual int getEachPoint() const { return eachPoint_; }
  virtual void setEachPoint(int value) { eachPoint_ = value; }
  // The AI subtracts this from the opponent's gold to find how much a win can usefully reach; when
  // nothing is left above it, the whole gold counts instead.
  virtual std::int64_t getMinGold() const { return minGold_; }
  virtual void setMinGold(std::int64_t value) { minGold_ = value; }
  virtual std::int64_t getMaxGold() const { return maxGold_; }
  virtual void setMaxGold(std::int64_t value) { maxGold_ = value; }
  virtual int getDice1() const { return dice1_; }
  virtual void setDice1(int value) { dice1_ = value; }
  virtual int getDice2() const { return dice2_; }
  virtual void setDice2(int value) { dice2_ = value; }
  virtual engine::String* getDealerID() const { return dealerID_; }
  virtual void setDealerID(engine::String* value) { engine::assignRetained(dealerID_, value); }
  virtual PlayerData* getA() const { return A_; }
  virtual void setA(PlayerData* player) { engine::assignRetained(A_, player); }
  virtual PlayerData* getB() const { return B_; }
  virtual void setB(PlayerData* player) { engine::assignRetained(B_, player); }
  virtual PlayerTiles* getATiles() const { return ATiles_; }
  virtual void setATiles(PlayerTiles* tiles) { engine::assignRetained(ATiles_, tiles); }
  virtual PlayerTiles* getBTiles() const { return BTiles_; }
  virtual void setBTiles(PlayerTiles* tiles) { engine::assignRetained(BTiles_, tiles); }
  // Turn order hangs on this action: its uid and type tell the AI who acts next. The win-points
  // probe swaps in a trial win through the virtual setter and then restores the old action, so an
  // override that reacts to changes would see both calls.
  virtual ActionData* getLastAction() const { return lastAction_; }
  virtual void setLastAction(ActionData* action) { engine::assignRetained(lastAction_, action); }
  virtual SeatTaskData* getTaskData() const { return taskData_; }
  virtual void setTaskData(SeatTaskData* task) { engine::assignRetained(taskData_, task); }
  // One level steers both sides in opposite directions: a level that gives B the best family gives
  // A the worst, and the reverse. Levels outside those pairs leave both sides on the normal
  // family.
  virtual MJAILevel getAILevel() const { return AILevel_; }
  virtual void setAILevel(MJAILevel level) { AILevel_ = level; }
  // Read by the best family only, and only when above zero. Once points times each-point reaches
  // it, that family wins and stops redoubling: with a target of 500, a 5-point hand at 100 each is
  // enough.
  virtual std::int64_t getAITargetGold() const { return AITargetGold_; }
  virtual void setAITargetGold(std::int64_t value) { AITargetGold_ = value; }
  virtual engine::Array* getOpenTiles() const { return openTiles_; }
  virtual void setOpenTiles(engine::Array* counts) { engine::assignRetained(openTiles_, counts); }
  // The wall as tile objects. AI decisions count its codes, and the best and worst families also
  // pick the tile they want to draw from it.
  virtual engine::Array* getRemainTiles() const { return remainTiles_; }
  virtual void setRemainTiles(engine::Array* tiles) { engine::assignRetained(remainTiles_, tiles); }
  // Stored separately from the wall array: replacing the array through setRemainTiles leaves this
  // number as it was.
  virtual int getRemainCount() const { return remainCount_; }
  virtual void setRemainCount(int count) { remainCount_ = count; }
  virtual engine::Array* getActionList() const { return actionList_; }
  virtual void setActionList(engine::Array* list) { engine::assignRetained(actionList_, list); }
  virtual bool getIsPlaying() const { return isPlaying_; }
  virtual void setIsPlaying(bool playing) { isPlaying_ = playing; }
  virtual std::int64_t getAScore() const { return AScore_; }
  virtual void setAScore(std::int64_t score) { AScore_ = score; }
  virtual std::int64_t getBScore() const { return BScore_; }
  virtual void setBScore(std::int64_t score) { BScore_ = score; }
  virtual float getBestChance() const { return bestChance_; }
  virtual void setBestChance(float chance) { bestChance_ = chance; }
  virtual float getClearPercent() const { return clearPercent_; }
  virtual void setClearPercent(float percent) { clearPercent_ = percent; }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  // The seat JSON of the table: SeatData::create(dictionary()) is a copy
  // that shares no record with it.
  engine::Dictionary* dictionary() const;

  engine::Dictionary* getPlayers() const { return players_; }
  engine::Dictionary* getPlayerTiles() const { return playerTiles_; }
  // The AI uses a null result to mean that the uid has no player at this table, and then proposes
  // nothing.
  PlayerData* getPlayerWithPlayerID(const engine::String* uid) const;
  // The decisions check this result for null before reading the hand, since a uid can be given
  // before its tiles are set.
  PlayerTiles* getPlayerTilesWithPlayerID(const engine::String* uid);
  PlayerData* getLastActionPlayer() const;
  PlayerTiles* getLastActionPlayerTiles();
  bool addPlayer(PlayerData* player);
  bool leavePlayer(const engine::String* uid);
  bool initPlayerTiles(PlayerTiles* aTiles, PlayerTiles* bTiles);
  int remainCountWithTile(const MahjongTile* tile, const engine::Array* list = nullptr) const;
  int remainCountWithTileList(const engine::Array* tiles,
                              const engine::Array* list = nullptr) const;
  std::int64_t getForceExitGold() const;

  // Moves; each returns true when applied.
  bool ready(engine::String* uid);
  bool draw(engine::String* uid, MahjongTile* tile);
  bool kongDraw(engine::String* uid, MahjongTile* tile);
  bool discard(engine::String* uid, MahjongTile* tile);
  bool chow(engine::String* uid, Meld* meld);
  bool pong(engine::String* uid, MahjongTile* tile);
  bool chowKong(engine::String* uid, MahjongTile* tile);
  bool pongKong(engine::String* uid, MahjongTile* tile);
  bool concealedKong(engine::String* uid, MahjongTile* tile);
  bool chowWin(engine::String* uid, MahjongTile* tile);
  bool drawWin(engine::String* uid, MahjongTile* tile);
  bool ting(engine::String* uid);
  // The AI compares the redoubles recorded in a side's tiles with the player's maximum before it
  // proposes another one; a maximum of zero or less sets no limit there.
  bool redouble(engine::String* uid, int count);
  // The AI treats winning as two steps. It first proposes this confirmation, and only when the
  // confirmation is the last action does it choose between taking the win and redoubling.
  bool confirmWin(engine::String* uid, MahjongTile* tile);
  bool pass(engine::String* uid);
  bool flow();
  bool hosting(engine::String* uid);
  bool cancelHost(engine::String* uid);
  bool completeTask(engine::String* uid);

  // Single-player hands (SeatDataDealer.cpp): the local deal, the tile a
  // local draw takes (a copy; the draw move removes it from the wall) and
  // the booking of a won hand in the single-player currency.
  bool startAloneGame();
  MahjongTile* drawTile(MahjongTile* preferred);
  bool settlement(engine::String* winnerUid, engine::String* loserUid, std::int64_t amount);
  // Moves the hand's tiles and the dealer mark of a seat to its new uid.
  void handOverSeat(engine::String* oldUid, engine::String* newUid);

  // The computer opponent (SeatDataAI.cpp): proposed moves that change
  // nothing; `isA` picks the side's decision family from `AILevel`.
  bool isNeedNextAI();
  // May return null even after isNeedNextAI said true, for example when A can win but is hosted,
  // so the caller has to handle an empty proposal.
  ActionData* nextAIAction();
  // The uid finds the tiles while `isA` only selects the family, so the two must describe the same
  // side; a mismatch would play one side's hand by the other side's strategy.
  ActionData* drawAIAction(engine::String* uid, bool isA);
  ActionData* kongDrawAIAction(engine::String* uid, bool isA);
  // Covers the whole choice offered when a draw is due: claim the opponent's discard as a kong,
  // pong or chow, or leave it and draw.
  ActionData* chowConfirmAIAction(engine::String* uid, MahjongTile* discard, bool isA);
  ActionData* discardConfirmAIAction(engine::String* uid, bool isA);
  ActionData* chowWinAIAction(engine::String* uid, MahjongTile* tile, bool isA);
  ActionData* drawWinAIAction(engine::String* uid, MahjongTile* tile, bool isA);
  // Not const, because the value is found by placing a trial win on the table for a moment. The
  // result is 0 when no settlement can be calculated, and very large values stop at the limits of
  // int.
  int chowWinPointWithPlayerAndTile(engine::String* uid, MahjongTile* tile);
  int drawWinPointWithPlayerAndTile(engine::String* uid, MahjongTile* tile);
  // The normal family draws without naming a tile, claims discards when it has no live waits, and
  // mixes chance into its win-or-redouble choice.
  ActionData* normalDrawAIAction(engine::String* uid);
  ActionData* normalChowConfirmAIAction(engine::String* uid, MahjongTile* discard);
  ActionData* normalDiscardConfirmAIAction(engine::String* uid);
  ActionData* normalChowWinAIAction(engine::String* uid, MahjongTile* tile);
  ActionData* normalDrawWinAIAction(engine::String* uid, MahjongTile* tile);
  // The best family looks at the opponent's waits and the remaining wall, names the tile it wants
  // to draw, and leaves the opponent's discards unclaimed.
  ActionData* bestDrawAIAction(engine::String* uid);
  ActionData* bestChowConfirmAIAction(engine::String* uid, MahjongTile* discard);
  ActionData* bestDiscardConfirmAIAction(engine::String* uid);
  ActionData* bestChowWinAIAction(engine::String* uid, MahjongTile* tile);
  ActionData* bestDrawWinAIAction(engine::String* uid, MahjongTile* tile);
  // The last step of the best discard decision, used when no ready-hand discard was chosen. It
  // needs a drawn tile and returns null without one.
  ActionData* AIBestDiscard(engine::String* uid);
  // The worst family steers its draws away from its own waits, throws back what it drew, and
  // redoubles until the limit stops it.
  ActionData* worstDrawAIAction(engine::String* uid);
  ActionData* worstChowConfirmAIAction(engine::String* uid, MahjongTile* discard);
  ActionData* worstDiscardConfirmAIAction(engine::String* uid);
  ActionData* worstChowWinAIAction(engine::String* uid, MahjongTile* tile);
  ActionData* worstDrawWinAIAction(engine::String* uid, MahjongTile* tile);
  ActionData* betterDrawAIAction(engine::String* uid);
  ActionData* betterChowConfirmAIAction(engine::String* uid, MahjongTile* discard);
  ActionData* betterDiscardConfirmAIAction(engine::String* uid);
  ActionData* betterChowWinAIAction(engine::String* uid, MahjongTile* tile);
  ActionData* betterDrawWinAIAction(engine::String* uid, MahjongTile* tile);
  ActionData* worseDrawAIAction(engine::String* uid);
  ActionData* worseChowConfirmAIAction(engine::String* uid, MahjongTile* discard);
  ActionData* worseDiscardConfirmAIAction(engine::String* uid);
  ActionData* worseChowWinAIAction(engine::String* uid, MahjongTile* tile);
  ActionData* worseDrawWinAIAction(engine::String* uid, MahjongTile* tile);

 protected:
  // Protected, so code outside the class and its subclasses gets its tables from the create
  // functions.
  SeatData() = default;

 private:
  void readPlayers(engine::Dictionary* players);
  void readPlayerCards(engine::Dictionary* players, engine::Dictionary* cards);
  void readCardPool(engine::Array* pool);
  void readRobotLevel(engine::Dictionary* dictionary);
  bool isLocalKey(const std::string& key) const;

  PlayerTiles* opponentOf(const PlayerTiles* owner) const;
  // The opponent whose latest discard is the claimed tile; null otherwise.
  PlayerTiles* discarderOf(const PlayerTiles* claimer, const MahjongTile* tile) const;
  bool drawFromWall(engine::String* uid, MahjongTile* tile, bool fromKong);
  void takeFromWall(const MahjongTile* tile);
  void logMove(engine::String* uid, ActionType type, engine::Array* tiles);
  void addOpenTiles(int code, int count);
  void recordScores();
  engine::Array* copyOf(MahjongTile* tile) const;

  engine::Dictionary* players_ = nullptr;
  engine::Dictionary* playerTiles_ = nullptr;
  int type_ = 0;
  engine::String* seatID_ = nullptr;
  engine::String* raceID_ = nullptr;
  engine::String* roomID_ = nullptr;
  engine::String* hallID_ = nullptr;
  engine::String* name_ = nullptr;
  int minPoint_ = 0;
  int eachPoint_ = 0;
  std::int64_t minGold_ = 0;
  // Starts at -1 rather than 0, so an unset maximum can be told apart from a maximum of zero.
  std::int64_t maxGold_ = -1;
  int dice1_ = 0;
  int dice2_ = 0;
  engine::String* dealerID_ = nullptr;
  PlayerData* A_ = nullptr;
  PlayerData* B_ = nullptr;
  PlayerTiles* ATiles_ = nullptr;
  PlayerTiles* BTiles_ = nullptr;
  ActionData* lastAction_ = nullptr;
  SeatTaskData* taskData_ = nullptr;
  // Until a level is set, both sides decide by the normal family.
  MJAILevel AILevel_ = kAILevelNormal;
  std::int64_t AITargetGold_ = 0;
  engine::Array* openTiles_ = nullptr;
  engine::Array* remainTiles_ = nullptr;
  int remainCount_ = 0;
  engine::Array* actionList_ = nullptr;
  bool isPlaying_ = false;
  std::int64_t AScore_ = 0;
  std::int64_t BScore_ = 0;
  float bestChance_ = 0;
  float clearPercent_ = 0;
};
