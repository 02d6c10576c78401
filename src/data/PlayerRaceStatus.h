#pragma once

// Where a player stands in a tournament. The client itself sets None,
// Promoted, Eliminated and Finished; the others come from the server and the
// tournament screens.
enum PlayerRaceStatus {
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
