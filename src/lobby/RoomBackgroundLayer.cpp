/*
 * Adds the picture as a child in init and keeps a second reference to it, which the destructor
 * drops; without the picture init still succeeds and getBackground stays null.
 */
#include "lobby/RoomBackgroundLayer.h"

RoomBackgroundLayer* RoomBackgroundLayer::create() {
  auto* layer = new RoomBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

RoomBackgroundLayer::~RoomBackgroundLayer() {
  setBackground(nullptr);
}

bool RoomBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  if (engine::Sprite* picture = engine::Sprite::create("all_bg.jpg")) {
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(0, 0);
    addChild(picture, 1);
    setBackground(picture);
  }
  return true;
}
