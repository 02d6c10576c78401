/*
 * Builds one card from top to bottom, with each y worked out from the part above it and the button
 * placed from the card's bottom. Whether the days left are above 0 is decided once and sets the
 * colours, the icon's grey state and the days label. The delegate isn't part of the creation: it
 * has to be set afterwards, and until then a press on the button only reports the event to the app
 * bridge.
 */
#include "features/MyGoodsItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GameApplicationBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"

namespace {

constexpr engine::Color3B kOwnedName{255, 102, 0};
constexpr engine::Color3B kOwnedText{187, 165, 90};
constexpr engine::Color3B kGrey{201, 201, 201};

// Gives the fallback for a null string as well as for an empty one.
std::string textOr(const engine::String* text, const char* fallback) {
  return text && !text->getString().empty() ? text->getString() : fallback;
}

}  // namespace

MyGoodsItem* MyGoodsItem::create(ItemData* data, int remainDays, int itemWidth, int itemHeight) {
  auto* item = new MyGoodsItem();
  return engine::finishCreate(item, item->initWithData(data, remainDays, itemWidth, itemHeight));
}

MyGoodsItem::~MyGoodsItem() {
  setData(nullptr);
}

bool MyGoodsItem::initWithData(ItemData* data, int remainDays, int itemWidth, int itemHeight) {
  if (!engine::Layer::init() || !data) return false;
  setData(data);
  remainDays_ = remainDays;
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  const bool owned = remainDays > 0;
  // Rounded down to a whole point: a card 255 wide has its centre at 127, not 127.5.
  const float centreX = std::floor(itemWidth / 2.0f);

  const engine::Size iconSize{74, 70};
  const float iconY = -20;
  if (KyImageLayer* icon = KyImageLayer::create(iconSize, !owned)) {
    icon->setMode(kImageLayerModeAspectFit);
    engine::String* url = data->iconUrl();
    icon->setImageWithURL(url ? url->getCString() : nullptr, "shop_demo02.png");
    icon->ignoreAnchorPointForPosition(false);
    icon->setAnchorPoint({0.5f, 1});
    icon->setPosition(centreX, iconY);
    addChild(icon, 1);
  }

  engine::RichLabel* name = engine::RichLabel::create("[b]" + textOr(data->getName(), " ") + "[/b]",
                                                      ButtonHelper::kFontName, 28);
  name->setFillColor(owned ? kOwnedName : kGrey);
  name->setAnchorPoint({0.5f, 1});
  // The y values are negative because the card hangs below its origin. The icon's top is at −20
  // and the name's at −20 − 70 = −90. If the name is 34 high, the description starts at −90 − 34 −
  // 10 = −134.
  const float nameY = iconY - iconSize.height;
  name->setPosition(centreX, nameY);
  addChild(name, 1);

  engine::RichLabel* describe = engine::RichLabel::create(
      textOr(data->getDescribe(), " "), ButtonHelper::kFontName, 20, {float(itemWidth) - 50, 0},
      engine::TextHAlignment::kCenter, engine::TextVAlignment::kCenter);
  describe->setFillColor(owned ? kOwnedText : kGrey);
  describe->setAnchorPoint({0.5f, 1});
  describe->setPosition(centreX, nameY - name->getContentSize().height - 10);
  addChild(describe, 1);

  KyControlButton* buy = ButtonHelper::createGreenFrameButton(kBuyTitle, nullptr);
  // This is the button's centre. At an item height of 400 it is −370, so the button's top edge,
  // where the days label stands, is at −335.
  const float buttonY = 30.0f - itemHeight;
  const float buttonHeight = 70;
  if (buy) {
    // The width never falls below 120: a card 150 wide would give 110 and gets 120 instead.
    buy->setPreferredSize({std::max(float(itemWidth) - 40, 120.0f), buttonHeight});
    buy->setAnchorPoint({0.5f, 0.5f});
    buy->setPosition(centreX, buttonY);
    buy->addTargetWithActionForControlEvents(this, &MyGoodsItem::buttonOnClick,
                                             engine::ControlEvent::kTouchUpInside);
    addChild(buy, 1);
  }
  if (owned) {
    // The fixed text takes 15 bytes in UTF-8 and a positive 32-bit number at most 10 digits, so 48
    // bytes hold it with its terminator.
    char text[48];
    std::snprintf(text, sizeof text, "还有%d天过期", remainDays);
    engine::Label* days = engine::Label::create(text, ButtonHelper::kFontName, 20, {},
                                                engine::TextHAlignment::kCenter);
    days->setColor(kDaysColour);
    days->setAnchorPoint({0.5f, 0});
    days->setPosition(centreX, buttonY + buttonHeight / 2);
    addChild(days, 1);
  }
  return true;
}

void MyGoodsItem::buttonOnClick(engine::Ref*, engine::ControlEvent) {
  buyButtonOnClick();
}

void MyGoodsItem::buyButtonOnClick() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  engine::String* name = data_ ? data_->getName() : nullptr;
  // The event and the delegate call don't depend on each other: a prop without a name skips the
  // event but can still be bought.
  if (bridge && name && !name->getString().empty()) bridge->onEvent("info_buy", name->getCString());
  if (delegate_) delegate_->userInfoSceneDidClickedBuyWithKyItemType(kItemTypeProp, 3);
}
