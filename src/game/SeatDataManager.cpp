/*
 * Serves the moves of a table along two roads and keeps the current SeatData in step with either.
 * On a local table a request changes data_ at once and posts a notification; online it is packed
 * into a dictionary and handed to PomeloManager, and data_ changes when a push or a reply comes
 * back through NotificationCenter. The observers are set up by init, while startOnEvent and
 * stopOnEvent switch the server's push routes on and off. A pushed move that the table refuses
 * leads to requestRestore, whose reply replaces the table. A win claim sets waitingWinResult_,
 * which the start, restore and settlement replies clear again.
 */
#include "game/SeatDataManager.h"

#include <climits>

#include "app/GameApplicationBridge.h"
#include "data/AloneDataManager.h"
#include "data/ConfigDocument.h"
#include "data/RoomDataManager.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "game/CalculateFan.h"
#include "game/PointTypeBase.h"
#include "net/PomeloManager.h"

namespace {

// The pointer behind sharedManager and ExitManager. The report helpers below read it directly, so
// they must cope with null.
SeatDataManager* instance = nullptr;

// Push names subscribed in startOnEvent and dropped in stopOnEvent. Each has an entry of the same
// spelling in the kPushes table of registerObservers; a name added here without one there would be
// subscribed but handled by nobody in this class.
constexpr const char* kEvents[] = {
    "onJoin", "onLeave",  "onReady",      "onStartGame", "onDraw",     "onKongDraw",
    "onPop",  "onPong",   "onChow",       "onPongKong",  "onChowKong", "onConcealedKong",
    "onTing", "onChowHu", "onDrawHu",     "onRedouble",  "onDiscard",  "onConfirmWin",
    "onFlow", "onHost",   "onCancelHost",
};

// A start reply whose "seat" carries this "code" leaves the current table in place and posts
// nothing, see didStartGame.
constexpr int kStartSeatIgnoredCode = 5001;

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

engine::String* ownUid() {
  return engine::String::create(SeatData::localUid());
}

// Null counts as empty, so an optional uid needs one test.
bool isEmpty(const engine::String* text) {
  return !text || text->length() == 0;
}

// Compares the text, not the pointers. A null on either side gives false, so two missing uids do
// not pass for the same player.
bool sameUid(const engine::String* a, const engine::String* b) {
  return a && b && a->getString() == b->getString();
}

// A missing uid and an empty one both come back as null, which lets the handlers reject a body
// with a single test.
engine::String* uidFrom(engine::Dictionary* body, const char* key = "player") {
  auto* uid = engine::as<engine::String>(body->objectForKey(key));
  return isEmpty(uid) ? nullptr : uid;
}

// The tile of a code key; null when it is missing or no tile code.
MahjongTile* tileFrom(engine::Dictionary* body, const char* key = "card") {
  // Incoming codes are read as strings, whereas moveBody sends them out as integers.
  auto* text = engine::as<engine::String>(body->objectForKey(key));
  return text ? MahjongTile::creat(text->intValue()) : nullptr;
}

engine::Integer* integer(int value) {
  return engine::Integer::create(value);
}

// Accepts null, because observeReply hands over the result of its cast unchecked.
bool hasRobotFlag(engine::Dictionary* body) {
  return body && body->intForKey("bc") == 1;
}

// Wipe-out buckets of the analytics label.
std::string gamesBucket(int games) {
  // Small counts are reported exactly, larger ones by range: 50 gives "50", 51 gives "51~100" and
  // 3201 falls through to the last label.
  if (games <= 50) return std::to_string(games);
  static constexpr struct {
    int upTo;
    const char* label;
  } kBuckets[] = {{100, "51~100"},  {200, "101~200"},   {400, "201~400"},
                  {800, "401~800"}, {1600, "801~1600"}, {3200, "1601~3200"}};
  // The bounds must stay in ascending order, since the first one that fits wins: 150 fails 100,
  // fits 200 and is labelled "101~200".
  for (const auto& bucket : kBuckets) {
    if (games <= bucket.upTo) return bucket.label;
  }
  return "超过3200";
}

// The games since the last report, and the key set to the total.
int gamesSinceLastReport(PlayerData* a, const char* key) {
  // The total covers won, lost and drawn hands, so a new outcome counter would have to be added
  // here to be reported.
  const int games = a->getWinGamesCount() + a->getLoseGamesCount() + a->getDrawGamesCount();
  engine::UserDefault* store = engine::UserDefault::getInstance();
  const int last = store->getIntegerForKey(key, 0);
  // Stored on each call, so a report uses up its games and the next one starts counting from this
  // total.
  store->setIntegerForKey(key, games);
  // A total below the stored one means the counters have started over, and the whole total is then
  // taken. With 120 stored, a total of 150 gives 30, while a total of 8 gives 8.
  return games >= last ? games - last : games;
}

// The player whose gold ran out, when a report is due.
PlayerData* brokeLocalPlayer() {
  // Reads the pointer itself instead of calling sharedManager(), so having no manager simply means
  // no report.
  SeatDataManager* seats = instance;
  SeatData* seat = seats ? seats->getData() : nullptr;
  PlayerData* a = seat ? seat->getA() : nullptr;
  // Both callers use appMiddleLayer without a test of their own and rely on this one.
  if (!GameApplicationBridge::appMiddleLayer || !a || a->getGold() > 0) return nullptr;
  return a;
}

// Collects the type ids for the "point_types" field of a win request. A result without a fan list
// gives an empty array, not null.
engine::Array* fanTypeIDs(SettlementData* result) {
  auto* ids = engine::Array::create();
  engine::Array* fans = result->getMatchPointTypeList();
  if (!fans) return ids;
  for (engine::Ref* object : *fans) {
    if (auto* fan = engine::as<PointTypeBase>(object)) ids->addObject(integer(fan->getTypeID()));
  }
  return ids;
}

// The scorer's result for a proposed win, the table's last move put back.
SettlementData* probeWin(SeatData* seat, ActionData* win) {
  // The counted reference keeps the old action alive: the table lets go of its last action as soon
  // as another is set, and without this hold there would be nothing valid to put back.
  engine::RefPtr<ActionData> saved = seat->getLastAction();
  // The scorer is given just the table, so the proposed win has to stand as its last action while
  // it runs.
  seat->setLastAction(win);
  SettlementData* result = CalculateFan::calculateWithSeatData(seat);
  // Put back whether or not the scorer found a result, so a probe leaves the table's last action
  // as it was.
  seat->setLastAction(saved.get());
  return result;
}

}  // namespace

SeatDataManager* SeatDataManager::sharedManager() {
  return sharedInstance(instance);
}

void SeatDataManager::ExitManager() {
  exitInstance(instance);
}

// The table and the name list are held by retained raw pointers, so both have to be let go by
// hand.
SeatDataManager::~SeatDataManager() {
  setData(nullptr);
  engine::assignRetained<engine::Array>(names_, nullptr);
}

// The observers are added once per manager and independently of the connection. Whether the
// server's pushes reach them is decided by startOnEvent.
bool SeatDataManager::init() {
  if (!DataManager::init()) return false;
  registerObservers();
  return true;
}

// ---- configuration ---------------------------------------------------------

void SeatDataManager::reloadConfig() {
  loadNames();
}

void SeatDataManager::loadNames() {
  // Set before the file is read, so a failed read is not repeated at each name lookup;
  // reloadConfig is the way to try again.
  namesLoaded_ = true;
  // The old list is replaced before the read, so after a failure the list is empty instead of
  // holding names from an earlier load.
  engine::assignRetained(names_, engine::Array::create());
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("alone_name_config.json", "SeatDataManager::reloadConfig", document)) {
    return;
  }
  if (auto* list = engine::as<engine::Array>(document)) {
    for (engine::Ref* element : *list) {
      // Entries that are not strings are skipped, which keeps aloneNameWithIndex free of gaps.
      if (auto* name = engine::as<engine::String>(element)) names_->addObject(name);
    }
  }
}

// Indexes past the end wrap round: with 10 names, index 23 gives the name at position 3. A
// negative index or an empty list gives null, on which SeatData::settlement uses its own fallback
// name.
engine::String* SeatDataManager::aloneNameWithIndex(int index) {
  if (!namesLoaded_) loadNames();
  if (index < 0 || !names_ || names_->empty()) return nullptr;
  return engine::as<engine::String>(
      names_->objectAtIndex(static_cast<std::size_t>(index) % names_->count()));
}

// ---- connection ------------------------------------------------------------

void SeatDataManager::didConnectedServer() {
  // Cleared before the local test, so that after a new connection the next startOnEvent subscribes
  // again even if a local table is in use at this moment.
  eventsOn_ = false;
  // A local table does not depend on the server and survives a reconnect. An online table is
  // dropped and has to come back through a start or restore reply.
  if (isLocal()) return;
  type_ = 0;
  setData(nullptr);
}

void SeatDataManager::didDisconnectedServer() {
  // A local hand goes on without a connection; an online table is given up here as it is on
  // connecting.
  if (isLocal()) return;
  type_ = 0;
  setData(nullptr);
}

void SeatDataManager::startOnEvent() {
  // Makes repeated calls harmless: the routes are subscribed once until stopOnEvent or a new
  // connection clears the flag.
  if (eventsOn_) return;
  PomeloManager* pomelo = PomeloManager::sharedManger();
  // The flag stays false on this exit, so a later call tries again.
  if (!pomelo) return;
  for (const char* event : kEvents) pomelo->onRoute(event);
  eventsOn_ = true;
}

void SeatDataManager::stopOnEvent() {
  if (!eventsOn_) return;
  eventsOn_ = false;
  // Asks hasInstance() first, so stopping does not go through sharedManger() when no connection
  // manager exists. The flag is already down by then.
  if (!PomeloManager::hasInstance()) return;
  for (const char* event : kEvents) PomeloManager::sharedManger()->offRoute(event);
}

// ---- wipe-out reports ------------------------------------------------------

void SeatDataManager::STALoneClear() {
  // SeatData::settlement calls this once A's gold has reached zero and before it saves the
  // players, so the gold test in brokeLocalPlayer still sees the wipe-out.
  PlayerData* a = brokeLocalPlayer();
  if (!a) return;
  // The local and the online report use separate keys, so each measures the games since its own
  // last report.
  std::string bucket = gamesBucket(gamesSinceLastReport(a, "kALoneClearCount"));
  int startGold = engine::UserDefault::getInstance()->getIntegerForKey("kALoneStartGold", 100000);
  // With 30 games since the last report and the default start gold, the label reads
  // "30局_100000金币".
  engine::String* label =
      engine::String::createWithFormat("%s局_%d金币", bucket.c_str(), startGold);
  GameApplicationBridge::appMiddleLayer->onEvent("single_clear", label->getCString());
}

void SeatDataManager::STOnlineClear() {
  PlayerData* a = brokeLocalPlayer();
  if (!a) return;
  std::string bucket = gamesBucket(gamesSinceLastReport(a, "kOnlineClearCount"));
  // Neither instance nor its table needs a test here: brokeLocalPlayer returns a player only when
  // both exist.
  engine::String* room = instance->getData()->getName();
  engine::String* label = engine::String::createWithFormat("%s局_%s", bucket.c_str(),
                                                           room ? room->getCString() : "未知房间");
  GameApplicationBridge::appMiddleLayer->onEvent("2player_clear", label->getCString());
}

// ---- the online road -------------------------------------------------------

bool SeatDataManager::bIsRobot() const {
  // No table, or a table whose second seat is empty, counts as having no robot.
  return data_ && data_->getB() && data_->getB()->getRobot();
}

// Marks requests made at a table with a robot opponent. The same key on a reply makes observeReply
// treat that reply as the move itself.
void SeatDataManager::addRobotFlag(engine::Dictionary* body) const {
  if (bIsRobot()) body->setObject(integer(1), "bc");
}

// A null uid leaves "player" out of the body instead of sending an empty value.
engine::Dictionary* SeatDataManager::moveBody(engine::String* uid) {
  auto* body = engine::Dictionary::create();
  if (uid) body->setObject(uid, "player");
  return body;
}

engine::Dictionary* SeatDataManager::moveBody(engine::String* uid, const MahjongTile* tile) {
  engine::Dictionary* body = moveBody(uid);
  if (tile) body->setObject(integer(tile->getTile()), "card");
  return body;
}

// The request manager drops a request without a connection; handing it over
// is all this road promises.
bool SeatDataManager::send(const char* route, engine::Dictionary* body) {
  if (PomeloManager* pomelo = PomeloManager::sharedManger()) pomelo->addRequest(route, body);
  return true;
}

// ---- requests --------------------------------------------------------------

bool SeatDataManager::requestExitSeat(engine::String* uid) {
  const bool playing = data_ && data_->getIsPlaying();
  if (isLocal()) {
    // Locally, leaving in mid-hand is turned down through a notification, but the request still
    // counts as served, so the result is true in both cases.
    post(playing ? PomeloManager::kRequestLeaveInvalid : kDidExitSeat);
    return true;
  }
  engine::String* own = ownUid();
  // An empty uid stands for the local player.
  const bool self = isEmpty(uid) || sameUid(uid, own);
  // Another player cannot be sent away while a hand is being played; the player's own leave is
  // passed on to the server even then.
  if (!self && playing) return false;
  isSelfLeave_ = self;
  return send("game.seatHandler.leaveSeat", moveBody(self ? own : uid));
}

bool SeatDataManager::requestForceExitSeat(engine::String* uid) {
  if (isLocal()) {
    if (data_ && data_->getIsPlaying()) {
      PlayerData* a = data_->getA();
      AloneDataManager* alone = AloneDataManager::sharedManager();
      if (a && alone) {
        // Leaving a running local hand costs the table's force-exit gold, and the balance stops at
        // zero: 3000 gold with a charge of 5000 is stored as 0, not as -2000.
        std::int64_t left = a->getGold() - data_->getForceExitGold();
        alone->setAGold(left > 0 ? left : 0);
      }
      post(kDidForceExitSeat);
    } else {
      // Between hands a forced exit costs nothing and is announced as an ordinary one.
      post(kDidExitSeat);
    }
    return true;
  }
  return send("game.seatHandler.forcedLeaveSeat", moveBody(isEmpty(uid) ? ownUid() : uid));
}

bool SeatDataManager::requestReadyBegin(engine::String* uid) {
  if (isLocal()) {
    if (!data_) return false;
    // The local road readies A whatever uid was passed in.
    if (data_->getA()) data_->ready(data_->getA()->getUid());
    post(kDidReadyBegin);
    // The deal runs between the two notifications, so listeners of kDidReadyBegin still see the
    // table before the deal and those of kDidStartGame see the dealt hands.
    data_->startAloneGame();
    post(kDidStartGame);
    return true;
  }
  // Without a uid the body goes out with no "player". The leave, restore and hosting requests fill
  // in the local uid instead.
  return send("game.mahJongHandler.ready_game", moveBody(isEmpty(uid) ? nullptr : uid));
}

bool SeatDataManager::requestStartGame(engine::String* uid) {
  // Unlike requestReadyBegin, this deals at once without readying A or posting kDidReadyBegin.
  if (isLocal()) {
    if (!data_) return false;
    data_->startAloneGame();
    post(kDidStartGame);
    return true;
  }
  return send("game.mahJongHandler.startGame", moveBody(isEmpty(uid) ? nullptr : uid));
}

bool SeatDataManager::localDraw(engine::String* uid, MahjongTile* preferred, bool fromKong) {
  if (!data_) return false;
  // Picks a tile but leaves the wall untouched; the table changes in draw or kongDraw below. A
  // preferred tile is honoured as long as the wall still holds one, otherwise the pick is random.
  MahjongTile* tile = data_->drawTile(preferred);
  if (!tile) {
    // An empty wall ends the hand drawn; the request is then served.
    const bool flowed = data_->flow();
    if (flowed) post(kDidFlow);
    return flowed;
  }
  bool ok = fromKong ? data_->kongDraw(uid, tile) : data_->draw(uid, tile);
  // The screens redraw after every local draw that found a tile, applied
  // or not.
  post(fromKong ? kDidKongDraw : kDidDraw, ok ? data_->getLastAction() : nullptr);
  // False here means that a tile was found but the table refused the draw; the notification then
  // went out with a null action, so listeners must accept one.
  return ok;
}

// Online this names no tile: the card comes back with the reply or the push.
bool SeatDataManager::requestDraw(engine::String* uid) {
  if (isLocal()) return localDraw(uid, nullptr, false);
  engine::Dictionary* body = moveBody(uid);
  addRobotFlag(body);
  return send("game.mahJongExHandler.drawCard", body);
}

// Asks for a particular tile. Online it travels as "card" on a route of its own; locally it is a
// preference that drawTile may be unable to meet.
bool SeatDataManager::requestDraw(engine::String* uid, MahjongTile* tile) {
  if (isLocal()) return localDraw(uid, tile, false);
  engine::Dictionary* body = moveBody(uid, tile);
  addRobotFlag(body);
  return send("game.mahJongExHandler.self_draw", body);
}

bool SeatDataManager::requestKongDraw(engine::String* uid) {
  if (isLocal()) return localDraw(uid, nullptr, true);
  engine::Dictionary* body = moveBody(uid);
  addRobotFlag(body);
  return send("game.mahJongExHandler.kong_draw", body);
}

// The kong draw for a particular tile, with the same split between preference and "card" as
// requestDraw.
bool SeatDataManager::requestKongDraw(engine::String* uid, MahjongTile* tile) {
  if (isLocal()) return localDraw(uid, tile, true);
  engine::Dictionary* body = moveBody(uid, tile);
  addRobotFlag(body);
  return send("game.mahJongExHandler.self_kong_draw", body);
}

// The local counterpart of appliedPush. A refused move posts nothing and fetches nothing, since
// the caller learns of it from the returned false.
void SeatDataManager::applied(bool ok, const char* notification, engine::Ref* object) {
  if (ok) post(notification, object);
}

bool SeatDataManager::requestDiscard(engine::String* uid, MahjongTile* tile) {
  if (isLocal()) {
    bool ok = data_ && tile && data_->discard(uid, tile);
    // Listeners get a copy of the discarded tile, not the last action that the claim moves post.
    applied(ok, kDidDiscard, ok ? MahjongTile::creat(tile) : nullptr);
    return ok;
  }
  if (!tile) return false;
  engine::Dictionary* body = moveBody(uid, tile);
  // The tile's status travels as "type", the key by which onPop tells a ready discard from a plain
  // one.
  body->setObject(integer(tile->getStatus()), "type");
  addRobotFlag(body);
  return send("game.mahJongExHandler.popcard", body);
}

// One request of a move on a tile: applied at once locally, else sent.
bool SeatDataManager::requestTileMove(const char* route, const char* notification, TileMove move,
                                      engine::String* uid, MahjongTile* tile) {
  if (isLocal()) {
    // The move is a pointer to a SeatData member, so a single body serves the four claims below.
    // The null tests come first and keep it from running without a table or a tile.
    bool ok = data_ && tile && (data_->*move)(uid, tile);
    // Read after the move, because applying it replaces the table's last action.
    applied(ok, notification, ok ? data_->getLastAction() : nullptr);
    return ok;
  }
  engine::Dictionary* body = moveBody(uid, tile);
  addRobotFlag(body);
  return send(route, body);
}

// The pong and kong requests share requestTileMove and differ in three things that must match one
// another: the route, the notification and the SeatData member.
bool SeatDataManager::requestPong(engine::String* uid, MahjongTile* tile) {
  return requestTileMove("game.mahJongExHandler.pong_card", kDidPong, &SeatData::pong, uid, tile);
}

bool SeatDataManager::requestPongKong(engine::String* uid, MahjongTile* tile) {
  return requestTileMove("game.mahJongExHandler.pong_kong", kDidPongKong, &SeatData::pongKong, uid,
                         tile);
}

bool SeatDataManager::requestChowKong(engine::String* uid, MahjongTile* tile) {
  return requestTileMove("game.mahJongExHandler.chow_kong", kDidChowKong, &SeatData::chowKong, uid,
                         tile);
}

bool SeatDataManager::requestConcealedKong(engine::String* uid, MahjongTile* tile) {
  return requestTileMove("game.mahJongExHandler.concealed_card", kDidConcealedKong,
                         &SeatData::concealedKong, uid, tile);
}

// A win claim carries no condition, so its tile may be missing.
bool SeatDataManager::requestConfirmWin(engine::String* uid, MahjongTile* tile) {
  if (isLocal()) {
    bool ok = data_ && data_->confirmWin(uid, tile);
    applied(ok, kDidConfirmWin, ok ? data_->getLastAction() : nullptr);
    return ok;
  }
  engine::Dictionary* body = moveBody(uid, tile);
  addRobotFlag(body);
  return send("game.mahJongExHandler.confirm_win", body);
}

bool SeatDataManager::requestChow(engine::String* uid, Meld* meld) {
  if (isLocal()) {
    bool ok = data_ && meld && data_->chow(uid, meld);
    applied(ok, kDidChow, ok ? data_->getLastAction() : nullptr);
    return ok;
  }
  engine::Array* tiles = meld ? meld->array() : nullptr;
  // Online a chow needs exactly three tiles; anything else is refused before a body is built.
  if (!tiles || tiles->count() != 3) return false;
  auto* codes = engine::Array::create();
  // The codes keep the meld's own order. In the other direction onChow reads the first of the
  // three as the claimed tile, so the order carries meaning.
  for (engine::Ref* object : *tiles) codes->addObject(integer(MahjongTile::codeOf(object)));
  engine::Dictionary* body = moveBody(uid);
  body->setObject(codes, "cards");
  addRobotFlag(body);
  return send("game.mahJongExHandler.chow_card", body);
}

// With sendIt false the pass is applied to an online table without telling the server. When it is
// sent, it goes out on the "discard" route, which means passing here; a tile leaves the hand
// through "popcard".
bool SeatDataManager::requestPass(engine::String* uid, bool sendIt) {
  if (isLocal() || !sendIt) {
    bool ok = data_ && data_->pass(uid);
    applied(ok, kDidPass, ok ? data_->getLastAction() : nullptr);
    return ok;
  }
  engine::Dictionary* body = moveBody(uid);
  addRobotFlag(body);
  return send("game.mahJongExHandler.discard", body);
}

bool SeatDataManager::requestTing(engine::String* uid, MahjongTile* tile) {
  if (isLocal()) {
    // The declaration stands only with its discard: a tile the hand cannot
    // discard would leave the player declared ready on a hand that never
    // gave up a tile, so the move is refused before the table changes.
    PlayerTiles* owner = data_ ? data_->getPlayerTilesWithPlayerID(uid) : nullptr;
    // A hand can give up a tile when its size leaves 2 after division by three: 14, or 11 with one
    // meld set aside. A hand of 13 leaves 1 and is refused.
    if (!owner || !tile || owner->handCount(tile->getTile()) == 0 || owner->handSize() % 3 != 2) {
      return false;
    }
    if (!data_->ting(uid)) return false;
    // Posted before the discard, so listeners learn of the declaration first and of its tile
    // second.
    post(kDidTing, data_->getLastAction());
    // The caller's tile becomes the ready discard, as the play area shows it.
    const MahjongTileStatus status = tile->getStatus();
    // Marked before the discard so that the table receives the tile as a ready discard; marking it
    // afterwards would come too late for what discard does with the status.
    tile->setStatus(kTileStatusTingDiscard);
    bool ok = data_->discard(uid, tile);
    // A refused discard gives the caller's tile its old status back, so it is not shown as a ready
    // discard.
    if (!ok) tile->setStatus(status);
    applied(ok, kDidDiscard, ok ? MahjongTile::creat(tile) : nullptr);
    return ok;
  }
  engine::Dictionary* body = moveBody(uid, tile);
  addRobotFlag(body);
  return send("game.mahJongExHandler.ting_card", body);
}

bool SeatDataManager::requestRedouble(engine::String* uid, int count) {
  if (isLocal()) {
    bool ok = data_ && data_->redouble(uid, count);
    applied(ok, kDidRedouble, ok ? data_->getLastAction() : nullptr);
    return ok;
  }
  if (count < 1) return false;
  engine::Dictionary* body = moveBody(uid);
  body->setObject(integer(count), "redouble");
  addRobotFlag(body);
  return send("game.mahJongExHandler.redouble_win", body);
}

// Runs a local win in a fixed order: probe, apply to the table, score, move the gold, notify. The
// probe works on a copy of the tile and leaves the table as it found it.
bool SeatDataManager::localWin(engine::String* uid, MahjongTile* tile, bool selfDrawn) {
  if (!data_ || !tile) return false;
  // A win the scorer cannot book would end the hand without a settlement,
  // so it is refused before the table changes.
  ActionType type = selfDrawn ? kActionTypeDrawWin : kActionTypeChowWin;
  if (!probeWin(data_,
                ActionData::create(uid, type,
                                   engine::Array::createWithObjects({MahjongTile::creat(tile)})))) {
    engine::log("Warning: SeatDataManager::localWin: the win scores nothing");
    return false;
  }
  bool moved =
      selfDrawn ? data_->drawWin(uid, MahjongTile::creat(tile)) : data_->chowWin(uid, tile);
  if (!moved) return false;
  // Scored again because the probe used a proposed action; now the last action is the one the
  // table recorded when it took the win.
  SettlementData* result = CalculateFan::calculateWithSeatData(data_);
  if (!result) {
    engine::log("Warning: SeatDataManager::localWin: the win scores nothing");
    return false;
  }
  // Formed in 64 bits: a stake product beyond the 32-bit range must not wrap
  // into a payment the other way round.
  data_->settlement(result->getWinPlayerID(), result->getLosePlayerID(), result->pointProduct());
  // Posted after the settlement, so listeners find the gold already moved. If B ran out of gold,
  // the next opponent already sits in its place.
  post(selfDrawn ? kDidDrawWin : kDidChowWin, result);
  return true;
}

namespace {

// The body shared by both win claims. The player goes under "winner" here, not under "player" as
// in the other moves.
engine::Dictionary* winBody(engine::String* uid, MahjongTile* tile, int point, std::int64_t score,
                            engine::Array* pointTypes) {
  auto* body = engine::Dictionary::create();
  if (uid) body->setObject(uid, "winner");
  if (tile) body->setObject(engine::Integer::create(tile->getTile()), "card");
  body->setObject(engine::Integer::create(point), "point");
  // Sent as text because the score is a 64-bit value, while the Integer objects used for the other
  // fields are built from an int.
  body->setObject(engine::String::createWithFormat("%lld", static_cast<long long>(score)), "score");
  // The key is present even without fans, as an empty list.
  body->setObject(pointTypes ? pointTypes : engine::Array::create(), "point_types");
  return body;
}

}  // namespace

// The point, score and fan types count online only; a local win is scored afresh in localWin and
// ignores them.
bool SeatDataManager::requestChowWin(engine::String* uid, MahjongTile* tile, int point,
                                     std::int64_t score, engine::Array* pointTypes) {
  if (isLocal()) return localWin(uid, tile, false);
  engine::Dictionary* body = winBody(uid, tile, point, score, pointTypes);
  addRobotFlag(body);
  // Set before sending, so that from now on onLeave ignores a departing opponent until a
  // settlement, start or restore reply clears the flag.
  waitingWinResult_ = true;
  return send("game.mahJongExHandler.chow_hucard", body);
}

// Differs from requestChowWin in its route and in the self-drawn flag given to localWin.
bool SeatDataManager::requestDrawWin(engine::String* uid, MahjongTile* tile, int point,
                                     std::int64_t score, engine::Array* pointTypes) {
  if (isLocal()) return localWin(uid, tile, true);
  engine::Dictionary* body = winBody(uid, tile, point, score, pointTypes);
  addRobotFlag(body);
  waitingWinResult_ = true;
  return send("game.mahJongExHandler.hucard", body);
}

bool SeatDataManager::localRestore() {
  // A table is rebuilt only between hands. A running hand is kept as it is, and the notification
  // alone makes the screens show it again.
  if (data_ && !data_->getIsPlaying()) {
    RoomDataManager* rooms = RoomDataManager::sharedManager();
    AloneDataManager* alone = AloneDataManager::sharedManager();
    engine::String* hall = data_->getHallID();
    engine::String* room = data_->getRoomID();
    RoomData* roomData = rooms && hall && room
                             ? rooms->roomDataWithID(hall->getCString(), room->getCString())
                             : nullptr;
    // If no new seat can be made, the old table stays in use and kDidRestore is still posted.
    if (SeatData* fresh = alone ? alone->createAloneSeat(roomData) : nullptr) setData(fresh);
  }
  post(kDidRestore);
  return true;
}

bool SeatDataManager::requestRestore() {
  if (isLocal()) return localRestore();
  // Waiting requests belong to the table about to be replaced. They must be cleared before the
  // restore is queued, or the restore would be cleared with them.
  PomeloManager::clearRequests();
  return send("game.mahJongHandler.restore_seat", moveBody(ownUid()));
}

bool SeatDataManager::requestHosting(engine::String* uid) {
  if (isLocal()) {
    if (!data_ || !data_->getA()) return false;
    // The local road hosts A and ignores the uid passed in, and A's uid is also what listeners
    // receive.
    data_->hosting(data_->getA()->getUid());
    post(kDidHosting, data_->getA()->getUid());
    return true;
  }
  return send("game.seatHandler.player_hosting", moveBody(isEmpty(uid) ? ownUid() : uid));
}

bool SeatDataManager::requestCancelHost(engine::String* uid) {
  if (isLocal()) {
    if (!data_ || !data_->getA()) return false;
    // As in requestHosting, the local road acts on A whatever uid is given.
    data_->cancelHost(data_->getA()->getUid());
    post(kDidCancelHost, data_->getA()->getUid());
    return true;
  }
  return send("game.seatHandler.cancel_hosting", moveBody(isEmpty(uid) ? ownUid() : uid));
}

// Has no local branch: a local hand is booked by localWin through SeatData::settlement.
bool SeatDataManager::requestSettlement(engine::String* winner, int point, int settlementType) {
  auto* body = engine::Dictionary::create();
  if (winner) body->setObject(winner, "winner");
  body->setObject(integer(settlementType), "type");
  body->setObject(integer(point), "point");
  return send("game.seatHandler.winner_settlement", body);
}

bool SeatDataManager::requestNeedRobot() {
  engine::Dictionary* body = moveBody(ownUid());
  // Set directly instead of through addRobotFlag, which would leave it out as long as no robot
  // sits at the table. didNeedRobot looks for it in the reply.
  body->setObject(integer(1), "bc");
  return send("game.robotHandler.need_robot", body);
}

bool SeatDataManager::requestStatistics(engine::String* uid) {
  return send("user.commonHandler.notify_share", moveBody(uid));
}

// Replays an action object through the matching request, so a move described as data takes the
// same local or online road as one made by hand. An action type without a case is refused.
bool SeatDataManager::requestWithAction(ActionData* action) {
  if (!action) return false;
  engine::String* uid = action->getID();
  MahjongTile* first = action->firstTile();
  switch (action->getType()) {
    case kActionTypeDraw:
      // A draw without a tile is a valid request and leaves the choice open, which is why the null
      // tile picks the other overload.
      return first ? requestDraw(uid, first) : requestDraw(uid);
    case kActionTypeKongDraw:
      return first ? requestKongDraw(uid, first) : requestKongDraw(uid);
    case kActionTypeDiscard:
      return requestDiscard(uid, first);
    case kActionTypePong:
      return requestPong(uid, first);
    case kActionTypeChowKong:
      return requestChowKong(uid, first);
    case kActionTypePongKong:
      return requestPongKong(uid, first);
    case kActionTypeConcealedKong:
      return requestConcealedKong(uid, first);
    case kActionTypeTing:
      return requestTing(uid, first);
    case kActionTypeConfirmWin:
      return requestConfirmWin(uid, first);
    case kActionTypeChow: {
      engine::Array* tiles = action->getTiles();
      // Exactly three tiles are needed, because the middle one is found below by dividing their
      // sum by three.
      if (!tiles || tiles->count() != 3) return false;
      int sum = 0;
      for (engine::Ref* object : *tiles) sum += MahjongTile::codeOf(object);
      // For a run the mean is the middle tile: codes 6, 4 and 5 add up to 15, giving 5 as the key.
      // The first tile, here 6, is the claimed one, so the order of the action's tiles matters.
      Meld* chow = Meld::createWithChow(MahjongTile::creat(sum / 3), MahjongTile::creat(first));
      return chow && requestChow(uid, chow);
    }
    case kActionTypeChowWin:
    case kActionTypeDrawWin: {
      if (!data_ || !first) return false;
      // The points and fan types come from a probe of the table as it stands. A win that scores
      // nothing is refused here, before anything is sent or applied.
      SettlementData* result = probeWin(data_, action);
      if (!result) return false;
      const bool selfDrawn = action->getType() == kActionTypeDrawWin;
      return selfDrawn ? requestDrawWin(uid, first, result->getAllPoint(), result->pointProduct(),
                                        fanTypeIDs(result))
                       : requestChowWin(uid, first, result->getAllPoint(), result->pointProduct(),
                                        fanTypeIDs(result));
    }
    case kActionTypeRedouble: {
      PlayerTiles* tiles = data_ ? data_->getPlayerTilesWithPlayerID(uid) : nullptr;
      // The request carries the new level, not the step: a player at redouble 1 asks for 2.
      return tiles && requestRedouble(uid, tiles->getRedouble() + 1);
    }
    default:
      return false;
  }
}

// ---- observers -------------------------------------------------------------

void SeatDataManager::observe(const char* name, Handler handler) {
  engine::NotificationCenter::getInstance()->addObserver(
      this,
      [this, handler](engine::Ref* object) {
        // A push without a body still counts ("onStartGame", "onFlow"); the
        // handlers of the others find their keys missing.
        auto* body = engine::as<engine::Dictionary>(object);
        (this->*handler)(body ? body : engine::Dictionary::create());
      },
      name);
}

// A reply carrying "bc" 1 is the move itself (a robot opponent's table has
// no push for it); any other reply leaves the work to the push.
void SeatDataManager::observeReply(const char* route, Handler handler) {
  engine::NotificationCenter::getInstance()->addObserver(
      this,
      [this, handler](engine::Ref* object) {
        auto* body = engine::as<engine::Dictionary>(object);
        // A null body fails this test, so a handler registered here receives a real dictionary.
        // Running the handler for unflagged replies too would apply a move once for the reply and
        // again for its push.
        if (hasRobotFlag(body)) (this->*handler)(body);
      },
      route);
}

void SeatDataManager::registerObservers() {
  // Names handled whatever the body says: the server's pushes, and replies that concern the seat
  // or the whole table. The hosting replies are ignored because onHost and onCancelHost do that
  // work.
  static constexpr struct {
    const char* name;
    Handler handler;
  } kPushes[] = {
      {"onJoin", &SeatDataManager::onJoin},
      {"onLeave", &SeatDataManager::onLeave},
      {"onReady", &SeatDataManager::onReady},
      {"onStartGame", &SeatDataManager::onStartGame},
      {"onDraw", &SeatDataManager::onDraw},
      {"onKongDraw", &SeatDataManager::onKongDraw},
      {"onPop", &SeatDataManager::onPop},
      {"onPong", &SeatDataManager::onPong},
      {"onChow", &SeatDataManager::onChow},
      {"onPongKong", &SeatDataManager::onPongKong},
      {"onChowKong", &SeatDataManager::onChowKong},
      {"onConcealedKong", &SeatDataManager::onConcealedKong},
      {"onTing", &SeatDataManager::onTing},
      {"onChowHu", &SeatDataManager::onChowHu},
      {"onDrawHu", &SeatDataManager::onDrawHu},
      {"onRedouble", &SeatDataManager::onRedouble},
      {"onDiscard", &SeatDataManager::onDiscard},
      {"onConfirmWin", &SeatDataManager::onConfirmWin},
      {"onFlow", &SeatDataManager::onFlow},
      {"onHost", &SeatDataManager::onHost},
      {"onCancelHost", &SeatDataManager::onCancelHost},
      {"game.seatHandler.leaveSeat", &SeatDataManager::didExitSeat},
      {"game.seatHandler.forcedLeaveSeat", &SeatDataManager::didForceExitSeat},
      {"game.mahJongHandler.startGame", &SeatDataManager::didStartGame},
      {"game.mahJongHandler.restore_seat", &SeatDataManager::didRestore},
      {"game.seatHandler.player_hosting", &SeatDataManager::ignoreReply},
      {"game.seatHandler.cancel_hosting", &SeatDataManager::ignoreReply},
      {"game.seatHandler.winner_settlement", &SeatDataManager::didSettlement},
  };
  // Replies to moves, handled only with "bc" 1. Many share the push's handler; draws differ
  // because a reply may report an empty wall, and the ready declaration because its reply also
  // stands for the discard.
  static constexpr struct {
    const char* route;
    Handler handler;
  } kMoveReplies[] = {
      {"game.mahJongHandler.ready_game", &SeatDataManager::onReady},
      {"game.mahJongExHandler.drawCard", &SeatDataManager::didDrawReply},
      {"game.mahJongExHandler.self_draw", &SeatDataManager::didDrawReply},
      {"game.mahJongExHandler.kong_draw", &SeatDataManager::didKongDrawReply},
      {"game.mahJongExHandler.self_kong_draw", &SeatDataManager::didKongDrawReply},
      {"game.mahJongExHandler.popcard", &SeatDataManager::onPop},
      {"game.mahJongExHandler.pong_card", &SeatDataManager::onPong},
      {"game.mahJongExHandler.chow_card", &SeatDataManager::onChow},
      {"game.mahJongExHandler.pong_kong", &SeatDataManager::onPongKong},
      {"game.mahJongExHandler.chow_kong", &SeatDataManager::onChowKong},
      {"game.mahJongExHandler.concealed_card", &SeatDataManager::onConcealedKong},
      {"game.mahJongExHandler.discard", &SeatDataManager::onDiscard},
      {"game.mahJongExHandler.redouble_win", &SeatDataManager::onRedouble},
      {"game.mahJongExHandler.confirm_win", &SeatDataManager::onConfirmWin},
      {"game.mahJongExHandler.chow_hucard", &SeatDataManager::onChowHu},
      {"game.mahJongExHandler.hucard", &SeatDataManager::onDrawHu},
      {"game.mahJongExHandler.ting_card", &SeatDataManager::didTingReply},
  };
  for (const auto& push : kPushes) observe(push.name, push.handler);
  for (const auto& reply : kMoveReplies) observeReply(reply.route, reply.handler);
  // The robot reply needs "bc" 1 and a true "result".
  observe("game.robotHandler.need_robot", &SeatDataManager::didNeedRobot);
}

// ---- pushes ----------------------------------------------------------------

void SeatDataManager::noteAchieve(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  // Any non-zero "achieve" marks a completed task of the player named in the same body.
  if (!uid || body->intForKey("achieve") == 0 || !data_) return;
  data_->completeTask(uid);
  // Sent by the callers' order after the move's own notification, so listeners hear of the move
  // first.
  post(kDidAchieveTask, uid);
}

// A move the table refuses means it no longer matches the server's: the
// whole table is fetched again instead of the notification.
// The move is applied before the last action is read: the table replaces
// (and frees) its last action when it applies a move, so the object posted is
// always the move just applied.
void SeatDataManager::appliedPush(bool ok, const char* notification, engine::Ref* object) {
  if (!ok) {
    // The restore reply ends in kDidRestore, which takes the place of the notification that is
    // skipped here.
    requestRestore();
    return;
  }
  post(notification, object);
}

void SeatDataManager::applyTileMove(engine::Dictionary* body, TileMove move,
                                    const char* notification) {
  engine::String* uid = uidFrom(body);
  MahjongTile* tile = tileFrom(body);
  // An incomplete body is dropped quietly. A restore is requested just for a complete move that
  // the table refuses.
  if (!data_ || !uid || !tile) return;
  const bool ok = (data_->*move)(uid, tile);
  appliedPush(ok, notification, data_->getLastAction());
  noteAchieve(body);
}

void SeatDataManager::onJoin(engine::Dictionary* body) {
  auto* record = body->dictionaryForKey("player");
  PlayerData* player = record ? PlayerData::create(record) : nullptr;
  if (!data_ || !player || isEmpty(player->getUid())) return;
  // The local player's own join is skipped, since what follows would seat that player as B, the
  // opponent.
  if (player->getUid()->getString() == SeatData::localUid()) return;
  data_->addPlayer(player);
  // The newcomer takes the opponent's seat. A robot arrives here too, by way of didNeedRobot.
  data_->setB(player);
  post(kDidAddPlayer, player);
}

void SeatDataManager::onLeave(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  // While a win claim awaits its result the opponent's departure is not announced. Otherwise it is
  // posted, but the player stays in the table's data.
  if (!data_ || !uid || waitingWinResult_ || uid->getString() == SeatData::localUid()) return;
  post(kDidLeavePlayer, uid);
}

void SeatDataManager::onReady(engine::Dictionary* body) {
  if (!data_) return;
  engine::String* uid = uidFrom(body);
  if (uid) data_->ready(uid);
  // Posted even when the push names no player, so listeners must accept a null uid.
  post(kDidReadyBeginPlay, uid);
}

// Like every event, ignored without a table: there is no hand to start.
void SeatDataManager::onStartGame(engine::Dictionary* /*body*/) {
  if (!data_) return;
  // Announces the start without touching the table; new hands come with the reply handled in
  // didStartGame.
  post(kDidOnStartGame);
}

// "len" belongs to the draw it comes with: a draw that is ignored (no table,
// player or card) leaves the wall count as it was.
void SeatDataManager::applyDraw(engine::Dictionary* body, TileMove move, const char* notification) {
  // Tested here although applyTileMove tests the same again, because the wall count below must not
  // change for a draw that is then dropped.
  if (!data_ || !uidFrom(body) || !tileFrom(body)) return;
  if (body->hasKey("len")) data_->setRemainCount(body->intForKey("len"));
  applyTileMove(body, move, notification);
}

void SeatDataManager::onDraw(engine::Dictionary* body) {
  applyDraw(body, &SeatData::draw, kDidDraw);
}

void SeatDataManager::onKongDraw(engine::Dictionary* body) {
  applyDraw(body, &SeatData::kongDraw, kDidKongDraw);
}

void SeatDataManager::onPop(engine::Dictionary* body) {
  // The "type" of a discard is a tile status, the same value requestDiscard sends.
  applyDiscard(body, body->intForKey("type") == kTileStatusTingDiscard);
}

// Shared by onPop, which reads the mark from the body, and didTingReply, which sets it regardless.
void SeatDataManager::applyDiscard(engine::Dictionary* body, bool readyDiscard) {
  engine::String* uid = uidFrom(body);
  MahjongTile* tile = tileFrom(body);
  if (!data_ || !uid || !tile) return;
  // Has to precede discard, so that the table gets the tile already marked.
  if (readyDiscard) tile->setStatus(kTileStatusTingDiscard);
  appliedPush(data_->discard(uid, tile), kDidDiscard, tile);
}

void SeatDataManager::onPong(engine::Dictionary* body) {
  applyTileMove(body, &SeatData::pong, kDidPong);
}

void SeatDataManager::onPongKong(engine::Dictionary* body) {
  applyTileMove(body, &SeatData::pongKong, kDidPongKong);
}

void SeatDataManager::onChowKong(engine::Dictionary* body) {
  applyTileMove(body, &SeatData::chowKong, kDidChowKong);
}

void SeatDataManager::onConcealedKong(engine::Dictionary* body) {
  applyTileMove(body, &SeatData::concealedKong, kDidConcealedKong);
}

void SeatDataManager::onChowHu(engine::Dictionary* body) {
  applyTileMove(body, &SeatData::chowWin, kDidChowWin);
}

void SeatDataManager::onDrawHu(engine::Dictionary* body) {
  applyTileMove(body, &SeatData::drawWin, kDidDrawWin);
}

void SeatDataManager::onConfirmWin(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  // The key must be present, but its value need not name a tile: confirmWin is then called with
  // null, just as requestConfirmWin allows a missing tile.
  if (!data_ || !uid || !body->hasKey("card")) return;
  const bool ok = data_->confirmWin(uid, tileFrom(body));
  appliedPush(ok, kDidConfirmWin, data_->getLastAction());
}

void SeatDataManager::onChow(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  engine::Array* codes = body->arrayForKey("cards");
  // Fewer or more than three codes cannot be turned into a key by the division below.
  if (!data_ || !uid || !codes || codes->count() != 3) return;
  int sum = 0;
  for (engine::Ref* object : *codes) {
    auto* code = engine::as<engine::String>(object);
    // One entry that is not a string drops the push before the table changes.
    if (!code) return;
    sum += code->intValue();
  }
  // Safe to use without a test: the list holds three entries and the loop has checked that they
  // are strings.
  auto* firstCode = engine::as<engine::String>(codes->firstObject());
  MahjongTile* claimed = MahjongTile::creat(firstCode->intValue());
  // The mean of a run is its middle tile: "7", "5" and "6" add up to 18, so the key is 6 and the
  // claimed tile is 7.
  MahjongTile* key = MahjongTile::creat(sum / 3);
  if (!claimed || !key) return;
  const bool ok = data_->chow(uid, Meld::createWithChow(key, claimed));
  appliedPush(ok, kDidChow, data_->getLastAction());
  noteAchieve(body);
}

// Applies the declaration alone. Its discard comes as a separate push, or from didTingReply when
// the reply stands for both.
void SeatDataManager::onTing(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  if (!data_ || !uid) return;
  const bool ok = data_->ting(uid);
  appliedPush(ok, kDidTing, data_->getLastAction());
  noteAchieve(body);
}

void SeatDataManager::onRedouble(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  if (!data_ || !uid || !body->hasKey("redouble")) return;
  const bool ok = data_->redouble(uid, body->intForKey("redouble"));
  appliedPush(ok, kDidRedouble, data_->getLastAction());
  noteAchieve(body);
}

// Despite the route's name this is a pass; a discarded tile arrives through onPop.
void SeatDataManager::onDiscard(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  if (!data_ || !uid) return;
  const bool ok = data_->pass(uid);
  appliedPush(ok, kDidPass, data_->getLastAction());
}

void SeatDataManager::onFlow(engine::Dictionary* /*body*/) {
  // An ending the table refuses is dropped without fetching the table again, unlike a refused
  // move.
  if (data_ && data_->flow()) post(kDidFlow);
}

void SeatDataManager::onHost(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  if (!data_ || !uid) return;
  // A hosting change the table refuses is likewise dropped without a restore.
  if (data_->hosting(uid)) post(kDidHosting, uid);
}

void SeatDataManager::onCancelHost(engine::Dictionary* body) {
  engine::String* uid = uidFrom(body);
  if (!data_ || !uid) return;
  if (data_->cancelHost(uid)) post(kDidCancelHost, uid);
}

// ---- replies ---------------------------------------------------------------

void SeatDataManager::ignoreReply(engine::Dictionary* /*body*/) {}

void SeatDataManager::didLeaveReply(engine::Dictionary* body, const char* notification) {
  engine::String* uid = uidFrom(body);
  PlayerData* a = data_ ? data_->getA() : nullptr;
  // Pushes are switched off when the local player has left, and also when the reply or the table
  // does not tell who left. If the reply names another player, the table goes on and stays
  // subscribed.
  if (!uid || !a || sameUid(uid, a->getUid())) stopOnEvent();
  post(notification, uid);
}

void SeatDataManager::didExitSeat(engine::Dictionary* body) {
  didLeaveReply(body, kDidExitSeat);
}

void SeatDataManager::didForceExitSeat(engine::Dictionary* body) {
  didLeaveReply(body, kDidForceExitSeat);
}

void SeatDataManager::didStartGame(engine::Dictionary* body) {
  // Cleared ahead of the early return, so even an ignored start reply ends the wait for a win
  // result.
  waitingWinResult_ = false;
  engine::Dictionary* seat = body->dictionaryForKey("seat");
  if (!seat || seat->intForKey("code") == kStartSeatIgnoredCode) return;
  if (SeatData* table = SeatData::create(seat)) {
    // The table is replaced before the notification, so a listener reading getData() finds the
    // same table it was handed.
    setData(table);
    post(kDidStartGame, table);
  }
}

void SeatDataManager::didRestore(engine::Dictionary* body) {
  waitingWinResult_ = false;
  if (SeatData* table = SeatData::create(body->dictionaryForKey("seat"))) setData(table);
  // Posted even if the reply held no usable seat; the object is then the table from before, or
  // null if there was none.
  post(kDidRestore, data_);
}

// A drawn-out wall answers a draw with "len" 0 and no card.
bool SeatDataManager::replyDrewTile(engine::Dictionary* body) {
  // A reply without "len" counts as having tiles left, so a missing key cannot end the hand by
  // mistake.
  const bool wallLeft = !body->hasKey("len") || body->intForKey("len") > 0;
  const bool cardGiven = body->hasKey("card") && body->intForKey("card") != 0;
  // With "len" 0 and a card, the last tile of the wall was drawn and the draw still counts. With
  // "len" 0 and "card" 0 or missing, the result is false and the hand flows.
  return wallLeft || cardGiven;
}

void SeatDataManager::didDrawReply(engine::Dictionary* body) {
  if (replyDrewTile(body)) {
    onDraw(body);
  } else {
    onFlow(body);
  }
}

void SeatDataManager::didKongDrawReply(engine::Dictionary* body) {
  if (replyDrewTile(body)) {
    onKongDraw(body);
  } else {
    onFlow(body);
  }
}

// The discard of a ready declaration is its ready discard whether or not the
// echo repeats "type" 2 (the request carries none): left unmarked, the
// table would show it as a plain discard and the scorer would miss the fans
// of a ready hand declared on the first discard.
void SeatDataManager::didTingReply(engine::Dictionary* body) {
  onTing(body);
  // Follows the declaration, in the order requestTing uses locally, and takes the player and the
  // card from the same body.
  applyDiscard(body, true);
}

void SeatDataManager::didSettlement(engine::Dictionary* body) {
  // From here on onLeave announces a departing opponent again.
  waitingWinResult_ = false;
  // Listeners get the reply as it came; no gold is moved on the table here.
  post(kDidSettlementGame, body);
}

void SeatDataManager::didNeedRobot(engine::Dictionary* body) {
  auto* result = engine::as<engine::String>(body->objectForKey("result"));
  // The robot is seated by the path of an ordinary join, so the reply must carry a "player"
  // record. A failed request changes nothing and posts nothing.
  if (hasRobotFlag(body) && result && result->boolValue()) onJoin(body);
}
