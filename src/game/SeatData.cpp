/*
 * Keeps the state of a two-sided table: players, their tile records, the wall, counters of the
 * tiles seen per code, and the log of actions. The state comes from init or from a dictionary of
 * strings. A tile move finds the acting side's record by uid and lets that record accept or refuse
 * the tile; only then are the wall, the log and the counters updated. Every logged move passes
 * through logMove, which also resets the status of both sides. The counters are kept up move by
 * move, but are recounted from the discards and melds whenever the two tile records are joined.
 */
#include "game/SeatData.h"

#include <utility>
#include <vector>

#include "engine/base/Integer.h"
#include "engine/base/Log.h"

namespace {

constexpr int kCodeCount = MahjongTile::kMaxCode;

// A function-local static is built on first use, so a provider can be installed even while other
// globals are still being initialised.
SeatData::LocalUidProvider& localUidProvider() {
  static SeatData::LocalUidProvider provider;
  return provider;
}

// Numbers in the record travel as strings too. Callers take null to mean that the key is absent
// and keep the default set by init.
engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

bool isEmpty(const engine::String* text) {
  return !text || text->length() == 0;
}

// Sixteen codes with four copies each make the 64 tiles. They lie in code order; nothing here
// shuffles them.
engine::Array* orderedWall() {
  auto* wall = engine::Array::createWithCapacity(64);
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    for (int copy = 0; copy < 4; ++copy) wall->addObject(MahjongTile::creat(code));
  }
  return wall;
}

int countOfCode(const engine::Array* list, int code) {
  int count = 0;
  for (engine::Ref* object : *list) {
    if (MahjongTile::codeOf(object) == code) ++count;
  }
  return count;
}

// Code 1 sits at index 0. Codes outside the valid range are dropped, which keeps the index inside
// the vector, and a negative amount takes a count back.
void addToCounter(std::vector<int>& counters, int code, int amount) {
  if (MahjongTile::isValidCode(code)) counters[static_cast<std::size_t>(code - 1)] += amount;
}

void countDiscards(std::vector<int>& counters, const PlayerTiles* tiles) {
  if (!tiles->getDiscardTiles()) return;
  for (engine::Ref* object : *tiles->getDiscardTiles()) {
    addToCounter(counters, MahjongTile::codeOf(object), 1);
  }
}

// Adds only what a meld brings out of its owner's hand, because the claimed tile still counts in
// the opponent's discards. Run it together with countDiscards over both sides, or the totals come
// out short.
void countMelds(std::vector<int>& counters, const PlayerTiles* tiles) {
  if (!tiles->getMeldDatas()) return;
  for (engine::Ref* object : *tiles->getMeldDatas()) {
    auto* meld = engine::as<Meld>(object);
    if (!meld || !meld->getTile()) continue;
    const int key = meld->keyCode();
    switch (meld->getType()) {
      case kMeldTypeChow:
        // The key is the middle tile. With key 5 and a claimed 4, this adds one each to 4, 5 and
        // 6, and the correction below leaves only 5 and 6 added.
        for (int code = key - 1; code <= key + 1; ++code) addToCounter(counters, code, 1);
        // The claimed tile is counted in the discarder's row already.
        if (meld->getChowTile()) addToCounter(counters, meld->getChowTile()->getTile(), -1);
        break;
      case kMeldTypePong:
        // Two from the hand; with the discard that was claimed, the code reaches 3.
        addToCounter(counters, key, 2);
        break;
      case kMeldTypeExposedKong:
      case kMeldTypeConcealedKong:
        addToCounter(counters, key, 3);
        break;
      default:
        break;
    }
  }
}

// Element i of the result holds the counter of code i + 1, the layout addOpenTiles relies on.
engine::Array* integersOf(const std::vector<int>& counters) {
  auto* array = engine::Array::createWithCapacity(counters.size());
  for (int counter : counters) array->addObject(engine::Integer::create(counter));
  return array;
}

}  // namespace

void SeatData::setLocalUidProvider(LocalUidProvider provider) {
  localUidProvider() = std::move(provider);
}

// Without a provider the uid is empty, and isLocalKey then accepts nothing but "0".
std::string SeatData::localUid() {
  const LocalUidProvider& provider = localUidProvider();
  return provider ? provider() : std::string();
}

SeatData* SeatData::create() {
  auto* seat = new SeatData();
  return engine::finishCreate(seat, seat->init());
}

SeatData* SeatData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* seat = new SeatData();
  return engine::finishCreate(seat, seat->initWithDictionary(dictionary));
}

// Setting a member to null gives up the reference held on it. A newly added retained member needs
// its own line here, or its object outlives the table.
SeatData::~SeatData() {
  engine::assignRetained(players_, static_cast<engine::Dictionary*>(nullptr));
  engine::assignRetained(playerTiles_, static_cast<engine::Dictionary*>(nullptr));
  setSeatID(nullptr);
  setRaceID(nullptr);
  setRoomID(nullptr);
  setHallID(nullptr);
  setName(nullptr);
  setDealerID(nullptr);
  setA(nullptr);
  setB(nullptr);
  setATiles(nullptr);
  setBTiles(nullptr);
  setLastAction(nullptr);
  setTaskData(nullptr);
  setOpenTiles(nullptr);
  setRemainTiles(nullptr);
  setActionList(nullptr);
}

bool SeatData::init() {
  setMinGold(0);
  setMaxGold(-1);
  setMinPoint(0);
  setEachPoint(0);
  setAITargetGold(0);
  setAILevel(kAILevelNormal);
  setDice1(0);
  setDice2(0);
  setRemainCount(0);
  setIsPlaying(false);
  setAScore(0);
  setBScore(0);
  setBestChance(0);
  setClearPercent(0);
  setActionList(engine::Array::create());
  setRemainTiles(orderedWall());
  return true;
}

// The key "0" stands for the local player whatever the uid is. The test for an empty uid keeps an
// unset one from matching an empty key.
bool SeatData::isLocalKey(const std::string& key) const {
  if (key == "0") return true;
  const std::string local = localUid();
  return !local.empty() && key == local;
}

bool SeatData::initWithDictionary(engine::Dictionary* dictionary) {
  // init has to run before anything is read: it supplies the defaults for missing keys and the
  // action list that the last action is appended to.
  if (!dictionary || !init()) return false;
  setSeatID(stringAt(dictionary, "id"));
  setRaceID(stringAt(dictionary, "raceId"));
  // A missing race id, or one that does not read as a positive number, gives type 1.
  setType(raceID_ && raceID_->intValue() > 0 ? 2 : 1);
  if (auto* value = stringAt(dictionary, "roomId")) setRoomID(value);
  if (auto* value = stringAt(dictionary, "hallId")) setHallID(value);
  if (auto* value = stringAt(dictionary, "point")) setMinPoint(value->intValue());
  if (auto* value = stringAt(dictionary, "base")) setEachPoint(value->intValue());
  if (auto* value = stringAt(dictionary, "min")) setMinGold(value->int64Value());
  if (auto* value = stringAt(dictionary, "max")) setMaxGold(value->int64Value());
  if (auto* value = stringAt(dictionary, "name")) setName(value);
  if (auto* value = stringAt(dictionary, "dealer")) setDealerID(value);
  // Anything but exactly two entries is ignored as a whole, leaving both dice at 0.
  if (engine::Array* dice = dictionary->arrayForKey("points"); dice && dice->count() == 2) {
    if (auto* die = engine::as<engine::String>(dice->objectAtIndex(0))) setDice1(die->intValue());
    if (auto* die = engine::as<engine::String>(dice->objectAtIndex(1))) setDice2(die->intValue());
  }
  // Cards, last action and card pool are read only along with the players. Without a players entry
  // the ordered wall from init stays in place and no last action is set.
  if (engine::Dictionary* players = dictionary->dictionaryForKey("players")) {
    readPlayers(players);
    if (engine::Dictionary* cards = dictionary->dictionaryForKey("playerCards")) {
      readPlayerCards(players, cards);
    }
    if (engine::Dictionary* last = dictionary->dictionaryForKey("lastAction")) {
      ActionData* action = ActionData::create(last);
      // An action of type 0 is treated as none, so it reaches neither the log nor the status reset
      // below.
      if (action && action->getType() != 0) {
        setLastAction(action);
        actionList_->addObject(action);
      }
    }
    if (engine::Array* pool = dictionary->arrayForKey("cardPool")) readCardPool(pool);
  }
  // The task belongs to the table, not to its players: it is read even when
  // the players are not.
  if (engine::Dictionary* task = dictionary->dictionaryForKey("task")) {
    setTaskData(SeatTaskData::create(task));
  }
  // Waits until both the tile records and the last action are loaded, then brings each side to the
  // status that logMove would have left after that action.
  if (lastAction_) {
    if (ATiles_) ATiles_->resetStatusWithActionData(lastAction_);
    if (BTiles_) BTiles_->resetStatusWithActionData(lastAction_);
  }
  if (A_) setAScore(A_->getGold());
  if (B_) setBScore(B_->getGold());
  // Comes last because it looks at both players: whether B is a robot and how many games A has
  // won.
  readRobotLevel(dictionary);
  return true;
}

// The key decides the side, while addPlayer files the player under the uid in the record itself.
// Unusable entries are skipped, and reading stops once both sides are filled. If several keys are
// not local before that, the latest one becomes B.
void SeatData::readPlayers(engine::Dictionary* players) {
  for (const auto& [key, value] : players->entries()) {
    if (key.empty()) continue;
    PlayerData* player = PlayerData::create(engine::as<engine::Dictionary>(value));
    if (!player || !addPlayer(player)) {
      engine::log("Warning: SeatData::create: unreadable player record or one without uid skipped");
      continue;
    }
    if (isLocalKey(key)) {
      setA(player);
    } else {
      setB(player);
    }
    if (A_ && B_) break;
  }
}

// Walks the keys of the players, so cards filed under an unknown key are never read. The two sides
// are joined, and play marked as running, only when both have a readable record; a single one is
// merely stored on its side.
void SeatData::readPlayerCards(engine::Dictionary* players, engine::Dictionary* cards) {
  PlayerTiles* aTiles = nullptr;
  PlayerTiles* bTiles = nullptr;
  for (const auto& entry : players->entries()) {
    const std::string& key = entry.first;
    if (key.empty()) continue;
    PlayerTiles* tiles = PlayerTiles::create(cards->dictionaryForKey(key));
    if (!tiles) continue;
    // The ID must be set before initPlayerTiles, which files each record under it and leaves out a
    // record without one.
    tiles->setID(engine::String::create(key));
    if (isLocalKey(key)) {
      aTiles = tiles;
      setATiles(tiles);
    } else {
      bTiles = tiles;
      setBTiles(tiles);
    }
    if (aTiles && bTiles) {
      initPlayerTiles(aTiles, bTiles);
      break;
    }
  }
}

// Replaces the wall from init even when the pool is empty. The count is taken from the tiles
// accepted, not from the pool, so skipped entries do not inflate it.
void SeatData::readCardPool(engine::Array* pool) {
  auto* wall = engine::Array::createWithCapacity(pool->count());
  for (engine::Ref* object : *pool) {
    auto* code = engine::as<engine::String>(object);
    if (!code) continue;
    if (MahjongTile* tile = MahjongTile::creat(code->intValue())) {
      wall->addObject(tile);
    } else {
      engine::log("Warning: SeatData::readCardPool: invalid tile code skipped");
    }
  }
  setRemainTiles(wall);
  setRemainCount(static_cast<int>(wall->count()));
}

void SeatData::readRobotLevel(engine::Dictionary* dictionary) {
  if (!B_ || !B_->getRobot()) return;
  // A player with at most one win gets this level whatever the record says, and the target gold
  // stays at 0 from init. If A is absent, the record decides.
  if (A_ && A_->getWinGamesCount() <= 1) {
    setAILevel(kAILevelPlayerBest);
    return;
  }
  engine::Dictionary* level = dictionary->dictionaryForKey("a");
  if (!level) return;
  if (auto* value = stringAt(level, "level")) setAILevel(static_cast<MJAILevel>(value->intValue()));
  if (auto* value = stringAt(level, "line")) setAITargetGold(value->int64Value());
}

// Writes numbers as decimal strings, the form initWithDictionary reads. Absent optional members
// are left out instead of being written as empty values, while the players, cards and pool entries
// are written even when they are empty.
engine::Dictionary* SeatData::dictionary() const {
  auto* result = engine::Dictionary::create();
  if (seatID_) result->setObject(seatID_, "id");
  if (raceID_) result->setObject(raceID_, "raceId");
  if (roomID_) result->setObject(roomID_, "roomId");
  if (hallID_) result->setObject(hallID_, "hallId");
  result->setObject(engine::String::createWithFormat("%d", minPoint_), "point");
  result->setObject(engine::String::createWithFormat("%d", eachPoint_), "base");
  // The cast makes the argument match %lld on platforms where the 64-bit type is a plain long.
  result->setObject(engine::String::createWithFormat("%lld", static_cast<long long>(minGold_)),
                    "min");
  result->setObject(engine::String::createWithFormat("%lld", static_cast<long long>(maxGold_)),
                    "max");
  if (dealerID_) result->setObject(dealerID_, "dealer");
  auto* players = engine::Dictionary::create();
  for (PlayerData* player : {A_, B_}) {
    // The uid becomes the key, so a player without one cannot be written.
    if (player && player->getUid()) {
      players->setObject(player->dictionary(), player->getUid()->getString());
    }
  }
  result->setObject(players, "players");
  auto* cards = engine::Dictionary::create();
  for (PlayerTiles* tiles : {ATiles_, BTiles_}) {
    if (tiles && tiles->getID()) cards->setObject(tiles->dictionary(), tiles->getID()->getString());
  }
  result->setObject(cards, "playerCards");
  if (lastAction_) result->setObject(lastAction_->dictionary(), "lastAction");
  auto* pool = engine::Array::create();
  if (remainTiles_) {
    // Keeps the order of the wall, so reading the pool back yields the same sequence of codes.
    for (engine::Ref* object : *remainTiles_) {
      pool->addObject(engine::String::createWithFormat("%d", MahjongTile::codeOf(object)));
    }
  }
  result->setObject(pool, "cardPool");
  if (taskData_) result->setObject(taskData_->dictionary(), "task");
  auto* level = engine::Dictionary::create();
  level->setObject(engine::String::createWithFormat("%d", static_cast<int>(AILevel_)), "level");
  level->setObject(engine::String::createWithFormat("%lld", static_cast<long long>(AITargetGold_)),
                   "line");
  result->setObject(level, "a");
  return result;
}

PlayerData* SeatData::getPlayerWithPlayerID(const engine::String* uid) const {
  if (isEmpty(uid) || !players_) return nullptr;
  return engine::as<PlayerData>(players_->objectForKey(uid->getString()));
}

// Not a plain lookup: if both records were set without being joined, the first call joins them
// through initPlayerTiles, which also marks the table as playing and recounts the open tiles. Once
// the map exists it is used as it stands.
PlayerTiles* SeatData::getPlayerTilesWithPlayerID(const engine::String* uid) {
  if (isEmpty(uid)) return nullptr;
  if (!playerTiles_ && ATiles_ && BTiles_) initPlayerTiles(ATiles_, BTiles_);
  if (!playerTiles_) return nullptr;
  return engine::as<PlayerTiles>(playerTiles_->objectForKey(uid->getString()));
}

PlayerData* SeatData::getLastActionPlayer() const {
  return lastAction_ ? getPlayerWithPlayerID(lastAction_->getID()) : nullptr;
}

PlayerTiles* SeatData::getLastActionPlayerTiles() {
  return lastAction_ ? getPlayerTilesWithPlayerID(lastAction_->getID()) : nullptr;
}

// Creates the map on first use. A second player with the same uid replaces the first, and the A
// and B sides are left for the caller to set.
bool SeatData::addPlayer(PlayerData* player) {
  if (!player || isEmpty(player->getUid())) return false;
  if (!players_) engine::assignRetained(players_, engine::Dictionary::create());
  players_->setObject(player, player->getUid()->getString());
  return true;
}

// The result says only that the uid was usable: it is true even if nobody was filed under it. The
// A and B sides are not touched.
bool SeatData::leavePlayer(const engine::String* uid) {
  if (isEmpty(uid)) return false;
  if (players_) players_->removeObjectForKey(uid->getString());
  return true;
}

// Refuses a missing record before changing anything. Otherwise it files both records, starts play
// and rebuilds the counters from zero, so running it again does not count tiles twice.
bool SeatData::initPlayerTiles(PlayerTiles* aTiles, PlayerTiles* bTiles) {
  if (!aTiles || !bTiles) return false;
  if (!playerTiles_) engine::assignRetained(playerTiles_, engine::Dictionary::create());
  setATiles(aTiles);
  setBTiles(bTiles);
  for (PlayerTiles* tiles : {aTiles, bTiles}) {
    if (!isEmpty(tiles->getID())) playerTiles_->setObject(tiles, tiles->getID()->getString());
  }
  setIsPlaying(true);
  std::vector<int> counters(kCodeCount, 0);
  // Both sides go into one set of counters because a claim is split between them: a pong of 3
  // takes one from the discarder's row and two from the meld, giving 3.
  for (PlayerTiles* tiles : {aTiles, bTiles}) {
    countDiscards(counters, tiles);
    countMelds(counters, tiles);
  }
  setOpenTiles(integersOf(counters));
  return true;
}

// Only a null list falls back to the wall; an empty list is searched as given and yields 0. Tiles
// are compared by code, not by object.
int SeatData::remainCountWithTile(const MahjongTile* tile, const engine::Array* list) const {
  const engine::Array* source = list ? list : remainTiles_;
  if (!tile || !source) return 0;
  return countOfCode(source, tile->getTile());
}

// Repeated codes are not merged: if two tiles of code 4 are asked for and the source holds three,
// the total is 6.
int SeatData::remainCountWithTileList(const engine::Array* tiles, const engine::Array* list) const {
  if (!tiles) return 0;
  int total = 0;
  for (engine::Ref* object : *tiles) {
    total += remainCountWithTile(engine::as<MahjongTile>(object), list);
  }
  return total;
}

std::int64_t SeatData::getForceExitGold() const {
  // Widening before the multiplication keeps a large base from overflowing int.
  return 6 * static_cast<std::int64_t>(eachPoint_);
}

// Any owner other than A's record, null included, gets A's record back, so callers have to rule
// out null first.
PlayerTiles* SeatData::opponentOf(const PlayerTiles* owner) const {
  return owner == ATiles_ ? BTiles_ : ATiles_;
}

// A claim is checked on the discarder before the claimer changes anything,
// so a refused claim leaves both records as they were.
PlayerTiles* SeatData::discarderOf(const PlayerTiles* claimer, const MahjongTile* tile) const {
  if (!claimer) return nullptr;
  PlayerTiles* opponent = opponentOf(claimer);
  // The comparison with the claimer covers both sides sharing one record, where a player would
  // claim from himself.
  if (!opponent || opponent == claimer || !opponent->canBeClaimed(tile)) return nullptr;
  return opponent;
}

// The log gets a tile of its own, apart from the one in play. A null tile gives an empty array,
// not null.
engine::Array* SeatData::copyOf(MahjongTile* tile) const {
  auto* tiles = engine::Array::create();
  if (tile) tiles->addObject(MahjongTile::creat(tile));
  return tiles;
}

// Call it once the move has been applied to the tile records, since both sides then reset their
// status from the new entry.
void SeatData::logMove(engine::String* uid, ActionType type, engine::Array* tiles) {
  ActionData* entry = ActionData::create(uid, type, tiles);
  setLastAction(entry);
  if (!actionList_) setActionList(engine::Array::create());
  actionList_->addObject(entry);
  if (ATiles_) ATiles_->resetStatusWithActionData(entry);
  if (BTiles_) BTiles_->resetStatusWithActionData(entry);
}

void SeatData::addOpenTiles(int code, int count) {
  if (!MahjongTile::isValidCode(code)) return;
  // A missing or short array is replaced by sixteen zeros, so the index below always exists.
  if (!openTiles_ || openTiles_->count() < kCodeCount) {
    setOpenTiles(integersOf(std::vector<int>(kCodeCount, 0)));
  }
  const auto index = static_cast<std::size_t>(code - 1);
  auto* current = engine::as<engine::Integer>(openTiles_->objectAtIndex(index));
  openTiles_->replaceObjectAtIndex(
      index, engine::Integer::create((current ? current->getValue() : 0) + count));
}

void SeatData::recordScores() {
  if (A_) setAScore(A_->getGold());
  if (B_) setBScore(B_->getGold());
}

// The count is read from the wall again after the removal instead of being decremented, so the two
// cannot drift apart.
void SeatData::takeFromWall(const MahjongTile* tile) {
  if (!remainTiles_) {
    setRemainCount(0);
    return;
  }
  MahjongTile::RemoveTileFromArray(remainTiles_, tile);
  setRemainCount(static_cast<int>(remainTiles_->count()));
}

bool SeatData::ready(engine::String* uid) {
  PlayerData* player = getPlayerWithPlayerID(uid);
  if (!player) return false;
  player->setIsReady(true);
  return true;
}

bool SeatData::drawFromWall(engine::String* uid, MahjongTile* tile, bool fromKong) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  if (!owner) return false;
  // The owner's record must accept the tile before the wall gives it up; a refused draw leaves
  // both wall and log alone. The open counters stay as they are, since a drawn tile is not yet
  // shown.
  if (!(fromKong ? owner->kongDraw(tile) : owner->draw(tile))) return false;
  takeFromWall(tile);
  logMove(uid, fromKong ? kActionTypeKongDraw : kActionTypeDraw, copyOf(tile));
  return true;
}

bool SeatData::draw(engine::String* uid, MahjongTile* tile) {
  return drawFromWall(uid, tile, false);
}

bool SeatData::kongDraw(engine::String* uid, MahjongTile* tile) {
  return drawFromWall(uid, tile, true);
}

bool SeatData::discard(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  if (!owner || !owner->discard(tile)) return false;
  logMove(uid, kActionTypeDiscard, copyOf(tile));
  addOpenTiles(tile->getTile(), 1);
  return true;
}

bool SeatData::chow(engine::String* uid, Meld* meld) {
  if (!meld) return false;
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  PlayerTiles* discarder = discarderOf(owner, meld->getChowTile());
  // A null owner needs no test of its own: discarderOf returns null for it, and the short circuit
  // then skips the call.
  if (!discarder || !owner->chow(meld)) return false;
  discarder->beChow(meld->getChowTile());
  engine::Array* shown = meld->array();
  logMove(uid, kActionTypeChow, shown);
  // The claimed tile was counted when it was discarded, so only the two entries after the first
  // are added.
  addOpenTiles(MahjongTile::codeOf(shown->objectAtIndex(1)), 1);
  addOpenTiles(MahjongTile::codeOf(shown->objectAtIndex(2)), 1);
  return true;
}

bool SeatData::pong(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  PlayerTiles* discarder = discarderOf(owner, tile);
  if (!discarder || !owner->pong(tile)) return false;
  discarder->bePong(tile);
  logMove(uid, kActionTypePong, copyOf(tile));
  // With the one added by the discard, the code now stands at 3.
  addOpenTiles(tile->getTile(), 2);
  return true;
}

bool SeatData::chowKong(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  PlayerTiles* discarder = discarderOf(owner, tile);
  if (!discarder || !owner->chowKong(tile)) return false;
  discarder->beChowKong(tile);
  logMove(uid, kActionTypeChowKong, copyOf(tile));
  // Three from the hand and the earlier discard make all four copies visible.
  addOpenTiles(tile->getTile(), 3);
  return true;
}

bool SeatData::pongKong(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  if (!owner || !owner->pongKong(tile)) return false;
  logMove(uid, kActionTypePongKong, copyOf(tile));
  // The pong had brought the code to 3, so the added tile completes 4.
  addOpenTiles(tile->getTile(), 1);
  return true;
}

bool SeatData::concealedKong(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  if (!owner || !owner->concealedKong(tile)) return false;
  logMove(uid, kActionTypeConcealedKong, copyOf(tile));
  return true;
}

bool SeatData::chowWin(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* winner = getPlayerTilesWithPlayerID(uid);
  PlayerTiles* discarder = discarderOf(winner, tile);
  // The only refusal: an unknown winner, a missing opponent or a tile that cannot be claimed all
  // end here, before either record changes.
  if (!discarder) return false;
  winner->chowWin(tile);
  discarder->beChowWin(tile);
  setIsPlaying(false);
  recordScores();
  logMove(uid, kActionTypeChowWin, copyOf(tile));
  return true;
}

bool SeatData::drawWin(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* winner = getPlayerTilesWithPlayerID(uid);
  if (!winner || !winner->drawWin(tile)) return false;
  setIsPlaying(false);
  // Scores are copied from the players' gold before the win is logged.
  recordScores();
  // Without a drawn tile the entry carries none; the scorer then takes the
  // winner's recorded win tile.
  logMove(uid, kActionTypeDrawWin, copyOf(winner->getDrawTile()));
  return true;
}

bool SeatData::ting(engine::String* uid) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  if (!owner || !owner->ting()) return false;
  logMove(uid, kActionTypeTing, nullptr);
  return true;
}

bool SeatData::redouble(engine::String* uid, int count) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  if (!owner || !owner->redouble(count)) return false;
  logMove(uid, kActionTypeRedouble, nullptr);
  return true;
}

// Logs the confirmation without looking the player up and ignores the tile, so it succeeds for any
// uid.
bool SeatData::confirmWin(engine::String* uid, MahjongTile* /*tile*/) {
  logMove(uid, kActionTypeConfirmWin, nullptr);
  return true;
}

bool SeatData::pass(engine::String* uid) {
  // Passing changes no tiles; the lookup only makes sure that the uid belongs to a side.
  if (!getPlayerTilesWithPlayerID(uid)) return false;
  logMove(uid, kActionTypePass, nullptr);
  return true;
}

bool SeatData::flow() {
  // Clearing the playing flag below makes a second call fail here, so one drawn game is not
  // counted twice. No log entry is written.
  if (!isPlaying_) return false;
  if (A_) A_->setDrawGamesCount(A_->getDrawGamesCount() + 1);
  if (B_) B_->setDrawGamesCount(B_->getDrawGamesCount() + 1);
  setIsPlaying(false);
  return true;
}

// Hosting is a flag on the player, not a move, so it leaves the log and the last action unchanged.
bool SeatData::hosting(engine::String* uid) {
  PlayerData* player = getPlayerWithPlayerID(uid);
  if (!player) return false;
  player->setIsHost(true);
  return true;
}

bool SeatData::cancelHost(engine::String* uid) {
  PlayerData* player = getPlayerWithPlayerID(uid);
  if (!player) return false;
  player->setIsHost(false);
  return true;
}

bool SeatData::completeTask(engine::String* uid) {
  PlayerTiles* owner = getPlayerTilesWithPlayerID(uid);
  if (!owner) return false;
  // Task completion is kept with the tile record, so it needs a side that holds tiles, not just a
  // seated player.
  owner->setTaskStatus(true);
  return true;
}
