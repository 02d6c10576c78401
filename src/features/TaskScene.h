#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class TaskScene : public StandInScene {
 public:
  static TaskScene* create();
  bool init() override;
};
