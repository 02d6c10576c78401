/*
 * Turns goods into a price question and passes the answer on. The message is made first, and an
 * empty one ends the setup before the goods are retained. Otherwise an alert is placed in the
 * middle with this layer as its delegate, and the title of the pressed button decides which call
 * the layer's own delegate receives.
 */
#include "ui/KyBuyLayer.h"

#include <cinttypes>
#include <cstdio>

#include "data/GoodsData.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "ui/KyAlertView.h"

KyBuyLayer* KyBuyLayer::create(GoodsData* goods) {
  auto* layer = new KyBuyLayer();
  return engine::finishCreate(layer, layer->initWithGoods(goods));
}

KyBuyLayer::~KyBuyLayer() {
  setData(nullptr);
}

void KyBuyLayer::setData(GoodsData* goods) {
  engine::assignRetained(data_, goods);
}

// An empty result doubles as the sign that no dialog should appear. A gold price of 500 for a
// title X reads "购买X需要花费500金币". A long title is cut to fit the buffer, terminator included.
std::string KyBuyLayer::messageForGoods(GoodsData* goods) {
  ItemData* item = goods ? goods->getItemData() : nullptr;
  if (!item) return {};
  engine::String* uiTitle = goods->getUITitle();
  const char* title = uiTitle ? uiTitle->getCString() : "";
  char text[512];
  switch (item->getBuyType()) {
    case kBuyTypeGold:
      std::snprintf(text, sizeof text, "购买%s需要花费%" PRId64 "金币", title, item->getGold());
      return text;
    case kBuyTypeVoucher:
      std::snprintf(text, sizeof text, "购买%s需要花费%d元话费券", title, item->getVoucher());
      return text;
    case kBuyTypeRMB:
      std::snprintf(text, sizeof text, "免费获取%s！！", title);
      return text;
    default:
      return {};
  }
}

bool KyBuyLayer::initWithGoods(GoodsData* goods) {
  if (!engine::Layer::init()) return false;
  std::string message = messageForGoods(goods);
  if (message.empty()) return false;
  setData(goods);
  KyAlertView* alert = KyAlertView::create("确认信息", message.c_str(), false, kCancelTitle,
                                           "match_bt_07.png", kConfirmTitle, "match_bt_05.png", {});
  if (!alert) return true;  // the layer stands, empty
  engine::Director* director = engine::Director::getInstance();
  engine::Size visible = director->getVisibleSize();
  engine::Vec2 origin = director->getVisibleOrigin();
  alert->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  alert->setDelegate(this);
  addChild(alert);
  return true;
}

void KyBuyLayer::alertViewDidCancel(KyAlertView*) {
  if (delegate_) {
    delegate_->buyLayerDidSelectedCancel(this);
  } else {
    removeFromParent();
  }
}

void KyBuyLayer::alertViewDidClickedButton(KyAlertView*, engine::ControlButton* button) {
  if (!button) return;
  // The answer is recognised by its text, so the alert must be created with the same two constants
  // that are compared here.
  std::string title = button->getTitleForState(engine::ControlState::kNormal);
  if (delegate_ && title == kCancelTitle) {
    delegate_->buyLayerDidSelectedCancel(this);
  } else if (delegate_ && title == kConfirmTitle) {
    delegate_->buyLayerDidSelectedConfirm(this);
  } else {
    removeFromParent();
  }
}
