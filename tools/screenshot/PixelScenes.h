#pragma once

#include <string>

#include "engine/testing/PixelPictures.h"

namespace engine {
class Scene;
}

// Scenes of the known pictures (engine::PixelPictures) whose pixels tests
// check in screenshots: each is drawn one texel to one pixel (the design size
// is the surface's) from its origin, over opaque black.
//   "grey"      the colour picture through the grey shader, tinted red at
//               half opacity (which the shader ignores)
//   "masked"    the picture cut to the mask, copied as it is
//   "nineslice" the nine-slice picture stretched with its insets
class PixelScenes : public engine::PixelPictures {
 public:
  // Null for a name that is none of the above.
  static engine::Scene* create(const std::string& name);

 private:
  static engine::Scene* createGrey();
  static engine::Scene* createMasked();
  static engine::Scene* createNineSlice();
};
