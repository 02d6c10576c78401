/*
 * Lays out the lobby backdrop around the layer's own origin, so that the visible area runs from
 * -halfW to halfW and from -halfH to halfH. The destructor removes the same three textures from
 * the cache by the names used to create the sprites.
 */
#include "lobby/HallBackgroundLayer.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

HallBackgroundLayer* HallBackgroundLayer::create() {
  auto* layer = new HallBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

HallBackgroundLayer::~HallBackgroundLayer() {
  auto* textures = engine::TextureCache::getInstance();
  for (const char* picture : {kFloor, kCurtain, kDesk}) textures->removeTextureForKey(picture);
}

bool HallBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float halfW = visible.width / 2;
  const float halfH = visible.height / 2;
  // A missing picture leaves its part out; the rest is still built.
  if (engine::Sprite* floor = engine::Sprite::create(kFloor)) {
    floor->setAnchorPoint({0.5f, 0.5f});
    floor->setPosition(0, 0);
    addChild(floor, 0);
  }
  if (engine::Sprite* left = engine::Sprite::create(kCurtain)) {
    left->setAnchorPoint({0, 1});
    left->setPosition(-halfW, halfH);
    addChild(left, 1);
  }
  if (engine::Sprite* right = engine::Sprite::create(kCurtain)) {
    // A negative scale flips the picture about its anchor. With the anchor on the left edge and
    // placed at halfW, the mirrored curtain extends inwards from the right side.
    right->setScaleX(-1);
    right->setAnchorPoint({0, 1});
    right->setPosition(halfW, halfH);
    addChild(right, 1);
  }
  if (engine::Sprite* desk = engine::Sprite::create(kDesk)) {
    desk->setAnchorPoint({0.5f, 0});
    // The bottom-centre anchor rests the desk on the lower screen edge.
    desk->setPosition(0, -halfH);
    addChild(desk, 2);
  }
  return true;
}
