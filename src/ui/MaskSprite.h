#pragma once

namespace engine {
class Sprite;
}

// Cuts a sprite to the shape of another sprite's alpha.
class MaskSprite {
 public:
  // A new sprite of the mask's size showing the texture sprite where the
  // mask is opaque: colours times the mask's alpha, alpha = texture alpha ×
  // mask alpha. Both sprites are drawn centred into a render texture of the
  // mask's size, the mask with (ONE, ZERO) and the texture sprite over it
  // with (DST_ALPHA, ZERO); their positions and blend functions are left so.
  // Null when either sprite is null or the mask has no size.
  static engine::Sprite* maskedSpriteWithSprite(engine::Sprite* textureSprite,
                                                engine::Sprite* maskSprite);
};
