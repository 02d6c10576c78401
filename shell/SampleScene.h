#pragma once

#include "engine/scene/Scene.h"

class SampleTableLayer;

// The scene the desktop program shows until the launch screen exists.
class SampleScene : public engine::Scene {
 public:
  static SampleScene* create();
  bool init() override;
  SampleTableLayer* getTable() const { return table_; }

 private:
  SampleScene() = default;
  SampleTableLayer* table_ = nullptr;  // a child of the scene
};
