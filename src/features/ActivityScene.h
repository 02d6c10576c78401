#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class ActivityScene : public StandInScene {
 public:
  static ActivityScene* create();
  bool init() override;
};
