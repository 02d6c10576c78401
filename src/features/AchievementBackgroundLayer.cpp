/*
 * Stacks three pictures around the layer's origin, with the z-orders 1 to 3 putting the rail in
 * front of the strip and the strip in front of the backdrop.
 */
#include "features/AchievementBackgroundLayer.h"

#include "engine/core/Director.h"

AchievementBackgroundLayer* AchievementBackgroundLayer::create() {
  auto* layer = new AchievementBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

bool AchievementBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  float height = engine::Director::getInstance()->getVisibleSize().height;
  setBackground(engine::Sprite::create("all_bg.jpg"));
  if (background_) {
    background_->setAnchorPoint({0.5f, 0.5f});
    background_->setPosition(0, 0);
    addChild(background_, 1);
  }
  if (auto* top = engine::Sprite::createWithSpriteFrameName("all_bg_top.png")) {
    top->setAnchorPoint({0.5f, 1});
    // The origin is the centre, so height / 2 is the top edge: at a height of 640 the strip's top
    // lies at 340, 20 above the edge, and the rail's at 320.
    top->setPosition(0, height / 2 + 20);
    addChild(top, 2);
  }
  if (auto* wood = engine::Sprite::createWithSpriteFrameName("all_bg_wood.png")) {
    wood->setAnchorPoint({0.5f, 1});
    wood->setPosition(0, height / 2);
    addChild(wood, 3);
  }
  return true;
}
