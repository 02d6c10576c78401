#pragma once

#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "data/HallData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/ActionData.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/SeatData.h"

// What a won hand is paid in, sent as the "type" of the settlement request.
// The protocol gives the numbers only; the names are ours.
enum SettlementType {
  kSettlementTypeBlood = 0,  // blood, the bar that opens treasure boxes
  kSettlementTypeGold = 1,   // gold
};

// The table manager: the process-wide owner of the current table and of its
// `HallType`, through which the table screens make every move.
//
// Every request has two roads. At single-player tables (kHallTypeAlone) the
// move is applied at once; at online and tournament tables it becomes a
// route of the game server, and the move comes back as a push event (or,
// with a robot opponent, as a reply carrying "bc" 1) that is applied here.
// Both roads end in the same kDid notification, declared below with the
// object it carries. A pushed move that the table refuses is answered with a
// restore of the whole table; an event without a table, or without a key its
// move needs, is ignored. A local leave during a hand is refused with
// PomeloManager::kRequestLeaveInvalid (no object). Main thread only.
class SeatDataManager : public DataManager {
 public:
  // The applied move (ActionData). A local draw that found a tile posts
  // kDidDraw or kDidKongDraw even when the move was refused, then with null.
  static constexpr const char* kDidDraw = "kDidDraw";
  static constexpr const char* kDidKongDraw = "kDidKongDraw";
  static constexpr const char* kDidPong = "kDidPong";
  static constexpr const char* kDidChow = "kDidChow";
  static constexpr const char* kDidPongKong = "kDidPongKong";
  static constexpr const char* kDidChowKong = "kDidChowKong";
  static constexpr const char* kDidConcealedKong = "kDidConcealedKong";
  static constexpr const char* kDidPass = "kDidPass";
  static constexpr const char* kDidTing = "kDidTing";
  static constexpr const char* kDidRedouble = "kDidRedouble";
  static constexpr const char* kDidConfirmWin = "kDidConfirmWin";
  // The discarded tile (MahjongTile): a copy of the caller's for a local
  // discard, the pushed one online.
  static constexpr const char* kDidDiscard = "kDidDiscard";
  // A local win: its SettlementData; a pushed win: the applied ActionData.
  static constexpr const char* kDidChowWin = "kDidChowWin";
  static constexpr const char* kDidDrawWin = "kDidDrawWin";
  // The hand ended drawn: no object.
  static constexpr const char* kDidFlow = "kDidFlow";
  // A local start, ready or restore: no object; a start or restore reply:
  // the new SeatData.
  static constexpr const char* kDidStartGame = "kDidStartGame";
  static constexpr const char* kDidRestore = "kDidRestore";
  static constexpr const char* kDidReadyBegin = "kDidReadyBegin";
  // A leave: the reply's uid (engine::String, or null); locally no object.
  static constexpr const char* kDidExitSeat = "kDidExitSeat";
  static constexpr const char* kDidForceExitSeat = "kDidForceExitSeat";
  // The uid (engine::String) of the player concerned.
  static constexpr const char* kDidHosting = "kDidHosting";
  static constexpr const char* kDidCancelHost = "kDidCancelHost";
  static constexpr const char* kDidAchieveTask = "kDidAchieveTask";
  static constexpr const char* kDidLeavePlayer = "kDidLeavePlayer";
  // The uid of "onReady" (engine::String, or null without one).
  static constexpr const char* kDidReadyBeginPlay = "kDidReadyBeginPlay";
  // The joining player (PlayerData).
  static constexpr const char* kDidAddPlayer = "kDidAddPlayer";
  // "onStartGame" at a table: no object.
  static constexpr const char* kDidOnStartGame = "kDidOnStartGame";
  // The settlement reply (engine::Dictionary).
  static constexpr const char* kDidSettlementGame = "kDidSettlementGame";

  static SeatDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  // Re-reads the robot names ("alone_name_config.json").
  void reloadConfig() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual SeatData* getData() const { return data_; }
  virtual void setData(SeatData* data) { engine::assignRetained(data_, data); }
  // `HallType`; 0 without a table.
  virtual int getType() const { return type_; }
  virtual void setType(int type) { type_ = type; }
  virtual bool getIsHelpB() const { return isHelpB_; }
  virtual void setIsHelpB(bool value) { isHelpB_ = value; }
  virtual bool getShowBTiles() const { return showBTiles_; }
  virtual void setShowBTiles(bool value) { showBTiles_ = value; }
  virtual bool getIsSelfLeave() const { return isSelfLeave_; }
  virtual void setIsSelfLeave(bool value) { isSelfLeave_ = value; }
  bool getEventsOn() const { return eventsOn_; }
  bool getWaitingWinResult() const { return waitingWinResult_; }

  // Element index modulo the list of robot names; null for a negative index
  // or without names.
  engine::String* aloneNameWithIndex(int index);

  // Analytics of a player who has lost all gold (single player, online).
  static void STALoneClear();
  static void STOnlineClear();

  bool requestExitSeat(engine::String* uid);
  bool requestForceExitSeat(engine::String* uid);
  bool requestReadyBegin(engine::String* uid);
  bool requestStartGame(engine::String* uid);
  bool requestDraw(engine::String* uid);
  bool requestDraw(engine::String* uid, MahjongTile* tile);
  bool requestKongDraw(engine::String* uid);
  bool requestKongDraw(engine::String* uid, MahjongTile* tile);
  bool requestDiscard(engine::String* uid, MahjongTile* tile);
  bool requestPong(engine::String* uid, MahjongTile* tile);
  bool requestChow(engine::String* uid, Meld* meld);
  bool requestPongKong(engine::String* uid, MahjongTile* tile);
  bool requestChowKong(engine::String* uid, MahjongTile* tile);
  bool requestConcealedKong(engine::String* uid, MahjongTile* tile);
  bool requestPass(engine::String* uid, bool send);
  bool requestTing(engine::String* uid, MahjongTile* tile);
  bool requestRedouble(engine::String* uid, int count);
  bool requestConfirmWin(engine::String* uid, MahjongTile* tile);
  bool requestChowWin(engine::String* uid, MahjongTile* tile, int point, std::int64_t score,
                      engine::Array* pointTypes);
  bool requestDrawWin(engine::String* uid, MahjongTile* tile, int point, std::int64_t score,
                      engine::Array* pointTypes);
  bool requestRestore();
  bool requestHosting(engine::String* uid);
  bool requestCancelHost(engine::String* uid);
  // `settlementType`: a SettlementType, sent as the body's "type".
  bool requestSettlement(engine::String* winner, int point, int settlementType);
  bool requestNeedRobot();
  bool requestStatistics(engine::String* uid);

  // A proposed move (from the play area or the computer opponent) as the
  // request of its type; false when nothing was requested.
  bool requestWithAction(ActionData* action);

  // The 21 push listeners of the current connection, registered once.
  void startOnEvent();
  void stopOnEvent();

  ~SeatDataManager() override;

 protected:
  friend class DataManager;
  SeatDataManager() = default;

 private:
  using Handler = void (SeatDataManager::*)(engine::Dictionary*);
  using TileMove = bool (SeatData::*)(engine::String*, MahjongTile*);

  bool isLocal() const { return type_ == kHallTypeAlone; }
  void observe(const char* name, Handler handler);
  void observeReply(const char* route, Handler handler);
  void registerObservers();
  void loadNames();

  // The online road.
  bool send(const char* route, engine::Dictionary* body);
  engine::Dictionary* moveBody(engine::String* uid);
  engine::Dictionary* moveBody(engine::String* uid, const MahjongTile* tile);
  void addRobotFlag(engine::Dictionary* body) const;
  bool bIsRobot() const;

  // The single-player road.
  void applied(bool ok, const char* notification, engine::Ref* object);
  bool requestTileMove(const char* route, const char* notification, TileMove move,
                       engine::String* uid, MahjongTile* tile);
  bool localDraw(engine::String* uid, MahjongTile* preferred, bool fromKong);
  bool localWin(engine::String* uid, MahjongTile* tile, bool selfDrawn);
  bool localRestore();

  // Pushes, and replies applied like them.
  void onJoin(engine::Dictionary* body);
  void onLeave(engine::Dictionary* body);
  void onReady(engine::Dictionary* body);
  void onStartGame(engine::Dictionary* body);
  void onDraw(engine::Dictionary* body);
  void onKongDraw(engine::Dictionary* body);
  void onPop(engine::Dictionary* body);
  void onPong(engine::Dictionary* body);
  void onChow(engine::Dictionary* body);
  void onPongKong(engine::Dictionary* body);
  void onChowKong(engine::Dictionary* body);
  void onConcealedKong(engine::Dictionary* body);
  void onTing(engine::Dictionary* body);
  void onChowHu(engine::Dictionary* body);
  void onDrawHu(engine::Dictionary* body);
  void onRedouble(engine::Dictionary* body);
  void onDiscard(engine::Dictionary* body);
  void onConfirmWin(engine::Dictionary* body);
  void onFlow(engine::Dictionary* body);
  void onHost(engine::Dictionary* body);
  void onCancelHost(engine::Dictionary* body);
  void applyDraw(engine::Dictionary* body, TileMove move, const char* notification);
  void applyDiscard(engine::Dictionary* body, bool readyDiscard);
  void applyTileMove(engine::Dictionary* body, TileMove move, const char* notification);
  void appliedPush(bool ok, const char* notification, engine::Ref* object);
  void noteAchieve(engine::Dictionary* body);

  void ignoreReply(engine::Dictionary* body);
  void didLeaveReply(engine::Dictionary* body, const char* notification);
  void didExitSeat(engine::Dictionary* body);
  void didForceExitSeat(engine::Dictionary* body);
  void didStartGame(engine::Dictionary* body);
  void didRestore(engine::Dictionary* body);
  static bool replyDrewTile(engine::Dictionary* body);
  void didDrawReply(engine::Dictionary* body);
  void didKongDrawReply(engine::Dictionary* body);
  void didTingReply(engine::Dictionary* body);
  void didSettlement(engine::Dictionary* body);
  void didNeedRobot(engine::Dictionary* body);

  bool eventsOn_ = false;
  bool waitingWinResult_ = false;
  SeatData* data_ = nullptr;
  int type_ = 0;
  bool isHelpB_ = false;
  bool showBTiles_ = false;
  bool isSelfLeave_ = false;
  engine::Array* names_ = nullptr;
  bool namesLoaded_ = false;
};
