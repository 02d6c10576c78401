/*
 * Has ScreenBackdrop fill the layer in init() and holds the resulting sprite through the retaining
 * setter until the layer is destroyed.
 */
#include "features/TaskBackgroundLayer.h"

#include "features/ScreenBackdrop.h"

TaskBackgroundLayer* TaskBackgroundLayer::create() {
  auto* layer = new TaskBackgroundLayer();
  return engine::finishCreate(layer, layer->init());
}

TaskBackgroundLayer::~TaskBackgroundLayer() {
  setBackground(nullptr);
}

bool TaskBackgroundLayer::init() {
  if (!engine::Layer::init()) return false;
  setBackground(ScreenBackdrop::fill(this));
  return true;
}
