#pragma once

#include <string>

#include "data/GuideData.h"
#include "data/ItemData.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "ui/KyGuideLayerDelegate.h"
#include "ui/KyPayLayerDelegate.h"
#include "ui/KyPayTypePicker.h"

class GoodsData;

// Leads a real-money purchase from the goods to a started payment. When it
// has entered it either pays at once with the goods' default channel, asks
// first with a confirmation popup (guide 156 for SMS, 157 or 158 for Alipay
// by the deployment's Alipay discount), or opens the pay-type picker.
//
// The confirmation popups' buttons select the follow-up by their titles:
// "短信购买" pays by SMS, "支付宝购买" by Alipay, "换种方式" opens the picker.
// A started payment (`StoreDataManager::pay`) is reported to the delegate
// (not retained), which shows the waiting layer and removes the dialog; a
// refused one, or a cancel without a delegate, removes the dialog itself. A
// channel chosen with nothing to pay (no channel, goods, bridge or user id)
// only closes the picker; the dialog, which takes no touches of its own,
// stays until its owner goes.
class KyPayLayer : public engine::Layer,
                   public KyPayTypePickerDelegate,
                   public KyGuideLayerDelegate {
 public:
  static constexpr KyGuideType kSMSConfirmGuide = 156;
  static constexpr KyGuideType kAlipayDiscountConfirmGuide = 157;
  static constexpr KyGuideType kAlipayConfirmGuide = 158;
  static constexpr const char* kOtherWayTitle = "换种方式";
  static constexpr const char* kSMSTitle = "短信购买";
  static constexpr const char* kAlipayTitle = "支付宝购买";
  // Drawing orders of the picker and of the confirmation popups.
  static constexpr int kPickerZOrder = 0;
  static constexpr int kConfirmZOrder = 1;

  // Null for null goods.
  static KyPayLayer* create(GoodsData* goods, bool needConfirm, bool useFirstPayType,
                            KyGuideType tag);
  ~KyPayLayer() override;

  virtual GoodsData* getData() const { return data_; }
  virtual void setData(GoodsData* goods);
  virtual KyGuideType getGuideTag() const { return guideTag_; }
  virtual void setGuideTag(KyGuideType tag) { guideTag_ = tag; }
  virtual KyPayLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyPayLayerDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithGoods(GoodsData* goods, bool needConfirm, bool useFirstPayType,
                             KyGuideType tag);
  virtual void showPicker();
  virtual void showSMSConfirm();
  virtual void showAliapyConfirm();
  void payTypePickerDidCancel(KyPayTypePicker* picker) override;
  void payTypePickerDidChooseWithType(KyPayTypePicker* picker, KyPayType type) override;
  void guideCancelOnClick(KyGuideLayer* guide) override;
  void guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) override;

  void onEnter() override;

  bool getNeedConfirm() const { return needConfirm_; }
  bool getUseFirstPayType() const { return useFirstPayType_; }

  // The Alipay confirmation for a discount: 157 for 10 to 99, else 158.
  static KyGuideType alipayGuideForDiscount(int discount);

 private:
  KyPayLayer() = default;
  void showConfirm(KyGuideType type, bool withDiscount);
  engine::Array* confirmValues(bool withDiscount) const;
  void cancel();

  bool needConfirm_ = false;
  bool useFirstPayType_ = false;
  GoodsData* data_ = nullptr;
  KyGuideType guideTag_ = 0;
  KyPayLayerDelegate* delegate_ = nullptr;
};
