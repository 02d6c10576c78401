#include "features/StoreProfileLayer.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kAmountColor{187, 165, 90};

engine::Label* amountLabel() {
  engine::Label* label = engine::Label::create("???", ButtonHelper::kFontName, 20);
  label->setColor(kAmountColor);
  label->setAnchorPoint({0, 0.5f});
  return label;
}

engine::Scale9Sprite* amountBox() {
  engine::Scale9Sprite* box =
      engine::Scale9Sprite::createWithSpriteFrameName("money_bg.png", {25, 0, 1, 0});
  if (box) box->setAnchorPoint({0, 0.5f});
  return box;
}

}  // namespace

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
  if (engine::Sprite* icon =
          engine::Sprite::createWithSpriteFrameName("icon_duihuanjuan_little.png")) {
    setVoucherIcon(icon);
    addChild(icon, 2);
  }
  setVoucher(amountLabel());
  addChild(getVoucher(), 1);
  setVoucherInt(-1);
  setVoucherBG(amountBox());
  if (voucherBG_) addChild(voucherBG_, 0);

  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("icon_money_little.png")) {
    setGoldIcon(icon);
    addChild(icon, 2);
  }
  setGold(amountLabel());
  addChild(getGold(), 1);
  setGoldInt(-1);
  setGoldBG(amountBox());
  if (goldBG_) addChild(goldBG_, 0);
  layoutRow();
  return true;
}

void StoreProfileLayer::resetData(PlayerData* data) {
  KyProfileLayer::resetData(data);
  if (data) layoutRow();
}

void StoreProfileLayer::layoutRow() {
  FeatureScreen::layOutPlayerAmounts(this, voucherBG_, goldBG_, 0, 0);
}
