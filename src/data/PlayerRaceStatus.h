#pragma once

// Where a player stands in a tournament. The client itself sets None,
// Promoted, Eliminated and Finished; the others come from the server and the
// tournament screens. Held in an int, so that a status the server sends
// outside this list is still a defined value.
enum PlayerRaceStatus : int {
  kRaceStatusNone = 0,
  kRaceStatusWaitCount = 1,
  kRaceStatusWaitDate = 2,
  kRaceStatusPromoted = 3,
  kRaceStatusEnterSeat = 4,
  kRaceStatusEliminated = 5,
  kRaceStatusFinished = 6,
  kRaceStatusWaitTables = 7,
  kRaceStatusMatching = 8,
};
