#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class RaceScene : public StandInScene {
 public:
  static RaceScene* create();
  bool init() override;
  // The tab the list opens on (the tournament hall), -1 for none.
  static int SelectedIndex;
};
