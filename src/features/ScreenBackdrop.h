#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop every feature screen lays under its content, its origin the
// screen's centre: the picture "all_bg.jpg" centred (z 0), the strip
// "all_bg_top.png" hanging from 20 points above the top edge (z 2) and the
// rail "all_bg_wood.png" hanging from the top edge (z 3), all unscaled.
class ScreenBackdrop {
 public:
  // Adds the three sprites to the layer; the picture, or null when its file
  // is missing (the other two are added whenever their frames exist).
  static engine::Sprite* fill(engine::Layer* layer);
};
