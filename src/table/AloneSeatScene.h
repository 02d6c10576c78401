#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class AloneSeatScene : public StandInScene {
 public:
  static AloneSeatScene* create();
  bool init() override;
};
