#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class RaceWaitScene : public StandInScene {
 public:
  static RaceWaitScene* create();
  bool init() override;
};
