#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class UserInfoScene : public StandInScene {
 public:
  static UserInfoScene* create();
  bool init() override;
};
