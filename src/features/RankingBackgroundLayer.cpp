/*
 * Stacks three sprites into a backdrop, positioned from the visible size at the time of init, so a
 * later size change does not move them. A sprite that can't be created is left out and init still
 * succeeds.
 */
#include "features/RankingBackgroundLayer.h"

#include "engine/core/Director.h"

RankingBackgroundLayer* RankingBackgroundLayer::create() {
  auto* layer = new RankingBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

RankingBackgroundLayer::~RankingBackgroundLayer() {
  setBackground(nullptr);
}

bool RankingBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  setBackground(engine::Sprite::create("all_bg.jpg"));
  if (background_) {
    background_->setPosition(visible.width / 2, visible.height / 2);
    addChild(background_, 0);
  }
  if (engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName("all_bg_top.png")) {
    // The anchor is the middle of the top edge, so y places that edge: at height 640 the strip's
    // top is at 662, and the rail, drawn above it, starts at 640.
    strip->setAnchorPoint({0.5f, 1});
    strip->setPosition(visible.width / 2, visible.height + 22);
    addChild(strip, 10);
  }
  if (engine::Sprite* rail = engine::Sprite::createWithSpriteFrameName("all_bg_wood.png")) {
    rail->setAnchorPoint({0.5f, 1});
    rail->setPosition(visible.width / 2, visible.height);
    addChild(rail, 11);
  }
  return true;
}
