#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class OnlineSeatScene : public StandInScene {
 public:
  static OnlineSeatScene* create();
  bool init() override;
};
