// The computer opponent of SeatData: proposes the moves the client plays by
// itself (every move of a robot B, A's draws and A's win claims). The
// decisions read the live table and change nothing; the win-points probe
// puts the table's last move back before it returns.

#include <algorithm>
#include <climits>
#include <vector>

#include "data/HallData.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/TileCodes.h"
#include "game/TileCounts.h"

namespace {

// The decision styles that every AI level comes down to. Better and worse need no entry, because
// they share the best and worst behaviour.
enum class Family { kNormal, kBest, kWorst };

// Codes from here up are treated as honours and the ones below as characters. The best family
// throws an honour at the end of its hand first and leaves honours out of its safe draws.
constexpr int kFirstHonour = 10;
// The comparison is strict: a ready hand with two waits is not declared, one with three is.
constexpr int kReadyDeclarationWaits = 2;

// Gives the two sides opposite families, so editing one case changes how both play. At
// kAILevelRobotBest, B (`isA` false) gets the best family and A the worst; at kAILevelPlayerBest
// it is the other way round.
Family familyFor(MJAILevel level, bool isA) {
  switch (level) {
    case kAILevelRobotBest:
    case kAILevelBetter:
      return isA ? Family::kWorst : Family::kBest;
    case kAILevelPlayerBest:
    case kAILevelWorse:
      return isA ? Family::kBest : Family::kWorst;
    default:
      return Family::kNormal;
  }
}

engine::Array* tilesWith(MahjongTile* tile) {
  auto* tiles = engine::Array::create();
  // The action receives a copy, so it does not share a tile object with the hand or the wall. If
  // no copy is made, the result is an empty array rather than null.
  if (MahjongTile* copy = MahjongTile::creat(tile)) tiles->addObject(copy);
  return tiles;
}

ActionData* move(engine::String* uid, ActionType type, MahjongTile* tile) {
  return ActionData::create(uid, type, tilesWith(tile));
}

// Compares the text, since an action and a player may hold different string objects for the same
// uid. A missing uid matches nothing, not even another missing one.
bool sameUid(const engine::String* a, const engine::String* b) {
  return a && b && a->getString() == b->getString();
}

bool isEmpty(const engine::Array* tiles) {
  return !tiles || tiles->empty();
}

// The wall read once per decision: the live counts, the safe tiles and the
// random safe draw are worked out on its codes and counts.
struct WallCodes : TileCodes {
  // A snapshot: later changes to the wall do not reach it, so it must be read again for each
  // decision.
  static WallCodes of(const engine::Array* wall) { return {TileCodes::of(wall)}; }

  // Whether the wall element of this code is safe from `avoided`;
  // `charactersOnly` keeps codes below the honours.
  static bool isSafe(int code, const TileCounts& avoided, bool charactersOnly) {
    // What counts as safe depends on the caller. The best family passes the opponent's waits, the
    // worst family its own. With `charactersOnly`, code 12 fails even if nobody waits for it,
    // while code 9 passes when its avoided count is 0.
    return !(charactersOnly && code >= kFirstHonour) && avoided.at(code) == 0;
  }

  int safeCount(const TileCounts& avoided, bool charactersOnly) const {
    int count = 0;
    // Counts wall elements, not distinct codes: a wall of 3, 3, 7 with 7 avoided gives 2. That
    // makes each remaining tile equally likely in the random choice.
    for (int code : codes) count += isSafe(code, avoided, charactersOnly) ? 1 : 0;
    return count;
  }

  // The index of the `nth` safe element in the wall.
  std::size_t safeIndex(const TileCounts& avoided, bool charactersOnly, std::size_t nth) const {
    // `nth` starts at zero. For codes 3, 7, 3, 5 with 7 avoided, asking for 2 passes the first 3,
    // skips 7, passes the second 3 and returns index 3.
    for (std::size_t index = 0; index < codes.size(); ++index) {
      if (!isSafe(codes[index], avoided, charactersOnly)) continue;
      if (nth == 0) return index;
      --nth;
    }
    // Past the end means there was no such element. Callers avoid this by taking `nth` below a
    // safeCount made with the same arguments.
    return codes.size();
  }

  // The safe wall tiles (honours included) whose codes the list holds.
  int safeWithCodesIn(const TileCounts& avoided, const engine::Array* list) const {
    const TileCounts wanted = TileCounts::of(list);
    int count = 0;
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      // A code counts once however often the list names it, unlike in liveCount. For a list of 4,
      // 4, 6, a wall holding two 4s and one 6, and 4 avoided, the result is 1.
      if (wanted.at(code) > 0 && avoided.at(code) == 0) count += counts.at(code);
    }
    return count;
  }
};

// SeatData::remainCountWithTileList on the wall's counts: the wall tiles of
// the list's codes, once per list tile.
int liveCount(const SeatData* seat, const TileCounts& wall, const engine::Array* list) {
  if (!list) return 0;
  int total = 0;
  for (engine::Ref* object : *list) {
    const auto* tile = engine::as<MahjongTile>(object);
    if (!tile) continue;
    const int code = tile->getTile();
    // Codes outside the valid range cannot index the counts, so they go to the seat's own count. A
    // repeated code adds its tiles again: a list of two 4s with three 4s in the wall gives 6.
    total += MahjongTile::isValidCode(code) ? wall.at(code) : seat->remainCountWithTile(tile);
  }
  return total;
}

// The same for one list; the wall is read only when the list holds tiles.
int liveCount(const SeatData* seat, const engine::Array* list) {
  if (isEmpty(list)) return 0;
  return liveCount(seat, TileCounts::of(seat->getRemainTiles()), list);
}

// A random safe wall tile, with the one draw the choice takes; there must
// be `safe` > 0 of them.
MahjongTile* randomSafeTile(const engine::Array* wall, const WallCodes& codes,
                            const TileCounts& avoided, bool charactersOnly, int safe) {
  RandomSource::shared().seedOnce();
  // Made unsigned before the modulo, so the position cannot be negative. A draw of 17 with 5 safe
  // tiles gives position 2.
  auto nth = static_cast<std::size_t>(static_cast<unsigned long>(RandomSource::shared().next()) %
                                      static_cast<std::size_t>(safe));
  // The index found in the codes is used on the wall array itself, so the codes must keep one
  // entry per wall tile in the same order. The counting arguments must also match those that
  // produced `safe`.
  std::size_t index = codes.safeIndex(avoided, charactersOnly, nth);
  return engine::as<MahjongTile>(wall->objectAtIndex(index));
}

// The best family tests only this tile for an honour, so the order of the hand array matters to
// its discards.
MahjongTile* lastHandTile(const PlayerTiles* tiles) {
  engine::Array* hand = tiles->getHandTiles();
  return hand ? engine::as<MahjongTile>(hand->lastObject()) : nullptr;
}

// Clamps instead of wrapping: with a 32-bit int, 3,000,000,000 becomes 2,147,483,647 rather than a
// negative number.
int saturatedInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

// ---- who moves next -------------------------------------------------------

bool SeatData::isNeedNextAI() {
  ActionData* last = lastAction_;
  if (!last || !getPlayerWithPlayerID(last->getID())) return false;
  if (!A_ || !B_ || !A_->getUid() || !B_->getUid() || !ATiles_ || !BTiles_) return false;
  const ActionType type = last->getType();
  const bool aMoved = sameUid(last->getID(), A_->getUid());
  // After B's discard the question is whether A can win on it; after any other move by B, play
  // stays with B and depends on B being a robot.
  if (!aMoved) return type == kActionTypeDiscard ? ATiles_->getCanWin() : B_->getRobot();
  if (type == kActionTypeDiscard) return B_->getRobot();
  // Once A has confirmed a win, the choice between winning and redoubling is not played for A
  // here.
  if (type == kActionTypeConfirmWin) return false;
  return ATiles_->getCanWin();
}

ActionData* SeatData::nextAIAction() {
  ActionData* last = lastAction_;
  if (!last || !getPlayerWithPlayerID(last->getID())) return nullptr;
  if (!A_ || !B_ || !A_->getUid() || !B_->getUid() || !ATiles_ || !BTiles_) return nullptr;
  const ActionType type = last->getType();
  const bool aMoved = sameUid(last->getID(), A_->getUid());
  // The mover acts again after every move except a discard, which passes play to the other side. A
  // drew gives A, A discarded gives B, B discarded gives A, and B drew gives B.
  const bool isA = aMoved == (type != kActionTypeDiscard);
  PlayerTiles* actor = isA ? ATiles_ : BTiles_;
  PlayerTiles* other = isA ? BTiles_ : ATiles_;
  engine::String* uid = isA ? A_->getUid() : B_->getUid();
  MahjongTile* drawn = actor->getDrawTile();
  MahjongTile* discard = other->getDiscardTile();

  // The confirming side is the actor here. A drawn tile in its hand means the win is self-drawn;
  // otherwise the win must claim the opponent's discard, and with neither tile there is nothing to
  // propose.
  if (type == kActionTypeConfirmWin) {
    if (drawn) return drawWinAIAction(uid, drawn, isA);
    return discard ? chowWinAIAction(uid, discard, isA) : nullptr;
  }
  // Checked before drawing and discarding, so a side that could do either still proposes the win
  // first.
  if (actor->getCanWin()) {
    // A hosted A gets no win proposal from here, and the later options are not tried either.
    if (isA && A_->getIsHost()) return nullptr;
    return move(uid, kActionTypeConfirmWin, drawn ? drawn : discard);
  }
  // The side due to draw may also claim the discard, so this asks the claim decision, which falls
  // back to a draw by itself.
  if (actor->getCanDraw()) return chowConfirmAIAction(uid, discard, isA);
  if (actor->getCanKongDraw()) return kongDrawAIAction(uid, isA);
  if (actor->getCanDiscard()) return discardConfirmAIAction(uid, isA);
  return nullptr;
}

// ---- dispatch by family ---------------------------------------------------

ActionData* SeatData::drawAIAction(engine::String* uid, bool isA) {
  switch (familyFor(AILevel_, isA)) {
    case Family::kBest:
      return bestDrawAIAction(uid);
    case Family::kWorst:
      return worstDrawAIAction(uid);
    default:
      return normalDrawAIAction(uid);
  }
}

ActionData* SeatData::kongDrawAIAction(engine::String* uid, bool isA) {
  ActionData* draw = drawAIAction(uid, isA);
  // A kong draw uses the same tile choice as an ordinary draw, so only the type of the new action
  // is changed. A null proposal passes through.
  if (draw) draw->setType(kActionTypeKongDraw);
  return draw;
}

ActionData* SeatData::chowConfirmAIAction(engine::String* uid, MahjongTile* discard, bool isA) {
  switch (familyFor(AILevel_, isA)) {
    case Family::kBest:
      return bestChowConfirmAIAction(uid, discard);
    case Family::kWorst:
      return worstChowConfirmAIAction(uid, discard);
    default:
      return normalChowConfirmAIAction(uid, discard);
  }
}

ActionData* SeatData::discardConfirmAIAction(engine::String* uid, bool isA) {
  switch (familyFor(AILevel_, isA)) {
    case Family::kBest:
      return bestDiscardConfirmAIAction(uid);
    case Family::kWorst:
      return worstDiscardConfirmAIAction(uid);
    default:
      return normalDiscardConfirmAIAction(uid);
  }
}

ActionData* SeatData::chowWinAIAction(engine::String* uid, MahjongTile* tile, bool isA) {
  switch (familyFor(AILevel_, isA)) {
    case Family::kBest:
      return bestChowWinAIAction(uid, tile);
    case Family::kWorst:
      return worstChowWinAIAction(uid, tile);
    default:
      return normalChowWinAIAction(uid, tile);
  }
}

ActionData* SeatData::drawWinAIAction(engine::String* uid, MahjongTile* tile, bool isA) {
  switch (familyFor(AILevel_, isA)) {
    case Family::kBest:
      return bestDrawWinAIAction(uid, tile);
    case Family::kWorst:
      return worstDrawWinAIAction(uid, tile);
    default:
      return normalDrawWinAIAction(uid, tile);
  }
}

// ---- win points -----------------------------------------------------------

namespace {

int probeWinPoints(SeatData* seat, engine::String* uid, MahjongTile* tile, ActionType type) {
  // Holds its own reference, because setting the trial action makes the table let go of the old
  // one, which must survive until it is put back.
  engine::RefPtr<ActionData> saved = seat->getLastAction();
  // The calculator receives only the seat, so the win being priced has to appear there as its last
  // action.
  seat->setLastAction(move(uid, type, tile));
  SettlementData* result = CalculateFan::calculateWithSeatData(seat);
  // Restored before the null check, so the early return also leaves the table with its real last
  // action.
  seat->setLastAction(saved.get());
  if (!result) return 0;
  // Widened to 64 bits before multiplying, so that the product is not cut off before it is
  // clamped. 24 points, doubled times of 4 and a reward of 2 give 192.
  return saturatedInt(static_cast<std::int64_t>(result->getAllPoint()) * result->getDoubleTimes() *
                      result->getMissionReward());
}

}  // namespace

int SeatData::chowWinPointWithPlayerAndTile(engine::String* uid, MahjongTile* tile) {
  return probeWinPoints(this, uid, tile, kActionTypeChowWin);
}

int SeatData::drawWinPointWithPlayerAndTile(engine::String* uid, MahjongTile* tile) {
  return probeWinPoints(this, uid, tile, kActionTypeDrawWin);
}

// ---- the normal family ----------------------------------------------------

ActionData* SeatData::normalDrawAIAction(engine::String* uid) {
  // Carries no tile list, so the proposal states no preference about which tile is drawn.
  return ActionData::create(uid, kActionTypeDraw, nullptr);
}

ActionData* SeatData::normalChowConfirmAIAction(engine::String* uid, MahjongTile* discard) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  if (!tiles) return nullptr;
  // A declared hand, or one whose waits are still in the wall, draws instead of claiming, because
  // a claim would break up the waiting hand. Without a discard there is nothing to claim.
  if (tiles->getIsTing() || !discard || liveCount(this, tiles->getCanWinList()) > 0) {
    return normalDrawAIAction(uid);
  }
  // Claims are tried from the largest down: kong, then pong, then the first chow on offer. If the
  // first chow entry is not a Meld, the answer is still a draw.
  if (tiles->getCanKong()) return move(uid, kActionTypeChowKong, discard);
  if (tiles->getCanPong()) return move(uid, kActionTypePong, discard);
  if (tiles->getCanChow() && !isEmpty(tiles->getCanChowList())) {
    auto* chow = engine::as<Meld>(tiles->getCanChowList()->firstObject());
    if (chow) return ActionData::create(uid, kActionTypeChow, chow->array());
  }
  return normalDrawAIAction(uid);
}

namespace {

// The ready-hand entry with the most waiting codes, the first of equal ones.
int widestReadyDiscard(const engine::IntDictionary* map, int& waits) {
  int chosen = 0;
  // Starting at -1 lets an entry without waits win over having no entry at all. With 3 holding two
  // waits and then 5 and 8 holding four each, the result is 5 and `waits` is 4. A result of 0
  // means nothing was chosen.
  waits = -1;
  if (!map) return 0;
  for (const auto& [code, object] : map->entries()) {
    auto* list = engine::as<engine::Array>(object);
    int count = list ? static_cast<int>(list->count()) : 0;
    if (count > waits) {
      waits = count;
      chosen = static_cast<int>(code);
    }
  }
  return chosen;
}

Meld* kongFor(const engine::Array* kongs, int code) {
  if (isEmpty(kongs)) return nullptr;
  for (engine::Ref* object : *kongs) {
    auto* kong = engine::as<Meld>(object);
    // A code of 0 accepts the first kong in the list; any other code must equal the kong's key
    // code.
    if (kong && (code == 0 || kong->keyCode() == code)) return kong;
  }
  return nullptr;
}

}  // namespace

ActionData* SeatData::normalDiscardConfirmAIAction(engine::String* uid) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  if (!tiles) return nullptr;
  // A declared hand must keep its waits, so it throws back exactly the tile it drew.
  if (tiles->getIsTing() && tiles->getDrawTile()) {
    return move(uid, kActionTypeDiscard, tiles->getDrawTile());
  }
  int chosen = 0;
  if (tiles->getCanTing() && tiles->getCanTingMap()) {
    int waits = 0;
    chosen = widestReadyDiscard(tiles->getCanTingMap(), waits);
    // A wide enough wait is declared together with its discard, ahead of any kong.
    if (chosen && waits > kReadyDeclarationWaits) {
      return ActionData::create(uid, kActionTypeTing,
                                engine::Array::createWithObjects({MahjongTile::creat(chosen)}));
    }
  }
  if (tiles->getCanKong()) {
    // If a ready discard was chosen, only a kong of that same code is taken, so other kongs do not
    // disturb the ready hand. With `chosen` at 0, any kong will do.
    if (Meld* kong = kongFor(tiles->getCanKongList(), chosen)) {
      ActionType type = kong->getType() == kMeldTypeConcealedKong ? kActionTypeConcealedKong
                                                                  : kActionTypePongKong;
      return move(uid, type, kong->getTile());
    }
  }
  if (chosen) {
    // Reached with two waits or fewer: the discard still makes the hand ready, but nothing is
    // declared.
    return ActionData::create(uid, kActionTypeDiscard,
                              engine::Array::createWithObjects({MahjongTile::creat(chosen)}));
  }
  MahjongTile* tile = Group::AIdiscardTile(tiles->getHandTiles());
  // Without a suggested tile the action is still a discard, with a null tile list, so callers must
  // not assume that it holds a tile.
  return ActionData::create(uid, kActionTypeDiscard,
                            tile ? engine::Array::createWithObjects({tile}) : nullptr);
}

namespace {

// The shared steps of every family's win-or-redouble decision; true when
// they settle it, with the answer in `win`.
struct WinContext {
  int points = 0;
  std::int64_t product = 0;
  // The amount at which raising the stake further gains nothing; the normal and best families win
  // once `product` reaches it.
  std::int64_t limit = 0;
};

}  // namespace

// ---- the shared decision steps, and the three families' answers -----------

namespace {

WinContext winContext(SeatData* seat, engine::String* uid, int points) {
  WinContext context;
  context.points = points;
  context.product = static_cast<std::int64_t>(points) * seat->getEachPoint();
  PlayerData* player = seat->getPlayerWithPlayerID(uid);
  PlayerData* opponent = player == seat->getA() ? seat->getB() : seat->getA();
  std::int64_t gold = opponent ? opponent->getGold() : 0;
  std::int64_t aboveBound = gold - seat->getMinGold();
  // Gold above the table's minimum is the normal limit: 5000 with a minimum of 1000 gives 4000. At
  // 800 the difference is -200, so the full 800 is used, which keeps the limit from going negative
  // for an opponent under the minimum.
  context.limit = aboveBound > 0 ? aboveBound : gold;
  return context;
}

bool atRedoubleLimit(SeatData* seat, engine::String* uid) {
  PlayerData* player = seat->getPlayerWithPlayerID(uid);
  PlayerTiles* tiles = seat->getPlayerTilesWithPlayerID(uid);
  // A maximum of zero or less means no limit. A missing player or missing tiles also count as
  // below the limit.
  return player && tiles && player->getMaxRedouble() > 0 &&
         tiles->getRedouble() >= player->getMaxRedouble();
}

ActionData* winOrRedouble(engine::String* uid, bool win, bool selfDrawn, MahjongTile* tile) {
  ActionType type =
      !win ? kActionTypeRedouble : (selfDrawn ? kActionTypeDrawWin : kActionTypeChowWin);
  return move(uid, type, tile);
}

}  // namespace

namespace {

ActionData* normalWin(SeatData* seat, engine::String* uid, MahjongTile* tile, bool selfDrawn,
                      int points) {
  if (seat->getType() == kHallTypeRace) return winOrRedouble(uid, true, selfDrawn, tile);
  WinContext context = winContext(seat, uid, points);
  // Tested before the gold and redouble limits, so a hand short of the minimum points redoubles
  // whatever those would say.
  if (context.points < seat->getMinPoint()) return winOrRedouble(uid, false, selfDrawn, tile);
  if (context.product >= context.limit) return winOrRedouble(uid, true, selfDrawn, tile);
  if (atRedoubleLimit(seat, uid)) return winOrRedouble(uid, true, selfDrawn, tile);
  PlayerTiles* tiles = seat->getPlayerTilesWithPlayerID(uid);
  int live = tiles ? liveCount(seat, tiles->getCanWinList()) : 0;
  RandomSource::shared().seedOnce();
  // More live waits make a redouble more likely. For non-negative random values, no live tile
  // always wins, one redoubles on remainder 0 (one case in four), and four or more always
  // redouble.
  bool redouble = RandomSource::shared().next() % 4 < live;
  return winOrRedouble(uid, !redouble, selfDrawn, tile);
}

}  // namespace

ActionData* SeatData::normalChowWinAIAction(engine::String* uid, MahjongTile* tile) {
  return normalWin(this, uid, tile, false, chowWinPointWithPlayerAndTile(uid, tile));
}

ActionData* SeatData::normalDrawWinAIAction(engine::String* uid, MahjongTile* tile) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  // A self-drawn win needs the drawn tile still in the hand, so this returns before any points are
  // probed.
  if (!tiles || !tiles->getDrawTile()) return nullptr;
  return normalWin(this, uid, tile, true, drawWinPointWithPlayerAndTile(uid, tile));
}

// ---- the best family ------------------------------------------------------

namespace {

// The codes the opponent could win on, which the best family keeps away from in its draws and
// discards. The array belongs to the opponent's hand and is only read here.
engine::Array* opponentWaits(SeatData* seat, PlayerTiles* tiles) {
  PlayerTiles* other = tiles == seat->getATiles() ? seat->getBTiles() : seat->getATiles();
  return other ? other->getCanWinList() : nullptr;
}

ActionData* drawOf(engine::String* uid, MahjongTile* tile) {
  return ActionData::create(uid, kActionTypeDraw, tilesWith(tile));
}

// The wall test of a best self-drawn decision: true to win now.
bool bestSelfDrawnWins(SeatData* seat, PlayerTiles* tiles) {
  const TileCounts avoided = TileCounts::of(opponentWaits(seat, tiles));
  const WallCodes wall = WallCodes::of(seat->getRemainTiles());
  // With at most one safe tile left, playing on would probably mean drawing something the opponent
  // waits for, so the win is taken now.
  if (wall.safeCount(avoided, false) <= 1) return true;
  engine::IntDictionary* map = tiles->getCanTingMap();
  if (!tiles->getIsTing() && map) {
    int widest = 0;
    for (const auto& [code, object] : map->entries()) {
      // A discard the opponent could win on is no way to carry on, however good its waits are.
      if (avoided.at(static_cast<int>(code)) > 0) continue;
      widest = std::max(widest, wall.safeWithCodesIn(avoided, engine::as<engine::Array>(object)));
    }
    // Two or more safe winning tiles after the best discard justify playing on, and exactly one
    // does not. When no discard leaves any, the current waits decide below.
    if (widest >= 2) return false;
    if (widest == 1) return true;
  }
  return wall.safeWithCodesIn(avoided, tiles->getCanWinList()) <= 1;
}

ActionData* bestWin(SeatData* seat, engine::String* uid, MahjongTile* tile, bool selfDrawn,
                    int points) {
  if (seat->getType() == kHallTypeRace) return winOrRedouble(uid, true, selfDrawn, tile);
  WinContext context = winContext(seat, uid, points);
  if (context.points < seat->getMinPoint()) return winOrRedouble(uid, false, selfDrawn, tile);
  if (context.product >= context.limit) return winOrRedouble(uid, true, selfDrawn, tile);
  // A target of zero or less is ignored. It comes after the minimum-points test, so a hand below
  // that minimum redoubles even when its amount meets the target.
  if (seat->getAITargetGold() > 0 && context.product >= seat->getAITargetGold()) {
    return winOrRedouble(uid, true, selfDrawn, tile);
  }
  if (atRedoubleLimit(seat, uid)) return winOrRedouble(uid, true, selfDrawn, tile);
  PlayerTiles* tiles = seat->getPlayerTilesWithPlayerID(uid);
  if (!tiles) return winOrRedouble(uid, true, selfDrawn, tile);
  if (selfDrawn) return winOrRedouble(uid, bestSelfDrawnWins(seat, tiles), selfDrawn, tile);
  // A claimed win uses no chance, unlike in the normal family: a single live waiting tile is
  // enough to redouble.
  bool live = liveCount(seat, tiles->getCanWinList()) > 0;
  return winOrRedouble(uid, !live, selfDrawn, tile);
}

}  // namespace

ActionData* SeatData::bestDrawAIAction(engine::String* uid) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  // A side that already holds a drawn tile cannot draw again, so there is no proposal.
  if (!tiles || tiles->getDrawTile()) return nullptr;
  engine::Array* avoid = opponentWaits(this, tiles);
  engine::Array* wall = remainTiles_;
  engine::Array* waits = tiles->getCanWinList();
  if (liveCount(this, waits) > 0) {
    const WallCodes codes = WallCodes::of(wall);
    const TileCounts avoided = TileCounts::of(avoid);
    const int safe = codes.safeCount(avoided, true);
    // With at least three safe character tiles left, the hand puts off winning and draws one of
    // them at random.
    if (safe >= 3) return drawOf(uid, randomSafeTile(wall, codes, avoided, true, safe));
    // When safe tiles run short, the hand draws its own winning tile: with waits on 2 and 5 and no
    // 2 left in the wall, it asks for 5.
    for (engine::Ref* object : *waits) {
      auto* wait = engine::as<MahjongTile>(object);
      if (wait && remainCountWithTile(wait) > 0) return drawOf(uid, wait);
    }
  }
  return drawOf(uid, Group::AIBestDrawTile(tiles->getHandTiles(), wall, avoid));
}

ActionData* SeatData::bestChowConfirmAIAction(engine::String* uid, MahjongTile* /*discard*/) {
  // This family leaves every discard unclaimed, so the discard is not looked at. The parameter
  // keeps the signature equal to those of the other families.
  return bestDrawAIAction(uid);
}

ActionData* SeatData::bestDiscardConfirmAIAction(engine::String* uid) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  if (!tiles) return nullptr;
  if (tiles->getIsTing()) return move(uid, kActionTypeDiscard, tiles->getDrawTile());
  MahjongTile* last = lastHandTile(tiles);
  // An honour in last place goes before the ready-hand search, even when another discard would
  // make the hand ready.
  if (last && last->getTile() >= kFirstHonour) return move(uid, kActionTypeDiscard, last);
  if (tiles->getCanTing() && tiles->getCanTingMap()) {
    const TileCounts avoided = TileCounts::of(opponentWaits(this, tiles));
    const TileCounts wall = TileCounts::of(remainTiles_);
    int chosen = 0;
    // Starts below zero, so a ready discard is still chosen when none of its winning tiles are
    // left in the wall.
    int mostLive = -1;
    for (const auto& [code, object] : tiles->getCanTingMap()->entries()) {
      if (avoided.at(static_cast<int>(code)) > 0) continue;
      // Ranks by tiles still in the wall, not by the number of waits as the normal family does.
      // Four live tiles on one wait beat three spread over two.
      int live = liveCount(this, wall, engine::as<engine::Array>(object));
      if (live > mostLive) {
        mostLive = live;
        chosen = static_cast<int>(code);
      }
    }
    // Still 0 when the map is empty or each of its discards would feed the opponent; the general
    // discard choice then takes over.
    if (chosen) {
      return ActionData::create(uid, kActionTypeDiscard,
                                engine::Array::createWithObjects({MahjongTile::creat(chosen)}));
    }
  }
  return AIBestDiscard(uid);
}

ActionData* SeatData::AIBestDiscard(engine::String* uid) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  if (!tiles || !tiles->getDrawTile()) return nullptr;
  // These tests repeat the caller's because this method is public and can also be reached
  // directly.
  if (tiles->getIsTing()) return move(uid, kActionTypeDiscard, tiles->getDrawTile());
  MahjongTile* last = lastHandTile(tiles);
  if (last && last->getTile() >= kFirstHonour) return move(uid, kActionTypeDiscard, last);
  MahjongTile* choice =
      Group::AIBestDiscardTile(tiles->getHandTiles(), remainTiles_, opponentWaits(this, tiles));
  return ActionData::create(uid, kActionTypeDiscard,
                            choice ? engine::Array::createWithObjects({choice}) : nullptr);
}

ActionData* SeatData::bestChowWinAIAction(engine::String* uid, MahjongTile* tile) {
  return bestWin(this, uid, tile, false, chowWinPointWithPlayerAndTile(uid, tile));
}

ActionData* SeatData::bestDrawWinAIAction(engine::String* uid, MahjongTile* tile) {
  return bestWin(this, uid, tile, true, drawWinPointWithPlayerAndTile(uid, tile));
}

// ---- the worst family -----------------------------------------------------

ActionData* SeatData::worstDrawAIAction(engine::String* uid) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  if (!tiles || tiles->getDrawTile()) return nullptr;
  engine::Array* waits = tiles->getCanWinList();
  if (!isEmpty(waits) && !isEmpty(remainTiles_)) {
    // Here the avoided codes are the side's own waits, so the random draw is a tile that does not
    // complete the hand. Honours are allowed, unlike in the best family's safe draw.
    const TileCounts avoided = TileCounts::of(waits);
    const WallCodes codes = WallCodes::of(remainTiles_);
    const int harmless = codes.safeCount(avoided, false);
    if (harmless > 0)
      return drawOf(uid, randomSafeTile(remainTiles_, codes, avoided, false, harmless));
  }
  // Reached without waits, with an empty wall, or when every wall tile would win. The draw then
  // names no tile.
  return normalDrawAIAction(uid);
}

ActionData* SeatData::worstChowConfirmAIAction(engine::String* uid, MahjongTile* /*discard*/) {
  return worstDrawAIAction(uid);
}

ActionData* SeatData::worstDiscardConfirmAIAction(engine::String* uid) {
  PlayerTiles* tiles = getPlayerTilesWithPlayerID(uid);
  if (!tiles || !tiles->getDrawTile()) return nullptr;
  // Always gives back the drawn tile, so the hand never improves by drawing.
  return move(uid, kActionTypeDiscard, tiles->getDrawTile());
}

ActionData* SeatData::worstChowWinAIAction(engine::String* uid, MahjongTile* tile) {
  // Redoubles until the player's maximum is reached, then wins. Points and gold play no part, so
  // nothing is probed, and without a maximum it redoubles each time.
  return winOrRedouble(uid, atRedoubleLimit(this, uid), false, tile);
}

ActionData* SeatData::worstDrawWinAIAction(engine::String* uid, MahjongTile* tile) {
  return winOrRedouble(uid, atRedoubleLimit(this, uid), true, tile);
}

// ---- the better and worse families are the best and worst ones ------------

ActionData* SeatData::betterDrawAIAction(engine::String* uid) {
  // Better is the same decision as best, so a change to the best methods changes these too.
  return bestDrawAIAction(uid);
}

ActionData* SeatData::betterChowConfirmAIAction(engine::String* uid, MahjongTile* discard) {
  return bestChowConfirmAIAction(uid, discard);
}

ActionData* SeatData::betterDiscardConfirmAIAction(engine::String* uid) {
  return bestDiscardConfirmAIAction(uid);
}

ActionData* SeatData::betterChowWinAIAction(engine::String* uid, MahjongTile* tile) {
  return bestChowWinAIAction(uid, tile);
}

ActionData* SeatData::betterDrawWinAIAction(engine::String* uid, MahjongTile* tile) {
  return bestDrawWinAIAction(uid, tile);
}

ActionData* SeatData::worseDrawAIAction(engine::String* uid) {
  // Worse follows worst in the same way, including its null result when a drawn tile is already
  // held.
  return worstDrawAIAction(uid);
}

ActionData* SeatData::worseChowConfirmAIAction(engine::String* uid, MahjongTile* discard) {
  return worstChowConfirmAIAction(uid, discard);
}

ActionData* SeatData::worseDiscardConfirmAIAction(engine::String* uid) {
  return worstDiscardConfirmAIAction(uid);
}

ActionData* SeatData::worseChowWinAIAction(engine::String* uid, MahjongTile* tile) {
  return worstChowWinAIAction(uid, tile);
}

ActionData* SeatData::worseDrawWinAIAction(engine::String* uid, MahjongTile* tile) {
  return worstDrawWinAIAction(uid, tile);
}
