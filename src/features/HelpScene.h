#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class HelpScene : public StandInScene {
 public:
  static HelpScene* create();
  bool init() override;
};
