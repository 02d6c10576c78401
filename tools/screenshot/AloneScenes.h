#pragma once

#include "SceneMenu.h"

// The single-player table itself, entered through the single-player room
// entry with a fixed seed, the local player's side played by the computer's
// judgement through the table's own requests:
//   "alone-hand"    stops after six own discards: a hand in the middle
//   "alone-result"  plays on to the result screen, whose countdown is held
class AloneScenes {
 public:
  static const SceneMenu& menu();
};
