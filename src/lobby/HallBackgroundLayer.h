#pragma once

#include "engine/scene/Layer.h"

// The lobby's backdrop: the floor, a curtain on each side (the right one
// mirrored) and the desk along the bottom. The lobby places the layer at the
// centre of the visible area; everything is laid out around that origin.
// The three pictures are textures of their own, dropped from the texture
// cache when the backdrop goes.
class HallBackgroundLayer : public engine::Layer {
 public:
  static constexpr const char* kFloor = "dating_bg_dibu.jpg";
  static constexpr const char* kCurtain = "dating_bg_mubu.png";
  static constexpr const char* kDesk = "dating_bg_desk.png";

  static HallBackgroundLayer* create();
  ~HallBackgroundLayer() override;
  bool init() override;

 protected:
  HallBackgroundLayer() = default;
};
