#pragma once

#include "game/SeatData.h"
#include "game/SettlementData.h"

// The fan scorer. It reads a table and changes nothing in it except the
// status of the winning tile.
class CalculateFan {
 public:
  // Scores the win that the seat's last action describes: the best record
  // over every decomposition, or null when there is no win to score.
  static SettlementData* calculateWithSeatData(SeatData* seat);
  // Runs the fan tests over one record; the total fan, 0 when nothing
  // matched, -1 for a null record.
  static int calculateFan(SettlementData* settlement);
};
