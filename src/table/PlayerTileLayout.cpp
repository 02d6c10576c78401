/*
 * Computes the tile layout of one player's side for a visible size and hand count. Offsets are
 * worked out from the row's centre for the own side and mostly negated for the opponent's.
 * discardSlot later turns a discard's index into a point from the stored origin and steps.
 */
#include "table/PlayerTileLayout.h"

#include <algorithm>

namespace {

// The width the own row is drawn for; wider screens scale it up.
constexpr float kRowDesignWidth = 854;
constexpr float kOpponentRowScale = 0.6f;
constexpr float kOwnRowY = 105;
constexpr float kOpponentRowY = 395;
// The discard grid sits a little left of the table's centre, below the
// middle on the own side and above it on the opponent's.
constexpr float kDiscardShiftX = 13.75f;
constexpr float kOwnDiscardDrop = 47;
constexpr float kOpponentDiscardRise = 27;
constexpr float kDiscardRowHeight = 65;

}  // namespace

PlayerTileLayout PlayerTileLayout::forSide(bool isSelf, const engine::Size& visible,
                                           int handCount) {
  PlayerTileLayout layout;
  float w = visible.width;
  float h = visible.height;
  layout.tileStep = kTileWidth + 1;
  layout.rowWidth = 14 * kTileWidth + 14 + kGap;                                         // 794
  float drawX = layout.rowWidth / 2 - layout.tileStep / 2;                               // 369
  float meldX = -(layout.rowWidth / 2) + 1.5f * layout.tileStep - kGap;                  // -323
  float discardX = -float(kDiscardsPerRow) * layout.tileStep / 2 + layout.tileStep / 2;  // -308
  // Reaches the 0.6 cap at a width of 706; narrower screens shrink the grid.
  layout.discardScale = std::min(0.6f, (w - 310) / 660);
  if (isSelf) {
    layout.rowPosition = {w / 2, kOwnRowY};
    layout.rowScale = w / kRowDesignWidth;
    layout.drawPosition = {drawX, 0};
    // Right-aligns the hand against the drawn tile: 13 tiles start at 369 - 10 - 728 = -369 and 10
    // tiles at -201, and both end at 303.
    layout.handOrigin = drawX - kGap - layout.tileStep * float(handCount);
    layout.meldOrigin = meldX;
    layout.direction = 1;
    layout.discardPosition = {w / 2 - kDiscardShiftX, h / 2 - kOwnDiscardDrop};
    layout.discardOrigin = discardX;
    layout.discardRowStep = -kDiscardRowHeight;
  } else {
    layout.rowPosition = {w / 2, kOpponentRowY};
    layout.rowScale = kOpponentRowScale;
    layout.drawPosition = {-drawX, 0};
    // The opponent's hand also runs rightwards, so its start is -303 for any hand count.
    layout.handOrigin = -drawX + kGap + layout.tileStep;
    layout.meldOrigin = -meldX;
    layout.direction = -1;
    layout.discardPosition = {w / 2 - kDiscardShiftX, h / 2 + kOpponentDiscardRise};
    layout.discardOrigin = -discardX;
    layout.discardRowStep = kDiscardRowHeight;
  }
  return layout;
}

// Index 13 is column 1 of row 1: (-252, -65) on the own side, (252, 65) on the opponent's.
engine::Vec2 PlayerTileLayout::discardSlot(int index) const {
  int column = index % discardsPerRow;
  int row = index / discardsPerRow;
  return {discardOrigin + float(column) * tileStep * direction, float(row) * discardRowStep};
}
