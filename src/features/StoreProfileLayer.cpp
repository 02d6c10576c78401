/*
 * Adds voucher and gold boxes to the player profile row and lays them out at creation and after
 * each data reset.
 */
#include "features/StoreProfileLayer.h"

#include "features/FeatureScreen.h"

StoreProfileLayer* StoreProfileLayer::create() {
  auto* layer = new StoreProfileLayer();
  return engine::finishCreate(layer, layer->init());
}

StoreProfileLayer::~StoreProfileLayer() {
  setVoucherBG(nullptr);
  setGoldBG(nullptr);
}

bool StoreProfileLayer::init() {
  if (!KyProfileLayer::init()) return false;
  const FeatureScreen::AmountBoxes boxes = FeatureScreen::addPlayerAmounts(this);
  setVoucherBG(boxes.voucher);
  setGoldBG(boxes.gold);
  layoutRow();
  return true;
}

void StoreProfileLayer::resetData(PlayerData* data) {
  KyProfileLayer::resetData(data);
  // With null data the base class is still called, but the boxes are not laid out again.
  if (data) layoutRow();
}

void StoreProfileLayer::layoutRow() {
  FeatureScreen::layOutPlayerAmounts(this, voucherBG_, goldBG_, 0, 0);
}
