/*
 * Stacks three pictures around the layer's origin and leaves out one that can't be loaded, so init
 * fails only when the base layer does. Only the backdrop is kept in a member.
 */
#include "features/HelpBackgroundLayer.h"

#include "engine/core/Director.h"

HelpBackgroundLayer* HelpBackgroundLayer::create() {
  auto* layer = new HelpBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

HelpBackgroundLayer::~HelpBackgroundLayer() {
  setBackground(nullptr);
}

bool HelpBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  const float height = engine::Director::getInstance()->getVisibleSize().height;
  setBackground(engine::Sprite::create("all_bg.jpg"));
  if (background_) {
    background_->setPosition(0, 0);
    addChild(background_, 0);
  }
  if (engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName("all_bg_top.png")) {
    strip->setAnchorPoint({0.5f, 1});
    // With a visible height of 640 the strip's top is at 320 + 65 = 385, the rail's at 320.
    strip->setPosition(0, height / 2 + 65);
    addChild(strip, 10);
  }
  if (engine::Sprite* rail = engine::Sprite::createWithSpriteFrameName("all_bg_wood.png")) {
    rail->setAnchorPoint({0.5f, 1});
    rail->setPosition(0, height / 2);
    addChild(rail, 11);
  }
  return true;
}
