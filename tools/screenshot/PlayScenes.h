#pragma once

#include "SceneMenu.h"

// The table scene itself (SeatScene with both player strips, as the online
// table lays them out) at the game's design resolution, for comparing with
// the look of the table:
//   "play-table"   mid-hand: the opponent has just discarded the tile that
//                  completes the own hand
//   "play-win"     the win prompt of that hand, 12 fans doubled twice with
//                  the task done (96 fans at 1000 gold a fan)
//   "play-result"  the result screen of that hand with its fan list (its
//                  slide-in takes 0.2 s)
//   "play-draw"    the treasure draw with four prizes (shuffled after 3.2 s,
//                  tappable from 4 s, the first box taken at 10 s)
//   "play-ting", "play-hu", "play-redouble"
//                  the mid-hand table where the own player declares ting,
//                  wins on the discard or redoubles to 3, 0.5 s in: the
//                  frame animation of the packaged pack, or the word
//                  animation when the assets lack it
class PlayScenes {
 public:
  static const SceneMenu& menu();
};
