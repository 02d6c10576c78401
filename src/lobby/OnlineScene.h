#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class OnlineScene : public StandInScene {
 public:
  static OnlineScene* create();
  bool init() override;
};
