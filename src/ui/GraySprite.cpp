/*
 * Creates sprites that switch to grey as part of their initialisation. The factories differ only
 * in their source; the switch itself sits in the texture-and-rectangle initWithTexture, so a new
 * way of creating one has to pass through it to come out grey.
 */
#include "ui/GraySprite.h"

#include "engine/scene/SpriteFrameCache.h"

GraySprite* GraySprite::create(const std::string& file) {
  auto* sprite = new GraySprite();
  return engine::finishCreate(sprite, sprite->initWithFile(file));
}

GraySprite* GraySprite::createWithTexture(engine::Texture2D* texture) {
  auto* sprite = new GraySprite();
  return engine::finishCreate(sprite, sprite->initWithTexture(texture));
}

GraySprite* GraySprite::createWithTexture(engine::Texture2D* texture, const engine::Rect& rect) {
  auto* sprite = new GraySprite();
  return engine::finishCreate(sprite, sprite->initWithTexture(texture, rect));
}

GraySprite* GraySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
  if (!frame) return nullptr;
  auto* sprite = new GraySprite();
  return engine::finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

GraySprite* GraySprite::createWithSpriteFrameName(const std::string& name) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  // A name that isn't in the cache gives a null frame, which createWithSpriteFrame turns into a
  // null result.
  return createWithSpriteFrame(frame);
}

bool GraySprite::initWithTexture(engine::Texture2D* texture) {
  if (!texture) return engine::Sprite::initWithTexture(texture);  // warns and fails
  // Goes to the override below, not to the base class, so the whole-texture form turns grey too.
  return initWithTexture(texture, engine::Rect(engine::Vec2(), texture->getContentSize()));
}

bool GraySprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) {
  if (!engine::Sprite::initWithTexture(texture, rect)) return false;
  setGrey(true);
  return true;
}
