#pragma once

#include <array>
#include <string>

#include "game/SeatData.h"

// What a hand-playing test needs around the computer opponent: A's own
// move where the screens would ask the player, whether a move was offered by
// the flags, and the count of the 64 tiles.
namespace hand_driver {

inline PlayerTiles* tilesOf(SeatData* seat, engine::String* uid) {
  return seat->getPlayerTilesWithPlayerID(uid);
}

// A's own move where the screens would ask the player: the same choices the
// computer makes, played with the table's level for A.
inline ActionData* moveOfA(SeatData* seat) {
  engine::String* uid = seat->getA()->getUid();
  PlayerTiles* mine = seat->getATiles();
  PlayerTiles* theirs = seat->getBTiles();
  ActionData* last = seat->getLastAction();
  if (last && last->getType() == kActionTypeConfirmWin && last->isBy(uid)) {
    if (mine->getDrawTile()) return seat->drawWinAIAction(uid, mine->getDrawTile(), true);
    return seat->chowWinAIAction(uid, theirs->getDiscardTile(), true);
  }
  if (mine->getCanDraw()) return seat->chowConfirmAIAction(uid, theirs->getDiscardTile(), true);
  if (mine->getCanKongDraw()) return seat->kongDrawAIAction(uid, true);
  if (mine->getCanDiscard()) return seat->discardConfirmAIAction(uid, true);
  return nullptr;
}

// The next move of the hand: the table's own where it decides, else A's.
inline ActionData* nextMove(SeatData* seat) {
  return seat->isNeedNextAI() ? seat->nextAIAction() : moveOfA(seat);
}

inline bool holdsKong(const engine::Array* kongs, int code) {
  if (!kongs) return false;
  for (engine::Ref* object : *kongs) {
    auto* kong = engine::as<Meld>(object);
    if (kong && kong->keyCode() == code) return true;
  }
  return false;
}

inline bool holdsChow(const engine::Array* chows, const engine::Array* tiles) {
  if (!chows || !tiles || tiles->count() != 3) return false;
  int sum = 0;
  for (engine::Ref* object : *tiles) sum += MahjongTile::codeOf(object);
  for (engine::Ref* object : *chows) {
    auto* chow = engine::as<Meld>(object);
    if (chow && chow->keyCode() == sum / 3) return true;
  }
  return false;
}

// Whether the actor's flags offered the move before it was made.
inline bool offered(SeatData* seat, ActionData* move) {
  PlayerTiles* tiles = tilesOf(seat, move->getID());
  if (!tiles) return false;
  const int code = MahjongTile::codeOf(move->firstTile());
  ActionData* last = seat->getLastAction();
  const bool afterOwnClaim =
      last && last->getType() == kActionTypeConfirmWin && last->isBy(move->getID());
  switch (move->getType()) {
    case kActionTypeDraw:
      return tiles->getCanDraw();
    case kActionTypeKongDraw:
      return tiles->getCanKongDraw();
    case kActionTypeDiscard:
      return tiles->getCanDiscard() && tiles->handCount(code) > 0;
    case kActionTypeChow:
      return tiles->getCanChow() && holdsChow(tiles->getCanChowList(), move->getTiles());
    case kActionTypePong:
      return tiles->getCanPong();
    case kActionTypeChowKong:
      return tiles->getCanKong() && tiles->canChowKong(move->firstTile());
    case kActionTypePongKong:
    case kActionTypeConcealedKong:
      return tiles->getCanKong() && holdsKong(tiles->getCanKongList(), code);
    case kActionTypeTing:
      return tiles->getCanTing() && tiles->getCanTingMap() && tiles->getCanTingMap()->hasKey(code);
    case kActionTypeConfirmWin:
      return tiles->getCanWin();
    case kActionTypeChowWin:
    case kActionTypeDrawWin:
    case kActionTypeRedouble:
      return afterOwnClaim;
    default:
      return false;
  }
}

inline void countMeld(std::array<int, 17>& counts, const Meld* meld) {
  const int key = meld->keyCode();
  switch (meld->getType()) {
    case kMeldTypeChow:
      for (int code = key - 1; code <= key + 1; ++code) ++counts[static_cast<std::size_t>(code)];
      // The claimed tile is still in the discarder's row.
      if (meld->getChowTile()) --counts[static_cast<std::size_t>(meld->getChowTile()->getTile())];
      break;
    case kMeldTypePong:
      counts[static_cast<std::size_t>(key)] += 2;
      break;
    case kMeldTypeExposedKong:
      counts[static_cast<std::size_t>(key)] += 3;
      break;
    case kMeldTypeConcealedKong:
      counts[static_cast<std::size_t>(key)] += 4;
      break;
    default:
      break;
  }
}

inline void countTiles(std::array<int, 17>& counts, const engine::Array* tiles) {
  if (!tiles) return;
  for (engine::Ref* object : *tiles)
    ++counts[static_cast<std::size_t>(MahjongTile::codeOf(object))];
}

// Every code is four times somewhere: hands, discard rows, melds, wall.
inline bool tilesConserved(SeatData* seat, std::string& detail) {
  std::array<int, 17> counts{};
  countTiles(counts, seat->getRemainTiles());
  for (PlayerTiles* tiles : {seat->getATiles(), seat->getBTiles()}) {
    countTiles(counts, tiles->getHandTiles());
    countTiles(counts, tiles->getDiscardTiles());
    if (!tiles->getMeldDatas()) continue;
    for (engine::Ref* object : *tiles->getMeldDatas()) countMeld(counts, engine::as<Meld>(object));
  }
  for (int code = 1; code <= 16; ++code) {
    if (counts[static_cast<std::size_t>(code)] != 4) {
      detail = "code " + std::to_string(code) + " counted " +
               std::to_string(counts[static_cast<std::size_t>(code)]);
      return false;
    }
  }
  return counts[0] == 0;
}

}  // namespace hand_driver
