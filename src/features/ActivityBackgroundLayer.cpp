/*
 * Fills the layer with a backdrop sprite and keeps a reference to it.
 */
#include "features/ActivityBackgroundLayer.h"

#include "features/ScreenBackdrop.h"

ActivityBackgroundLayer* ActivityBackgroundLayer::create() {
  auto* layer = new ActivityBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

ActivityBackgroundLayer::~ActivityBackgroundLayer() {
  // The field is a raw pointer, so its reference is released by hand.
  setBackground(nullptr);
}

bool ActivityBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  setBackground(ScreenBackdrop::fill(this));
  if (background_) reorderChild(background_, 1);
  return true;
}
