/*
 * Wraps an alert view and turns its button clicks into a confirm or cancel call on the delegate.
 * The message is composed once, during setup, so later changes to the table don't alter it.
 * Neither answer removes the layer here; that is left to others.
 */
#include "table/ForcedLeaveLayer.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "engine/scene/ControlButton.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"

namespace {

constexpr const char* kConfirm = "强   退";
constexpr const char* kCancel = "取   消";
constexpr const char* kButtonFrame = "match_bt_04.png";
constexpr int kAloneHall = 3;

}  // namespace

ForcedLeaveLayer* ForcedLeaveLayer::create() {
  auto* layer = new ForcedLeaveLayer();
  return engine::finishCreate(layer, layer->init());
}

std::string ForcedLeaveLayer::message() {
  SeatDataManager* table = SeatDataManager::sharedManager();
  if (table->getType() != kAloneHall) return "牌局已经开始！您确认要强退？";
  std::int64_t penalty =
      table->getData() ? table->getData()->getForceExitGold() : kPenaltyWithoutTable;
  char text[160];
  // PRId64 fits int64_t whichever integer type the platform uses for it. The fixed text is 48
  // bytes in UTF-8 and the number at most 20, well within the buffer.
  std::snprintf(text, sizeof text, "牌局已经开始！强退将扣掉%" PRId64 "禾风豆！", penalty);
  return text;
}

bool ForcedLeaveLayer::init() {
  if (!engine::Layer::init()) return false;
  KyAlertView* alert = KyAlertView::create("确认退出", message().c_str(), false, kCancel,
                                           kButtonFrame, kConfirm, kButtonFrame, {0, 0});
  if (!alert) return false;
  alert->setPosition(0, 0);
  alert->setDelegate(this);
  addChild(alert);
  alert_ = alert;
  return true;
}

void ForcedLeaveLayer::alertViewDidCancel(KyAlertView*) {}

void ForcedLeaveLayer::alertViewDidClickedButton(KyAlertView*, engine::ControlButton* button) {
  if (!delegate_) return;
  const std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
  // Buttons are told apart by title, compared with the same constant the alert was built with,
  // spaces included. A null button gives an empty title and so counts as cancel.
  if (title == kConfirm) {
    delegate_->forcedLeaveDidSelectedConfirm(this);
  } else {
    delegate_->forcedLeaveDidSelectedCancel(this);
  }
}
