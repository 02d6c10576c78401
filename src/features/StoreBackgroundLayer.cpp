/*
 * Fills the layer with the shared screen backdrop when it is created and keeps the returned sprite
 * retained until the layer is destroyed.
 */
#include "features/StoreBackgroundLayer.h"

#include "features/ScreenBackdrop.h"

StoreBackgroundLayer* StoreBackgroundLayer::create() {
  auto* layer = new StoreBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

StoreBackgroundLayer::~StoreBackgroundLayer() {
  setBackground(nullptr);
}

bool StoreBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  setBackground(ScreenBackdrop::fill(this));
  return true;
}
