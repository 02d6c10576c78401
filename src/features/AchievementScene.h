#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class AchievementScene : public StandInScene {
 public:
  static AchievementScene* create();
  bool init() override;
};
