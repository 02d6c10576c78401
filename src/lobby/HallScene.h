#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class HallScene : public StandInScene {
 public:
  static HallScene* create();
  bool init() override;
  // The lobby is the first screen: back asks whether to leave the game.
  void backOnClick() override { showExitAlertView(); }
};
