/*
 * Fills itself with the shared backdrop on init and keeps the picture, so the scene can attach
 * content to it.
 */
#include "features/SettingBgLayer.h"

#include "features/ScreenBackdrop.h"

SettingBgLayer* SettingBgLayer::create() {
  auto* layer = new SettingBgLayer();
  return engine::finishCreate(layer, layer->init());
}

SettingBgLayer::~SettingBgLayer() {
  setBackground(nullptr);
}

bool SettingBgLayer::init() {
  if (!engine::Layer::init()) return false;
  setBackground(ScreenBackdrop::fill(this));
  return true;
}
