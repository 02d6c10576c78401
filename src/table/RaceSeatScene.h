#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class RaceSeatScene : public StandInScene {
 public:
  static RaceSeatScene* create();
  bool init() override;
};
