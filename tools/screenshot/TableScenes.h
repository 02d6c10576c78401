#pragma once

#include "SceneMenu.h"

// Scenes of the table's pieces, drawn at the game's design resolution (480
// points high) on a felt backdrop with the table's sprite sheets, for
// comparing them with the look of the table:
//   "table-hand"     both hand rows (the own one of 13 with its drawn tile,
//                    the opponent's face down with a pong), the discard
//                    grids and the turn timer
//   "table-discards" discard grids of 16 and 13 tiles, claimed ones dimmed,
//                    with the ting marker and a redouble counter of 2
//   "table-actions"  the claim bar with all five moves over the hand
//   "table-chooser"  the meld chooser of two chows
//   "table-ting"     the ready-hand panel of a ting hand, with 雀神秘籍
//   "table-win"      the win prompt (win or redouble)
//   "table-minimum"  the win prompt of a self-drawn hand below the minimum
//   "table-flow"     the drawn-game banner (its slide-in takes 0.2 s)
//   "table-leave"    the forced-leave confirmation
//   "table-pong"     a pong animation in flight (its word holds 0.2 to 1 s)
class TableScenes {
 public:
  static const SceneMenu& menu();
};
