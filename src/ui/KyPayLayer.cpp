/*
 * Carries a purchase from a goods object to StoreDataManager::pay. The creation arguments are only
 * stored; onEnter starts the flow with the picker, a confirmation popup or an immediate payment.
 * Picker choices, the popup's pay buttons and the immediate route meet in
 * payTypePickerDidChooseWithType, and both kinds of cancel meet in cancel. Since payment can start
 * inside onEnter, the delegate has to be set before the layer enters the scene.
 */
#include "ui/KyPayLayer.h"

#include "app/GameApplicationBridge.h"
#include "data/GoodsData.h"
#include "data/GuideDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/String.h"
#include "engine/scene/ControlButton.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyPayTypeCell.h"

namespace {

// Gives a missing text an empty entry, so that it still takes up its position in the value list.
engine::String* textOrEmpty(engine::String* text) {
  return text ? text : engine::String::create("");
}

}  // namespace

KyPayLayer* KyPayLayer::create(GoodsData* goods, bool needConfirm, bool useFirstPayType,
                               KyGuideType tag) {
  if (!goods) return nullptr;
  auto* layer = new KyPayLayer();
  return engine::finishCreate(layer,
                              layer->initWithGoods(goods, needConfirm, useFirstPayType, tag));
}

KyPayLayer::~KyPayLayer() {
  setData(nullptr);
}

// Retains the new goods and releases the old; the destructor passes null to drop the last one.
void KyPayLayer::setData(GoodsData* goods) {
  engine::assignRetained(data_, goods);
}

bool KyPayLayer::initWithGoods(GoodsData* goods, bool needConfirm, bool useFirstPayType,
                               KyGuideType tag) {
  if (!engine::Layer::init()) return false;
  setData(goods);
  needConfirm_ = needConfirm;
  useFirstPayType_ = useFirstPayType;
  setGuideTag(tag);
  return true;
}

KyGuideType KyPayLayer::alipayGuideForDiscount(int discount) {
  return discount >= 10 && discount <= 99 ? kAlipayDiscountConfirmGuide : kAlipayConfirmGuide;
}

void KyPayLayer::onEnter() {
  engine::Layer::onEnter();
  if (!data_) return;
  if (!useFirstPayType_) {
    showPicker();
    return;
  }
  // Only SMS and Alipay have a direct route; another default channel falls through to the picker.
  // The null argument means there is no picker to remove. The direct call may remove this layer,
  // so nothing after it touches members.
  switch (StoreDataManager::sharedManager()->firstPayTypeWithGoods(data_)) {
    case kPayTypeSMS:
      if (needConfirm_) {
        showSMSConfirm();
      } else {
        payTypePickerDidChooseWithType(nullptr, kPayTypeSMS);
      }
      break;
    case kPayTypeAlipay:
      if (needConfirm_) {
        showAliapyConfirm();
      } else {
        payTypePickerDidChooseWithType(nullptr, kPayTypeAlipay);
      }
      break;
    default:
      showPicker();
      break;
  }
}

void KyPayLayer::showPicker() {
  KyPayTypePicker* picker = KyPayTypePicker::create(data_);
  if (!picker) return;
  picker->setDelegate(this);
  addChild(picker, kPickerZOrder);
}

void KyPayLayer::showSMSConfirm() {
  showConfirm(kSMSConfirmGuide, false);
}

void KyPayLayer::showAliapyConfirm() {
  // A discount of 80 selects guide 157 and adds the number 8 to the message values; a discount of
  // 100 selects guide 158 with no number.
  KyGuideType type = alipayGuideForDiscount(SettingDataManager::sharedManager()->alipayDiscount());
  showConfirm(type, type == kAlipayDiscountConfirmGuide);
}

// Builds the message values in a fixed order: title, price with two decimals (6 gives "6.00元"),
// the literal text "null" in third place, description, and with a discount the number as the
// channel cell's badge shows it.
engine::Array* KyPayLayer::confirmValues(bool withDiscount) const {
  engine::Array* values = engine::Array::create();
  values->addObject(textOrEmpty(data_->getUITitle()));
  values->addObject(
      engine::String::createWithFormat("%.2f元", static_cast<double>(data_->getRMB())));
  values->addObject(engine::String::create("null"));
  values->addObject(textOrEmpty(data_->getUIDesc()));
  if (withDiscount) {
    values->addObject(engine::String::createWithFormat(
        "%d", KyPayTypeCell::badgeNumber(SettingDataManager::sharedManager()->alipayDiscount())));
  }
  return values;
}

void KyPayLayer::showConfirm(KyGuideType type, bool withDiscount) {
  if (!data_) return;
  GuideData* guide = GuideDataManager::sharedManager()->guideDataWithID(type);
  if (!guide) return;
  engine::String* text = guide->messageWithDataList(confirmValues(withDiscount));
  if (!text) return;
  engine::String* portrait = guide->getMM();
  engine::String* button1 = guide->getBTN1();
  engine::String* button2 = guide->getBTN2();
  // A missing or empty portrait name falls back to the default portrait, and a missing button text
  // is passed on as null.
  KyGuideLayer* popup = KyGuideLayer::create(
      portrait && *portrait->getCString() ? portrait->getCString() : KyGuideLayer::kDefaultPortrait,
      text->getCString(), guide->getNeedCancel(), button1 ? button1->getCString() : nullptr,
      button2 ? button2->getCString() : nullptr, false);
  if (!popup) return;
  // The popup carries the tag this layer was created with, not the id of the confirmation guide it
  // displays.
  popup->setTag(guideTag_);
  popup->setDelegate(this);
  addChild(popup, kConfirmZOrder);
}

void KyPayLayer::guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) {
  // The title is copied before the popup is removed, because the removal may destroy the button. A
  // sender that is not a button gives an empty title, which matches none of the branches.
  auto* button = dynamic_cast<engine::ControlButton*>(sender);
  std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
  engine::RefPtr<KyPayLayer> keep(this);  // the follow-up may remove this layer
  // The popup goes first: the picker is drawn at order 0 and would otherwise open beneath it at
  // order 1.
  if (guide) guide->removeFromParent();
  if (title == kOtherWayTitle) {
    showPicker();
  } else if (title == kSMSTitle) {
    payTypePickerDidChooseWithType(nullptr, kPayTypeSMS);
  } else if (title == kAlipayTitle) {
    payTypePickerDidChooseWithType(nullptr, kPayTypeAlipay);
  }
}

void KyPayLayer::guideCancelOnClick(KyGuideLayer*) {
  cancel();
}

void KyPayLayer::payTypePickerDidCancel(KyPayTypePicker*) {
  cancel();
}

// With a delegate the layer stays in place, and removing it is left to the delegate.
void KyPayLayer::cancel() {
  if (delegate_) {
    delegate_->payLayerDidCancel(this);
  } else {
    removeFromParent();
  }
}

void KyPayLayer::payTypePickerDidChooseWithType(KyPayTypePicker* picker, KyPayType type) {
  // Keeps the layer alive to the end of this call, since the delegate or removeFromParent may drop
  // the last other reference.
  engine::RefPtr<KyPayLayer> keep(this);
  if (picker) picker->removeFromParent();
  // With nothing to pay the dialog stays as it is: it takes no touches of
  // its own, and its owner removes it with the rest of the screen.
  if (type == 0 || !data_ || !GameApplicationBridge::appMiddleLayer) return;
  if (UserDataManager::sharedManager()->getUid().empty()) return;
  // The delegate hears only of a payment that pay accepted. If pay accepts but no delegate is set,
  // the layer removes itself, just as after a refusal.
  if (StoreDataManager::sharedManager()->pay(data_, type, guideTag_) && delegate_) {
    delegate_->payLayerDidSelectedWithPayType(this, type);
    return;
  }
  removeFromParent();
}
