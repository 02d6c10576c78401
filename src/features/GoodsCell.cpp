/*
 * Shows one item of the store and turns a press on its price button into an action. initWithSize
 * builds the fixed parts once; resetData then fills them for the given goods and replaces the
 * button, remembering goods, state and in-use flag so that an unchanged refresh costs nothing. The
 * button's tag carries the state to btnOnClick, which for dialect packs applies, downloads or
 * orders, and passes purchases to the delegate. The child nodes and the goods are held through
 * retaining setters, while the delegate is a plain pointer.
 */
#include "features/GoodsCell.h"

#include <string>

#include "data/DownloadDataManager.h"
#include "data/ItemData.h"
#include "data/SettingDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kTitleColor{255, 102, 0};
constexpr engine::Color3B kDescColor{187, 165, 90};
constexpr const char* kFrame = "frame_02.png";
constexpr const char* kDiscountFrame = "match_bt_02.png";
constexpr const char* kOrderingTitle = "购买中";
constexpr const char* kDownloadingTitle = "下载中";
constexpr float kTitleFontSize = 26;
constexpr float kDescFontSize = 20;
constexpr int kBadgeZOrder = 3;

bool hasText(engine::String* text) {
  return text && !text->getString().empty();
}

const char* cString(engine::String* text) {
  // Null becomes an empty C string, so the button and settings calls below receive a real pointer.
  return text ? text->getCString() : "";
}

bool isDiscounted(const GoodsData* goods) {
  // Only 1 to 99 counts as a discount; 0 and 100 both lead to the plain button.
  return goods->getDiscount() >= 1 && goods->getDiscount() <= 99;
}

}  // namespace

GoodsCell* GoodsCell::create(int width, int height) {
  auto* cell = new GoodsCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

GoodsCell::~GoodsCell() {
  clearProperties();
}

void GoodsCell::clearProperties() {
  setIcon(nullptr);
  setNameLabel(nullptr);
  setDescLabel(nullptr);
  setBTN(nullptr);
  setData(nullptr);
  // The delegate was not retained, so the pointer is simply dropped. Whoever sets it must outlive
  // the row or reset it.
  delegate_ = nullptr;
}

bool GoodsCell::initWithSize(int width, int height) {
  if (!engine::TableViewCell::init()) return false;
  width_ = width;
  height_ = height;

  // The row can do without its frame, whereas a failed icon below makes the whole creation fail.
  if (auto* frame = engine::Scale9Sprite::createWithSpriteFrameName(kFrame, {86, 1, 1, 20})) {
    frame->setAnchorPoint({0, 0});
    frame->setPosition(5, 0);
    frame->setContentSize({float(width - 10), float(height)});
    addChild(frame, 0);
  }

  KyImageLayer* icon = KyImageLayer::create({74, 70});
  if (!icon) return false;
  icon->setMode(kImageLayerModeAspectFit);
  icon->setPosition(10, 10);
  setIcon(icon);
  addChild(icon, 1);

  engine::Label* title = engine::Label::create("", ButtonHelper::kFontName, kTitleFontSize);
  title->setColor(kTitleColor);
  title->setAnchorPoint({0, 0.5f});
  // The division is in integers: a height of 91 puts the title at 45 + 30 = 75.
  title->setPosition(89, height / 2 + 30);
  setNameLabel(title);
  addChild(title, 1);

  engine::Label* desc = engine::Label::create("", ButtonHelper::kFontName, kDescFontSize);
  desc->setColor(kDescColor);
  desc->setAnchorPoint({0, 0.5f});
  desc->setPosition(89, height / 2 - 5);
  setDescLabel(desc);
  addChild(desc, 1);
  return true;
}

float GoodsCell::priceButtonWidth(float own) {
  // The steps do not chain: 120 becomes 160, but exactly 160 becomes 200, and 230 stays as it is.
  if (own < 160) return 160;
  if (own < 200) return 200;
  return own;
}

const char* GoodsCell::badgeFrame(GoodsData* goods) {
  if (!goods) return nullptr;
  // The first match wins, so goods without a sale badge that are both hot and new show the hot
  // one.
  if (goods->getDiscount() <= 99) return "icon_sale.png";
  if (goods->getIsHot()) return "icon_hot.png";
  if (goods->getIsNew()) return "icon_new.png";
  return nullptr;
}

void GoodsCell::resetData(GoodsData* goods, PriceBtnStatus status) {
  if (!goods) return;
  // The in-use flag is compared as well because applying another pack can change it while goods
  // and state stay the same.
  bool inUse = goods->isUsing();
  if (goods == data_ && status == cellStatus_ && inUse == isUsing_) return;

  // The old button leaves the row before the reference to it is given up. From here until the end
  // the row has no button, and the early returns below leave it that way.
  if (btn_) btn_->removeFromParent();
  setBTN(nullptr);
  setData(goods);
  cellStatus_ = status;
  isUsing_ = inUse;
  ItemData* item = goods->getItemData();
  if (!item) return;

  engine::String* iconUrl = item->iconUrl();
  icon_->setImageWithURL(iconUrl ? iconUrl->getCString() : nullptr, kPlaceholderFrame);
  fillTexts(goods);

  float width = 0;
  KyControlButton* button = makePriceButton(goods, width);
  if (!button) {
    engine::log("Warning: GoodsCell::resetData: goods %d have no price button", goods->getItemID());
    return;
  }
  applyButtonState(button, status, inUse);
  float ownHeight = button->getContentSize().height;
  // Only the width is forced; the height stays the button's own.
  button->setPreferredSize({width, ownHeight});
  if (goods->getItemID() != 0) button->setTag(status);
  button->setAnchorPoint({0.5f, 0.5f});
  // The right edge stays 22 from the row's right side whatever the width: in a row of 600, a
  // button of 160 is centred at 498 and ends at 578. The height is divided first, in integers, so
  // 90 gives 22 * 3 = 66.
  button->setPosition(width_ - 22 - width / 2, float(height_ / 4 * 3));
  button->addTargetWithActionForControlEvents(this, &GoodsCell::btnOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  button->setTouchPriority(kButtonTouchPriority);
  // Badges belong to goods still to be paid for. As a child of the button, the badge goes away
  // with it on the next rebuild.
  if (status == kPriceBtnStatusBuy || status == kPriceBtnStatusOrdering) {
    const char* badge = badgeFrame(goods);
    if (engine::Sprite* sprite =
            badge ? engine::Sprite::createWithSpriteFrameName(badge) : nullptr) {
      sprite->setPosition(width, ownHeight / 2 - 3);
      button->addChild(sprite, kBadgeZOrder);
    }
  }
  setBTN(button);
  addChild(button, 1);
}

void GoodsCell::fillTexts(GoodsData* goods) {
  if (engine::String* title = goods->getUITitle()) nameLabel_->setString(title->getString());
  engine::String* desc = goods->getUIDesc();
  if (hasText(desc)) {
    descLabel_->setString(desc->getString());
    // An earlier refresh may have hidden the label, so it has to be shown again. Without a
    // description the title moves down from 30 to 15 above the middle.
    descLabel_->setVisible(true);
    nameLabel_->setPositionY(height_ / 2 + 30);
  } else {
    descLabel_->setVisible(false);
    nameLabel_->setPositionY(height_ / 2 + 15);
  }
}

KyControlButton* GoodsCell::makePriceButton(GoodsData* goods, float& width) {
  if (isDiscounted(goods)) {
    KyControlButton* button = ButtonHelper::createDiscountButton(
        cString(goods->getDiscountString()), cString(goods->getCostString()), kDiscountFrame);
    // A discount button keeps its preferred width and skips the steps of priceButtonWidth.
    if (button) width = button->getPreferredSize().width;
    return button;
  }
  KyControlButton* button = ButtonHelper::createGreenButton(cString(goods->getBTNDesc()), nullptr);
  if (button) width = priceButtonWidth(button->getContentSize().width);
  return button;
}

void GoodsCell::applyButtonState(KyControlButton* button, PriceBtnStatus status, bool inUse) {
  switch (status) {
    case kPriceBtnStatusOrdering:
    case kPriceBtnStatusDownloading:
      button->setEnabled(false);
      break;
    case kPriceBtnStatusUse:
      // The pack in use cannot be applied a second time. States that fall to the default leave the
      // button as it was created.
      button->setEnabled(!inUse);
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------ presses

void GoodsCell::btnOnClick(engine::Ref* sender, engine::ControlEvent) {
  auto* button = engine::as<KyControlButton>(sender);
  if (!button || !data_) return;
  // Goods of other types skip the tag and go straight to the delegate.
  if (data_->getType() == kItemTypeDialectPack) {
    ItemData* item = data_->getItemData();
    switch (button->getTag()) {
      case kPriceBtnStatusUse:
        applyPack(item);
        return;
      case kPriceBtnStatusDownload:
        downloadPack(button, item);
        return;
      case kPriceBtnStatusBuy:
        orderPack(button, item);
        // The row is marked as ordering before the delegate hears of the purchase; this is the one
        // pack state that reaches the call below.
        break;  // and buy
      default:
        return;  // ordering or downloading already
    }
  }
  if (delegate_) delegate_->goodsCellDidSelectedWithData(this, data_);
}

void GoodsCell::applyPack(ItemData* item) {
  if (!item) return;
  SettingDataManager* settings = SettingDataManager::sharedManager();
  // The settings are written before the notification, so observers that read them in response find
  // the new language.
  settings->setCurLanguage(item->getId(), cString(item->getFileName()));
  settings->setCurLanguageStr(cString(item->getName()));
  engine::NotificationCenter::getInstance()->postNotification(DownloadDataManager::kRefreshView);
}

bool GoodsCell::canDownload(ItemData* item) {
  // startDownload uses all three texts without null checks, so it must only be called after this
  // returns true.
  return item && hasText(item->getFileName()) && hasText(item->getSoundUrl()) &&
         hasText(item->getVoiceUrl());
}

void GoodsCell::startDownload(ItemData* item) {
  DownloadDataManager::sharedManager()->downloadOneLangSource(item->getFileName()->getCString(),
                                                              item->getSoundUrl()->getCString(),
                                                              item->getVoiceUrl()->getCString());
}

void GoodsCell::downloadPack(KyControlButton* button, ItemData* item) {
  if (!canDownload(item)) return;
  // The title is set for the disabled state, so it shows once the button is disabled on the next
  // line. An incomplete pack returned earlier and leaves the button unchanged.
  button->setTitleForState(kDownloadingTitle, engine::ControlState::kDisabled);
  button->setEnabled(false);
  startDownload(item);
}

// The row shows the order at once; the pack's download starts with it, so
// that the pack is ready when the payment is confirmed.
void GoodsCell::orderPack(KyControlButton* button, ItemData* item) {
  button->setTag(kPriceBtnStatusOrdering);
  // With the state recorded here, a later resetData that also says ordering finds nothing changed
  // and keeps this button, while any other state rebuilds it.
  cellStatus_ = kPriceBtnStatusOrdering;
  button->setTitleForState(kOrderingTitle, engine::ControlState::kDisabled);
  button->setEnabled(false);
  // A pack with missing file details skips only the download; the purchase still goes to the
  // delegate.
  if (canDownload(item)) startDownload(item);
}
