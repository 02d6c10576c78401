/*
 * Builds a layer whose backdrop comes from ScreenBackdrop::fill(), keeping a reference to it until
 * the layer is destroyed.
 */
#include "features/UserInfoBgLayer.h"

#include "features/ScreenBackdrop.h"

UserInfoBgLayer* UserInfoBgLayer::create() {
  auto* layer = new UserInfoBgLayer();
  return engine::finishCreate(layer, layer->init());
}

UserInfoBgLayer::~UserInfoBgLayer() {
  setBackground(nullptr);
}

bool UserInfoBgLayer::init() {
  if (!engine::Layer::init()) return false;
  setBackground(ScreenBackdrop::fill(this));
  return true;
}
