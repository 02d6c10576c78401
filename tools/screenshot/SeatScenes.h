#pragma once

#include "SceneMenu.h"

// Scenes of the table's surroundings, drawn at the game's design resolution
// on the table's own backdrop with the table's sprite sheets:
//   "seat-play"     the play area mid-hand (both hands, discards, a pong
//                   meld, the wall counter and the claim bar on the
//                   opponent's discard) with both player strips, for
//                   comparing with the look of the table
//   "seat-strips"   the own strip at an online table (blood 35 and full),
//                   the opponent's, and the own strip at a tournament
//   "seat-detail"   the player detail popup
//   "seat-settings" the table settings popup, open
//   "seat-chat"     the chat panel on its emoticon tab with a bubble of
//                   each seat
//   "seat-dice"     the dice in their roll (about 0.4 s in)
//   "seat-host"     the hosting overlay
class SeatScenes {
 public:
  static const SceneMenu& menu();
};
