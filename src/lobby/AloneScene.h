#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class AloneScene : public StandInScene {
 public:
  static AloneScene* create();
  bool init() override;
};
