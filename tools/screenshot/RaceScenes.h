#pragma once

#include "SceneMenu.h"

// The tournament screens and the achievements screen at the game's design
// resolution, filled with a signed-in player and sample data:
//   "race-list"      the tournament room list (its two halls as tabs)
//   "race-info"      the list with a room's details popup
//   "race-wait"      the waiting room before the start (8 of 16 entrants)
//   "race-next"      the waiting room between rounds (3 tables playing)
//   "race-result"    the waiting room's result panel (third place, an award)
//   "race-ranking"   the waiting room with the standings popup
//   "achievements"   the achievements screen with cards of each kind
class RaceScenes {
 public:
  static const SceneMenu& menu();
};
