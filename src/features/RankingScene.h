#pragma once

#include "ui/StandInScene.h"

// Stands in for the screen until it is built: its name and the way back.
class RankingScene : public StandInScene {
 public:
  static RankingScene* create();
  bool init() override;
};
