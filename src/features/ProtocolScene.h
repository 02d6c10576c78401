#pragma once

#include "ui/StandInScene.h"

// Stands in for the titled web page until it is built: its name and the way
// back.
class ProtocolScene : public StandInScene {
 public:
  static ProtocolScene* create(const char* title, const char* url);
  bool init() override;
};
