/*
 * Uses destination alpha as a stencil: the mask is drawn into an offscreen target first, then the
 * texture sprite is scaled by the alpha found there.
 */
#include "ui/MaskSprite.h"

#include "engine/base/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

engine::Sprite* MaskSprite::maskedSpriteWithSprite(engine::Sprite* textureSprite,
                                                   engine::Sprite* maskSprite) {
  // Checked first because the mask's size is read straight after.
  if (!textureSprite || !maskSprite) {
    engine::log("Warning: MaskSprite::maskedSpriteWithSprite: sprite == NULL");
    return nullptr;
  }
  const engine::Size& size = maskSprite->getContentSize();
  auto* target = engine::RenderTexture::create(int(size.width), int(size.height));
  if (!target) {
    engine::log("Warning: MaskSprite::maskedSpriteWithSprite: mask has no size");
    return nullptr;
  }
  engine::Vec2 centre(size.width / 2, size.height / 2);
  maskSprite->setPosition(centre);
  textureSprite->setPosition(centre);
  maskSprite->setBlendFunc({engine::BlendFunc::kOne, engine::BlendFunc::kZero});
  // The mask must be drawn first, since this factor reads the alpha it left: mask alpha 0.5 under
  // a texture alpha of 0.8 gives 0.4.
  textureSprite->setBlendFunc({engine::BlendFunc::kDstAlpha, engine::BlendFunc::kZero});

  target->beginWithClear(0, 0, 0, 0);
  target->visitNode(maskSprite);
  target->visitNode(textureSprite);
  target->end();
  // The engine's render textures are upright, so the picture needs no flip.
  return engine::Sprite::createWithTexture(target->getTexture());
}
