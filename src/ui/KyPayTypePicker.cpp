/*
 * Lays out the modal channel picker and passes on what the player decides. initWithGoods stores
 * the goods and then adds the touch blocker, the dimming, the box, the texts and the four cells,
 * whose enabled state comes from isPayTypeEnabled. A cell's click arrives at payTypeCellOnClick
 * and the close button's at closeOnClick. When a delegate is set the picker does not remove
 * itself, so the delegate has to do it.
 */
#include "ui/KyPayTypePicker.h"

#include <cstdio>

#include "data/GoodsData.h"
#include "data/StoreDataManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"

namespace {

constexpr engine::Color3B kTextColor{187, 165, 90};

// A price of 6 for goods titled X gives "购买X需要花费6.00元"; a null title prints as empty text.
// snprintf keeps the result within the buffer and terminates it.
std::string priceLine(GoodsData* goods) {
  engine::String* title = goods->getUITitle();
  char line[256];
  std::snprintf(line, sizeof line, "购买%s需要花费%.2f元", title ? title->getCString() : "",
                static_cast<double>(goods->getRMB()));
  return line;
}

}  // namespace

KyPayTypePicker* KyPayTypePicker::create(GoodsData* goods) {
  if (!goods) return nullptr;
  auto* picker = new KyPayTypePicker();
  return engine::finishCreate(picker, picker->initWithGoods(goods));
}

KyPayTypePicker::~KyPayTypePicker() {
  setData(nullptr);
}

void KyPayTypePicker::setData(GoodsData* goods) {
  engine::assignRetained(data_, goods);
}

// Goods without item data, or whose item does not support the channel, are refused first. Channels
// other than SMS need nothing more. SMS must also be enabled for the user and the price must not
// exceed the ceiling: with a ceiling of 20, a price of 20 passes and 20.01 does not.
bool KyPayTypePicker::isPayTypeEnabled(GoodsData* goods, KyPayType type) {
  ItemData* item = goods ? goods->getItemData() : nullptr;
  if (!item || !item->isSupportWithPayType(type)) return false;
  if (type != kPayTypeSMS) return true;
  StoreDataManager* store = StoreDataManager::sharedManager();
  // The SMS ceiling is 20 yuan on the operator that caps it, else quick_max.
  return store->getEnableUserSMS() &&
         goods->getRMB() <= static_cast<float>(store->getMaxPriceUseSMS());
}

bool KyPayTypePicker::initWithGoods(GoodsData* goods) {
  // This method is public, so it checks for null goods itself; priceLine further down dereferences
  // them.
  if (!engine::Layer::init() || !goods) return false;
  setData(goods);
  engine::Director* director = engine::Director::getInstance();
  engine::Size visible = director->getVisibleSize();
  engine::Vec2 origin = director->getVisibleOrigin();
  engine::Vec2 centre{origin.x + visible.width / 2, origin.y + visible.height / 2};

  // An item without a callback covers the whole visible area, so its menu takes the touches that
  // the close button and the cells, one priority step ahead, have not claimed.
  engine::MenuItem* swallow = engine::MenuItem::create();
  swallow->setContentSize(visible);
  swallow->setAnchorPoint({0, 0});
  swallow->setPosition(origin);
  engine::Menu* blocker = engine::Menu::createWithItem(swallow);
  blocker->setPosition(0, 0);
  blocker->setTouchPriority(kBlockerPriority);
  addChild(blocker);

  // The dimming and the box share drawing order 0, so the box has to be added later to appear on
  // top. The texts and cells use order 1 and the close button 2.
  auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  dim->setPosition(origin);
  addChild(dim);

  if (auto* box = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                  {150, 106, 1, 1})) {
    box->setPreferredSize({550, 350});
    box->setPosition(centre);
    addChild(box);
  }

  KyControlButton* close = KyControlButton::create(
      engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png"));
  if (close) {
    close->setAnchorPoint({0.5f, 0.5f});
    close->setPreferredSize({73, 73});
    close->setPosition(centre.x + 260, centre.y + 160);
    close->setTouchPriority(kClosePriority);
    close->setUserObject(goods);
    close->addTargetWithActionForControlEvents(this, &KyPayTypePicker::closeOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    addChild(close, 2);
  }

  auto* title = engine::RichLabel::create("[b]请选择付款方式[/b]", "Arial", 28);
  title->setFillColor(kTextColor);
  title->setPosition(centre.x, centre.y + 145);
  addChild(title, 1);

  auto* price = engine::Label::create(priceLine(goods), "Arial", 28);
  price->setColor(kTextColor);
  price->setAnchorPoint({0.5f, 0.5f});
  price->setPosition(centre.x, centre.y + 95);
  addChild(price, 1);

  // Two columns 110 to either side of the centre and two rows 100 apart. addCell reads data_, so
  // the goods must be stored before this point.
  addCell(kPayTypeSMS, {centre.x + 110, centre.y - 30});
  addCell(kPayTypeAlipay, {centre.x - 110, centre.y - 30});
  addCell(kPayTypeUnionPay, {centre.x + 110, centre.y - 130});
  addCell(kPayTypeCreditCard, {centre.x - 110, centre.y - 130});
  return true;
}

void KyPayTypePicker::addCell(KyPayType type, const engine::Vec2& at) {
  KyPayTypeCell* cell = KyPayTypeCell::create(type, isPayTypeEnabled(data_, type));
  if (!cell) return;
  cell->setAnchorPoint({0.5f, 0.5f});
  cell->setPosition(at);
  cell->setDelegate(this);
  // The channel doubles as the child's tag, which is how cellWithType finds the cell again.
  cell->setTag(type);
  addChild(cell, 1);
}

// The cast gives null both when no child has the tag and when the child found is not a cell.
KyPayTypeCell* KyPayTypePicker::cellWithType(KyPayType type) const {
  return dynamic_cast<KyPayTypeCell*>(getChildByTag(type));
}

void KyPayTypePicker::closeOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->payTypePickerDidCancel(this);
  } else {
    removeFromParent();
  }
}

void KyPayTypePicker::payTypeCellOnClick(KyPayTypeCell* cell) {
  // Type 0 stands for no channel and is ignored here, so the picker stays open.
  if (!cell || cell->getType() == 0) return;
  if (delegate_) {
    // The delegate may remove this picker during the call, as KyPayLayer does, so the type is read
    // beforehand and no member is used afterwards.
    delegate_->payTypePickerDidChooseWithType(this, cell->getType());
  } else {
    removeFromParent();
  }
}
