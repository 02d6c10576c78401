#pragma once

#include "SceneMenu.h"

// The room lists and the online table as the player meets them, at the
// game's design resolution, with a signed-in player ("雀友1024", 12万3千
// gold) and the packaged halls and rooms:
//   "room-online"      the online room list
//   "room-alone"       the single-player room list (10万 of its currency)
//   "seat-online"      the online table waiting with a robot opponent: the
//                      ready and change-table buttons
//   "seat-online-hand" the online table in a hand with the task card, the
//                      own task stamp and the network-delay banner
// Step a second before the first shot: the table lays itself out on its first frames.
class RoomScenes {
 public:
  static const SceneMenu& menu();
};
