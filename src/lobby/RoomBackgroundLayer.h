#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop of the room lists: the picture "all_bg.jpg" centred on the
// layer's origin (the scene puts the layer at the middle of the screen). A
// missing picture leaves the layer empty.
class RoomBackgroundLayer : public engine::Layer {
 public:
  static RoomBackgroundLayer* create();
  ~RoomBackgroundLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* v) { background_ = v; }

 protected:
  RoomBackgroundLayer() = default;

 private:
  engine::RefPtr<engine::Sprite> background_;
};
