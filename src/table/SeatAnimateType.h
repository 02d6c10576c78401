#pragma once

// The kind of a table animation, as the play area reports it when one has
// played (MahjongLayerDelegate::mahjongLayerDidPlayedAnimate). The end of the
// win animation opens the result screen of the hand.
enum SeatAnimateType : int {
  kSeatAnimateChow = 1,
  kSeatAnimatePong = 2,
  kSeatAnimateKong = 3,
  kSeatAnimateTing = 4,
  kSeatAnimateWin = 5,
  kSeatAnimateRedouble = 6,
};
