#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// A sprite drawn in shades of grey: the renderer's grey shader gives every
// texel 0.299 R + 0.587 G + 0.114 B with its own alpha. The sprite's colour
// and opacity are not used, so a grey sprite ignores its tint and fades.
// Every factory ends in the initialisation over a texture and a rectangle
// (the whole texture when none is given); null when that fails.
class GraySprite : public engine::Sprite {
 public:
  static GraySprite* create(const std::string& file);
  static GraySprite* createWithTexture(engine::Texture2D* texture);
  static GraySprite* createWithTexture(engine::Texture2D* texture, const engine::Rect& rect);
  // Null for a null frame.
  static GraySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
  // Looks the frame up in the sprite-frame cache.
  static GraySprite* createWithSpriteFrameName(const std::string& name);

  bool initWithTexture(engine::Texture2D* texture) override;
  bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;

 protected:
  GraySprite() = default;
};
