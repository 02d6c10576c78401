#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class SettingScene : public StandInScene {
 public:
  static SettingScene* create();
  bool init() override;
};
