#pragma once

// The kind of a table animation, as the play area reports it when one has
// played (MahjongLayerDelegate::mahjongLayerDidPlayedAnimate). The end of the
// win animation opens the result screen of the hand.
enum SeatAnimateType : int {
  kSeatAnimateTypeChow = 1,
  kSeatAnimateTypePong = 2,
  kSeatAnimateTypeKong = 3,
  kSeatAnimateTypeTing = 4,
  kSeatAnimateTypeWin = 5,
  kSeatAnimateTypeRedouble = 6,
};

// The shorter names the interface kit's delegate tests were written with.
inline constexpr SeatAnimateType kSeatAnimateChow = kSeatAnimateTypeChow;
inline constexpr SeatAnimateType kSeatAnimatePong = kSeatAnimateTypePong;
inline constexpr SeatAnimateType kSeatAnimateKong = kSeatAnimateTypeKong;
inline constexpr SeatAnimateType kSeatAnimateTing = kSeatAnimateTypeTing;
inline constexpr SeatAnimateType kSeatAnimateWin = kSeatAnimateTypeWin;
inline constexpr SeatAnimateType kSeatAnimateRedouble = kSeatAnimateTypeRedouble;
