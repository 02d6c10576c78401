// The scene base's purchases and order polling. Until the purchase road
// exists every operation does the least that is safe: a purchase starts
// nothing, and a payment outcome only ends the wait that was shown for it.
#include "ui/KyScene.h"

void KyScene::buyGoods(GoodsData*, bool, bool, KyGuideType) {}
void KyScene::quickCharge(std::int64_t, KyGuideType) {}
void KyScene::showPayLayer(GoodsData*, bool, bool, KyGuideType) {}
void KyScene::showBuyLayer(GoodsData*) {}
void KyScene::requestOrderStatus(float) {}

void KyScene::buyLayerDidSelectedConfirm(KyBuyLayer*) {}
void KyScene::buyLayerDidSelectedCancel(KyBuyLayer*) {}
void KyScene::payLayerDidSelectedWithPayType(KyPayLayer*, KyPayType) {}
void KyScene::payLayerDidCancel(KyPayLayer*) {}

void KyScene::handleExchangeVoucher(engine::Ref*) {
  hideLoading();
}
void KyScene::handleOrderSuccess(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleOrderStatusSuccess(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleGetRelief(engine::Ref*) {
  hideLoading();
}
void KyScene::handlePlayerGoldNoEnough(engine::Ref*) {
  hideLoading();
}
void KyScene::handleCompetitionGoldNoEnough(engine::Ref*) {
  hideLoading();
}
void KyScene::handleChargeNotExists(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleChargeHasBeen(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleChargeFailed(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleOrderFailed(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleOrderStatusFailed(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleDisableGetOrderStatus(engine::Ref*) {}
void KyScene::handleVoucherChangeFailed(engine::Ref*) {
  hideLoading();
}
