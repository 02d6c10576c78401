#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class StoreScene : public StandInScene {
 public:
  static StoreScene* create();
  bool init() override;
};
