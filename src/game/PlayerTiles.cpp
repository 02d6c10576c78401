/*
 * Carries out one player's moves and works out what that player may do next. Hand tiles go in and
 * out through insertHandTile() and deleteHandTile(), which keep the sorted hand and the per-code
 * tally in step. A move such as draw(), pong() or discard() changes the tiles first;
 * resetStatusWithActionData() then reads the hand and the drawn tile to set the claim flags and
 * lists, so it has to run after the move it is given. The hand size modulo 3 shows the phase: 1
 * before a draw, 2 before a discard.
 */
#include "game/PlayerTiles.h"

#include <algorithm>

#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "game/Group.h"
#include "game/HandShape.h"
#include "game/TileCounts.h"

namespace {

// One tally slot per tile code: code c is counted at index c - 1.
constexpr int kCodeCount = MahjongTile::kMaxCode;

engine::Array* zeroCounts() {
  auto* counts = engine::Array::createWithCapacity(kCodeCount);
  for (int i = 0; i < kCodeCount; ++i) counts->addObject(engine::Integer::create(0));
  return counts;
}

// The dictionary form carries numbers as decimal text, which initWithDictionary() reads back with
// intValue().
engine::String* formatInt(int value) {
  return engine::String::createWithFormat("%d", value);
}

// Callers take null to mean that the field is absent and keep the default that init() has set.
engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

PlayerTiles* PlayerTiles::create() {
  auto* tiles = new PlayerTiles();
  return engine::finishCreate(tiles, tiles->init());
}

PlayerTiles* PlayerTiles::create(engine::Dictionary* dictionary) {
  auto* tiles = new PlayerTiles();
  return engine::finishCreate(tiles, tiles->initWithDictionary(dictionary));
}

// The setters are virtual, but in a destructor the calls reach this class's own versions. A new
// retained field needs its own line here and in init().
PlayerTiles::~PlayerTiles() {
  setID(nullptr);
  setHandTiles(nullptr);
  setDrawTile(nullptr);
  setDiscardTiles(nullptr);
  setDiscardTile(nullptr);
  setMeldDatas(nullptr);
  setWinTile(nullptr);
  setTileCountArray(nullptr);
  setCanChowList(nullptr);
  setCanKongList(nullptr);
  setCanTingMap(nullptr);
  setCanWinList(nullptr);
}

bool PlayerTiles::init() {
  setID(nullptr);
  setHandTiles(nullptr);
  setDrawTile(nullptr);
  setIsKongDraw(false);
  setDiscardTiles(nullptr);
  setDiscardTile(nullptr);
  setMeldDatas(nullptr);
  setWinTile(nullptr);
  // The neutral value is 1, while the member initialiser alone would leave 0.
  setRedouble(1);
  setIsTing(false);
  setTaskStatus(false);
  setTileCountArray(nullptr);
  clearAllFlags();
  // Cleared on its own because clearAllFlags() leaves this list alone.
  setCanWinList(nullptr);
  return true;
}

// Fails only on a null dictionary or a failed init(). Bad entries inside the lists are dropped and
// the rest still loads. The claim flags, the win tile and the kong-draw mark are not read, so they
// keep the values from init().
bool PlayerTiles::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  setTileCountArray(zeroCounts());
  if (auto* uid = stringAt(dictionary, "id")) setID(uid);
  if (auto* ting = stringAt(dictionary, "isTing")) setIsTing(ting->intValue() == 1);
  if (engine::Array* hand = dictionary->arrayForKey("handCards")) {
    for (engine::Ref* object : *hand) {
      auto* code = engine::as<engine::String>(object);
      // Going through insertHandTile() sorts the tiles and rebuilds the tally, so the stored order
      // of the hand does not matter.
      if (code && !insertHandTile(MahjongTile::creat(code->intValue()))) {
        engine::log("Warning: PlayerTiles::create: hand tile dropped (invalid code or fifth copy)");
      }
    }
  }
  if (engine::Array* discards = dictionary->arrayForKey("holdCards")) {
    for (engine::Ref* object : *discards) {
      auto* entry = engine::as<engine::Dictionary>(object);
      if (!entry || !stringAt(entry, "index") || !stringAt(entry, "status")) continue;
      MahjongTile* tile = MahjongTile::creat(stringAt(entry, "index")->intValue());
      if (!tile) {
        engine::log("Warning: PlayerTiles::create: discard with an invalid code dropped");
        continue;
      }
      tile->setStatus(static_cast<MahjongTileStatus>(stringAt(entry, "status")->intValue()));
      // Entries are added in stored order, so the last valid one also becomes the latest discard.
      addOutTile(tile);
    }
  }
  setDrawTile(nullptr);
  // The drawn tile must be an object of the hand itself, so this runs after the hand is loaded and
  // takes the first tile with the stored code. If the hand holds no such code, there is no drawn
  // tile.
  if (auto* push = stringAt(dictionary, "pushCard"); push && handTiles_) {
    int code = push->intValue();
    if (MahjongTile::isValidCode(code)) {
      for (engine::Ref* object : *handTiles_) {
        if (MahjongTile::codeOf(object) == code) {
          setDrawTile(engine::as<MahjongTile>(object));
          break;
        }
      }
    }
  }
  if (engine::Array* melds = dictionary->arrayForKey("paired")) {
    for (engine::Ref* object : *melds) {
      if (auto* entry = engine::as<engine::Dictionary>(object)) addMeldData(Meld::create(entry));
    }
  }
  if (auto* count = stringAt(dictionary, "redouble")) setRedouble(count->intValue());
  if (auto* task = stringAt(dictionary, "taskStatus")) setTaskStatus(task->intValue() != 0);
  return true;
}

// Writes the same keys that initWithDictionary() reads, so a key changed here must change there
// too. The tally is left out because loading rebuilds it.
engine::Dictionary* PlayerTiles::dictionary() const {
  auto* result = engine::Dictionary::create();
  if (ID_) result->setObject(ID_, "id");
  result->setObject(formatInt(isTing_ ? 1 : 0), "isTing");
  auto* hand = engine::Array::create();
  if (handTiles_) {
    for (engine::Ref* object : *handTiles_) hand->addObject(formatInt(MahjongTile::codeOf(object)));
  }
  result->setObject(hand, "handCards");
  if (drawTile_) result->setObject(formatInt(drawTile_->getTile()), "pushCard");
  auto* discards = engine::Array::create();
  if (discardTiles_) {
    for (engine::Ref* object : *discardTiles_) {
      auto* tile = engine::as<MahjongTile>(object);
      if (!tile) continue;
      auto* entry = engine::Dictionary::create();
      entry->setObject(formatInt(tile->getTile()), "index");
      entry->setObject(formatInt(tile->getStatus()), "status");
      discards->addObject(entry);
    }
  }
  result->setObject(discards, "holdCards");
  auto* melds = engine::Array::create();
  if (meldDatas_) {
    for (engine::Ref* object : *meldDatas_) {
      if (auto* meld = engine::as<Meld>(object)) melds->addObject(meld->dictionary());
    }
  }
  result->setObject(melds, "paired");
  result->setObject(formatInt(redouble_), "redouble");
  result->setObject(formatInt(taskStatus_ ? 1 : 0), "taskStatus");
  return result;
}

// The array must already be sorted by code. Into 3 5 7 a new 5 goes to index 1: the scan passes 3
// and stops at the old 5.
bool PlayerTiles::InsertTile(engine::Array* array, MahjongTile* tile) {
  if (!array || !tile) return false;
  std::size_t index = 0;
  while (index < array->count() &&
         MahjongTile::codeOf(array->objectAtIndex(index)) < tile->getTile()) {
    ++index;
  }
  array->insertObject(tile, index);
  return true;
}

bool PlayerTiles::deleteTile(engine::Array* array, const MahjongTile* tile) {
  return MahjongTile::RemoveTileFromArray(array, tile);
}

// A missing tally and an invalid code both count as 0, so callers need no check of their own.
int PlayerTiles::countedTiles(int code) const {
  if (!tileCountArray_ || !MahjongTile::isValidCode(code)) return 0;
  auto* count = engine::as<engine::Integer>(tileCountArray_->objectAtIndex(code - 1));
  return count ? count->getValue() : 0;
}

// The code must be valid, since the index code - 1 is not checked here; insertHandTile() tests it
// first.
void PlayerTiles::setCountedTiles(int code, int count) {
  if (!tileCountArray_ || tileCountArray_->count() < kCodeCount) setTileCountArray(zeroCounts());
  tileCountArray_->replaceObjectAtIndex(code - 1, engine::Integer::create(count));
}

bool PlayerTiles::insertHandTile(MahjongTile* tile) {
  if (!tile || !MahjongTile::isValidCode(tile->getTile())) return false;
  const int code = tile->getTile();
  // Four copies of a tile exist, so a fifth is refused before the tally or the hand has changed.
  if (countedTiles(code) >= 4) return false;
  setCountedTiles(code, countedTiles(code) + 1);
  if (!handTiles_) setHandTiles(engine::Array::create());
  return InsertTile(handTiles_, tile);
}

// The tally goes down only after the tile has really left the array, so a failed removal leaves
// both as they were.
bool PlayerTiles::deleteHandTile(const MahjongTile* tile) {
  if (!tile) return false;
  const int code = tile->getTile();
  if (countedTiles(code) == 0) return false;
  if (!deleteTile(handTiles_, tile)) return false;
  setCountedTiles(code, countedTiles(code) - 1);
  return true;
}

// Adds to the present hand instead of replacing it. The first refused tile ends the loop, and
// those before it stay in the hand.
bool PlayerTiles::setHandTilesWithArray(const engine::Array* tiles) {
  if (!tiles) return false;
  for (engine::Ref* object : *tiles) {
    if (!insertHandTile(engine::as<MahjongTile>(object))) return false;
  }
  return true;
}

// The row and discardTile_ share one object, so a status set through discardTile_ also shows in
// the row.
bool PlayerTiles::addOutTile(MahjongTile* tile) {
  if (!tile) return false;
  if (!discardTiles_) setDiscardTiles(engine::Array::create());
  discardTiles_->addObject(tile);
  setDiscardTile(tile);
  return true;
}

bool PlayerTiles::addMeldData(Meld* meld) {
  if (!meld) return false;
  if (!meldDatas_) setMeldDatas(engine::Array::create());
  meldDatas_->addObject(meld);
  return true;
}

// Counts the hand itself, not the tally, so the answer also holds for a hand put in place with
// setHandTiles().
int PlayerTiles::handCount(int code) const {
  if (!handTiles_) return 0;
  int count = 0;
  for (engine::Ref* object : *handTiles_) {
    if (MahjongTile::codeOf(object) == code) ++count;
  }
  return count;
}

// The tile is the other player's discard and not yet in the hand, so two held copies complete the
// three.
bool PlayerTiles::canPong(const MahjongTile* tile) const {
  return tile && handSize() > 1 && handCount(tile->getTile()) >= 2;
}

// Three copies in the hand and the discard make the four of a kong.
bool PlayerTiles::canChowKong(const MahjongTile* tile) const {
  return tile && handSize() >= 3 && handCount(tile->getTile()) == 3;
}

// Looks at the melds only. Whether the hand holds the fourth tile is for the caller to test, as
// kongTiles() and pongKong() do.
bool PlayerTiles::canPongKong(const MahjongTile* tile) const {
  if (!tile || !meldDatas_) return false;
  for (engine::Ref* object : *meldDatas_) {
    auto* meld = engine::as<Meld>(object);
    if (meld && meld->getType() == kMeldTypePong && meld->keyCode() == tile->getTile()) return true;
  }
  return false;
}

// Here the four copies are all in the hand. The drawTile_ test limits this to the player's own
// turn, which includes the moment after a chow or pong, when the last hand tile stands in as
// drawn.
bool PlayerTiles::canConcealedKong(const MahjongTile* tile) const {
  return tile && drawTile_ && handSize() > 3 && handCount(tile->getTile()) == 4;
}

engine::Array* PlayerTiles::kongTiles() const {
  if (!handTiles_ || handTiles_->empty()) return nullptr;
  auto* kongs = engine::Array::create();
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    // canPongKong() would accept a code that is only in a pong meld, so codes absent from the hand
    // are passed over first.
    if (handCount(code) == 0) continue;
    MahjongTile* tile = MahjongTile::creat(code);
    if (canPongKong(tile)) {
      kongs->addObject(Meld::create(kMeldTypeExposedKong, tile));
    } else if (canConcealedKong(tile)) {
      kongs->addObject(Meld::create(kMeldTypeConcealedKong, tile));
    }
  }
  return kongs;
}

// Returns null when no sequence is possible, never an empty array. Only codes 1 to 9 form
// sequences.
engine::Array* PlayerTiles::chowMeldWithTile(const MahjongTile* tile) const {
  if (!tile || tile->getTile() > 9 || tile->getTile() < 1) return nullptr;
  const int c = tile->getTile();
  engine::Array* chows = nullptr;
  // Tries each run of three that contains c and stays within 1 to 9. For c = 8 the starts are 6
  // and 7, giving 6-7-8 and 7-8-9; for c = 1 only start 1 is left.
  for (int start = std::max(1, c - 2); start <= std::min(c, 7); ++start) {
    bool othersHeld = true;
    for (int code = start; code <= start + 2; ++code) {
      // The claimed tile comes from the discard, so only the other two codes must be in the hand.
      if (code != c && handCount(code) == 0) othersHeld = false;
    }
    if (!othersHeld) continue;
    if (!chows) chows = engine::Array::create();
    // The first argument is the middle tile of the run, the second the claimed one.
    chows->addObject(Meld::createWithChow(MahjongTile::creat(start + 1), MahjongTile::creat(c)));
  }
  return chows;
}

engine::IntDictionary* PlayerTiles::tingDictionaryWithTile() const {
  if (!handTiles_) return nullptr;
  return Group::TingDictionary(handTiles_);  // reads the hand, never changes it
}

bool PlayerTiles::canChowWin(const MahjongTile* tile) const {
  if (!tile || !handTiles_) return false;
  // The hand with the tile inserted, as counts: no copy of the hand is made.
  TileCounts counts = TileCounts::of(handTiles_);
  const int code = tile->getTile();
  if (MahjongTile::isValidCode(code)) counts.add(code, 1);
  return HandShape::canWin(counts);
}

// A drawn tile is already in the hand, so nothing is added before the test, unlike in
// canChowWin().
bool PlayerTiles::canDrawWin() const {
  return handTiles_ && Group::CanWin(handTiles_);
}

// Refuses a second draw while a drawn tile is held. The size test works for any number of melds:
// 13, 10, 7, 4 and 1 tiles all leave 1, and the draw brings them to a size that discard() accepts.
bool PlayerTiles::drawInto(MahjongTile* tile, bool fromKong) {
  if (!tile || drawTile_ || handSize() % 3 != 1) return false;
  if (!insertHandTile(tile)) return false;
  setDrawTile(tile);
  setIsKongDraw(fromKong);
  return true;
}

bool PlayerTiles::draw(MahjongTile* tile) {
  return drawInto(tile, false);
}

bool PlayerTiles::kongDraw(MahjongTile* tile) {
  return drawInto(tile, true);
}

// The hand must be one tile over, as with 14 tiles, or with 11 after a pong from 13.
bool PlayerTiles::discard(MahjongTile* tile) {
  if (!tile || handCount(tile->getTile()) == 0 || handSize() % 3 != 2) return false;
  // The lookup runs while the hand still holds the tile, because the dictionary is keyed by the
  // code to be thrown away.
  if (engine::IntDictionary* ting = tingDictionaryWithTile()) {
    if (auto* waits = engine::as<engine::Array>(ting->objectForKey(tile->getTile()))) {
      setCanWinList(waits);
    }
  }
  // The hand may own this very tile, so the row entry is made before the hand and drawTile_ let go
  // of it.
  addOutTile(MahjongTile::creat(tile));
  deleteHandTile(tile);
  setDrawTile(nullptr);
  return true;
}

// Failed removals are not reported, so each move checks handCount() before calling this.
void PlayerTiles::removeFromHand(int code, int times) {
  MahjongTile* probe = MahjongTile::creat(code);
  for (int i = 0; i < times; ++i) deleteHandTile(probe);
}

// As the hand is sorted, this is a tile of the highest code.
MahjongTile* PlayerTiles::lastHandTile() const {
  return handTiles_ ? engine::as<MahjongTile>(handTiles_->lastObject()) : nullptr;
}

bool PlayerTiles::chow(Meld* meld) {
  if (!meld || meld->getType() != kMeldTypeChow) return false;
  engine::Array* shown = meld->array();
  if (!shown || shown->count() != 3) return false;
  const int second = MahjongTile::codeOf(shown->objectAtIndex(1));
  const int third = MahjongTile::codeOf(shown->objectAtIndex(2));
  // Positions 1 and 2 of the shown meld are the tiles the hand must give. If both have the same
  // code, one copy cannot serve for both, so two are required.
  const int needSecond = second == third ? 2 : 1;
  if (handCount(second) < needSecond || handCount(third) < 1) return false;
  addMeldData(Meld::createWithChow(meld->getTile(), meld->getChowTile()));
  removeFromHand(second, 1);
  removeFromHand(third, 1);
  // The claimer discards without drawing. Setting a drawn tile keeps drawInto() from accepting a
  // draw, and applyOwnerPass() and the redouble flags read it as the player's turn to discard.
  setDrawTile(lastHandTile());
  return true;
}

// Two tiles leave the hand and the discard is the third: 13 become 11, a size from which discard()
// may follow.
bool PlayerTiles::pong(MahjongTile* tile) {
  if (!tile || handCount(tile->getTile()) < 2) return false;
  addMeldData(Meld::create(kMeldTypePong, MahjongTile::creat(tile->getTile())));
  removeFromHand(tile->getTile(), 2);
  setDrawTile(lastHandTile());
  return true;
}

// Three tiles leave the hand, so 13 become 10, the size that kongDraw() needs. No drawn tile is
// set, since one would block that draw.
bool PlayerTiles::chowKong(MahjongTile* tile) {
  if (!tile || handCount(tile->getTile()) < 3) return false;
  addMeldData(Meld::create(kMeldTypeExposedKong, MahjongTile::creat(tile->getTile())));
  removeFromHand(tile->getTile(), 3);
  return true;
}

bool PlayerTiles::pongKong(MahjongTile* tile) {
  // Without a pong of the code there is nothing to add the tile to, and the
  // tile would only vanish from the hand.
  if (!canPongKong(tile) || handCount(tile->getTile()) == 0) return false;
  for (engine::Ref* object : *meldDatas_) {
    auto* meld = engine::as<Meld>(object);
    if (meld && meld->getType() == kMeldTypePong && meld->keyCode() == tile->getTile()) {
      // The existing meld is turned into a kong in place, so the number of melds stays the same.
      meld->setType(kMeldTypeExposedKong);
    }
  }
  // drawInto() refuses while a drawn tile is set, so it is cleared to let the replacement tile in.
  setDrawTile(nullptr);
  removeFromHand(tile->getTile(), 1);
  return true;
}

// All four copies leave the hand: 14 become 10, and with drawTile_ cleared kongDraw() can follow.
bool PlayerTiles::concealedKong(MahjongTile* tile) {
  if (!tile || handCount(tile->getTile()) < 4) return false;
  addMeldData(Meld::create(kMeldTypeConcealedKong, MahjongTile::creat(tile->getTile())));
  setDrawTile(nullptr);
  removeFromHand(tile->getTile(), 4);
  return true;
}

bool PlayerTiles::canBeClaimed(const MahjongTile* tile) const {
  return tile && discardTiles_ && !discardTiles_->empty() && discardTile_ &&
         discardTile_->getTile() == tile->getTile();
}

// The tile stays in the discard row and only its status changes, which dictionary() then writes
// out.
bool PlayerTiles::markLatestDiscardClaimed(MahjongTile* tile) {
  if (!canBeClaimed(tile)) return false;
  discardTile_->setStatus(kTileStatusClaimed);
  return true;
}

bool PlayerTiles::beChow(MahjongTile* tile) {
  return markLatestDiscardClaimed(tile);
}
bool PlayerTiles::bePong(MahjongTile* tile) {
  return markLatestDiscardClaimed(tile);
}
bool PlayerTiles::beChowKong(MahjongTile* tile) {
  return markLatestDiscardClaimed(tile);
}
bool PlayerTiles::beChowWin(MahjongTile* tile) {
  return markLatestDiscardClaimed(tile);
}

// From here on applyAfterDrawFlags() and offerClaimsOn() withhold everything but the win and the
// plain draw or discard.
bool PlayerTiles::ting() {
  setIsTing(true);
  return true;
}

// Records the tile and leaves the hand as it is. The test for a winning hand is in canChowWin()
// and canDrawWin().
bool PlayerTiles::chowWin(MahjongTile* tile) {
  if (!tile) return false;
  setWinTile(tile);
  return true;
}

bool PlayerTiles::drawWin(MahjongTile* tile) {
  return chowWin(tile);
}

// The count replaces the stored value and is not multiplied into it.
bool PlayerTiles::redouble(int count) {
  setRedouble(count);
  return true;
}

void PlayerTiles::setFlags(bool draw, bool kongDraw, bool discard, bool chow, bool pong, bool kong,
                           bool ting, bool win) {
  canDraw_ = draw;
  canKongDraw_ = kongDraw;
  canDiscard_ = discard;
  canChow_ = chow;
  canPong_ = pong;
  canKong_ = kong;
  canTing_ = ting;
  canWin_ = win;
}

// canWinList_ is left out on purpose of this set: discard() fills it, and the flag update for that
// same discard ends up here.
void PlayerTiles::clearLists() {
  setCanChowList(nullptr);
  setCanKongList(nullptr);
  setCanTingMap(nullptr);
}

void PlayerTiles::clearAllFlags() {
  setFlags(false, false, false, false, false, false, false, false);
  clearLists();
}

// Win, chow, pong, kong and ready-hand chances off; the turn flags stay.
void PlayerTiles::clearClaims() {
  canWin_ = canChow_ = canPong_ = canKong_ = canTing_ = false;
  clearLists();
}

// Also used after a chow or pong, as the player then has to discard too. canWin_ is not touched,
// so the caller sets it.
void PlayerTiles::applyAfterDrawFlags() {
  canDraw_ = canKongDraw_ = false;
  canDiscard_ = true;
  canChow_ = canPong_ = false;
  setCanChowList(nullptr);
  // A ready hand may no longer change its shape, so neither a kong nor another ready call is
  // offered.
  if (isTing_) {
    canKong_ = canTing_ = false;
    setCanKongList(nullptr);
    setCanTingMap(nullptr);
    return;
  }
  engine::Array* kongs = kongTiles();
  canKong_ = kongs && !kongs->empty();
  // The list is kept only while its flag is on, so a reader never finds an empty one here.
  setCanKongList(canKong_ ? kongs : nullptr);
  engine::IntDictionary* ting = tingDictionaryWithTile();
  canTing_ = ting && ting->count() > 0;
  setCanTingMap(canTing_ ? ting : nullptr);
}

// Drawing stays allowed beside the claims, since the player may ignore the discard. The win test
// comes before the ready-hand exit because a ready player can still win on it.
void PlayerTiles::offerClaimsOn(const MahjongTile* tile) {
  canWin_ = canChowWin(tile);
  canDraw_ = true;
  canKongDraw_ = canDiscard_ = false;
  if (isTing_) {
    canChow_ = canPong_ = canKong_ = canTing_ = false;
    clearLists();
    return;
  }
  canTing_ = false;
  setCanKongList(nullptr);
  setCanTingMap(nullptr);
  canPong_ = canPong(tile);
  engine::Array* chows = chowMeldWithTile(tile);
  setCanChowList(chows);
  canChow_ = chows && !chows->empty();
  // A discard allows just one kong, so the flag is set without a list.
  canKong_ = canChowKong(tile);
}

// Passing up a win drops only the win and gives back the turn flag that a win claim had switched
// off: discard with a drawn tile in hand, draw without one. Any other pass drops the remaining
// claims and keeps the turn flags.
void PlayerTiles::applyOwnerPass() {
  if (canWin_) {
    canWin_ = false;
    if (drawTile_) {
      canDiscard_ = true;
    } else {
      canDraw_ = true;
    }
    return;
  }
  clearClaims();
}

// For the player who made the move. The action must not be null, which resetStatusWithActionData()
// has checked.
void PlayerTiles::applyOwnerFlags(const ActionData* action) {
  switch (action->getType()) {
    case kActionTypeDraw:
    case kActionTypeKongDraw:
      canWin_ = canDrawWin();
      applyAfterDrawFlags();
      break;
    case kActionTypeDiscard:
      clearAllFlags();
      break;
    case kActionTypeChow:
    case kActionTypePong:
      // A win is not offered on a hand completed by a chow or pong, so canWin_ is cleared instead
      // of tested.
      canWin_ = false;
      applyAfterDrawFlags();
      break;
    case kActionTypeKong:
    case kActionTypeChowKong:
    case kActionTypePongKong:
    case kActionTypeConcealedKong:
      clearAllFlags();
      // After a kong the replacement draw is the one thing left to do.
      canKongDraw_ = true;
      break;
    case kActionTypeTing:
      clearClaims();
      break;
    case kActionTypePass:
      applyOwnerPass();
      break;
    case kActionTypeRedouble:
      canWin_ = false;
      canKongDraw_ = false;
      // The turn goes on where it was: a held drawn tile means a discard is due, otherwise a draw.
      canDraw_ = drawTile_ == nullptr;
      canDiscard_ = drawTile_ != nullptr;
      break;
    default:
      break;
  }
}

// For the player who did not make the move. A discard opens claims and a pass closes them; draws
// and melds of the other side leave the flags alone.
void PlayerTiles::applyOtherFlags(const ActionData* action) {
  switch (action->getType()) {
    case kActionTypeDiscard:
      offerClaimsOn(action->firstTile());
      break;
    case kActionTypePass:
      clearClaims();
      break;
    case kActionTypeRedouble:
      canWin_ = false;
      break;
    default:
      break;
  }
}

// Wins end the hand for both players, and a win claim holds both until it
// is settled: these moves treat the owner and the other alike.
bool PlayerTiles::applySharedFlags(const ActionData* action) {
  switch (action->getType()) {
    case kActionTypeChowWin:
    case kActionTypeDrawWin:
    case kActionTypeKongDrawWin:
      clearAllFlags();
      return true;
    case kActionTypeConfirmWin:
      // Both players get canWin_, and neither can draw or discard until the claim is settled.
      canWin_ = true;
      canDraw_ = canKongDraw_ = canDiscard_ = false;
      return true;
    default:
      return false;
  }
}

// Shared moves are handled first, and the rest depends on who acted. A record without an ID is
// treated as the other player.
void PlayerTiles::resetStatusWithActionData(const ActionData* action) {
  if (!action || applySharedFlags(action)) return;
  if (ID_ && action->isBy(ID_)) {
    applyOwnerFlags(action);
  } else {
    applyOtherFlags(action);
  }
}
