#pragma once

#include "engine/base/Geometry.h"

// Where one player's tiles go at the two-player table, worked out from the
// 55 × 74 tile and the visible size. The own side sits at the bottom and
// reads left to right; the opponent's side at the top mirrors it.
//
// In the hand row node (placed at `rowPosition`, scaled `rowScale`):
// the hand tiles from `handOrigin` one `tileStep` apart, the drawn tile set
// apart at `drawPosition` (one gap past the hand's end on the own side, at
// the left end on the opponent's), the melds from `meldOrigin` three tile
// steps apart in `direction`. In the discard node (at `discardPosition`,
// scaled `discardScale`): 12 discards a row from `discardOrigin` in
// `direction`, rows `discardRowStep` apart, later tiles above earlier ones
// on the own side and below them on the opponent's.
struct PlayerTileLayout {
  static constexpr float kTileWidth = 55;
  static constexpr float kTileHeight = 74;
  static constexpr float kGap = 10;
  static constexpr int kDiscardsPerRow = 12;

  // handCount: the hand tiles without the drawn one.
  static PlayerTileLayout forSide(bool isSelf, const engine::Size& visible, int handCount);

  engine::Vec2 handSlot(int index) const { return {handOrigin + tileStep * float(index), 0}; }
  engine::Vec2 meldSlot(int index) const {
    return {meldOrigin + 3 * (tileStep) * float(index) * direction, 0};
  }
  engine::Vec2 discardSlot(int index) const;
  int discardZOrder(int index) const { return direction > 0 ? index : -index; }

  int discardsPerRow = kDiscardsPerRow;
  engine::Vec2 rowPosition;
  float rowScale = 1;
  float rowWidth = 0;
  float tileStep = 0;
  engine::Vec2 drawPosition;
  float handOrigin = 0;
  float meldOrigin = 0;
  float direction = 1;
  engine::Vec2 discardPosition;
  float discardScale = 1;
  float discardOrigin = 0;
  float discardRowStep = 0;
};
