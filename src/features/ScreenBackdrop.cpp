/*
 * Adds three backdrop sprites to a layer whose origin is the screen's centre, each skipped on its
 * own if it cannot be created.
 */
#include "features/ScreenBackdrop.h"

#include "engine/core/Director.h"

engine::Sprite* ScreenBackdrop::fill(engine::Layer* layer) {
  const float height = engine::Director::getInstance()->getVisibleSize().height;
  engine::Sprite* picture = engine::Sprite::create("all_bg.jpg");
  if (picture) {
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(0, 0);
    layer->addChild(picture, 0);
  }
  if (engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName("all_bg_top.png")) {
    strip->setAnchorPoint({0.5f, 1});
    // Counted from the centre, the top edge is half the height: 320 on a 640 high screen, which
    // puts the strip at 340.
    strip->setPosition(0, height / 2 + 20);
    layer->addChild(strip, 2);
  }
  if (engine::Sprite* rail = engine::Sprite::createWithSpriteFrameName("all_bg_wood.png")) {
    rail->setAnchorPoint({0.5f, 1});
    rail->setPosition(0, height / 2);
    layer->addChild(rail, 3);
  }
  return picture;
}
