#pragma once

#include "data/ItemData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "ui/KyPayTypeCell.h"

class GoodsData;
class KyPayTypePicker;

// What the pay-type picker reports to its owner (the payment dialog).
class KyPayTypePickerDelegate {
 public:
  virtual void payTypePickerDidCancel(KyPayTypePicker* /*picker*/) {}
  virtual void payTypePickerDidChooseWithType(KyPayTypePicker* /*picker*/, KyPayType /*type*/) {}

 protected:
  ~KyPayTypePickerDelegate() = default;
};

// The modal popup in which the player picks the channel to pay real-money
// goods with: a dimmed screen whose full-screen menu (touch priority -139)
// swallows every touch behind it, a framed box with the title, the price
// line, a close button and four channel cells (SMS, Alipay, UnionPay,
// credit card), grey where the goods or the phone cannot use the channel.
// The prepaid card and Tenpay are never offered.
//
// Laid out over the visible area (the owner adds it at the origin). The
// close button and the cells sit at priority -140. The choice or the cancel
// goes to the delegate (not retained); without one the picker removes
// itself.
class KyPayTypePicker : public engine::Layer, public KyPayTypeCellDelegate {
 public:
  static constexpr int kBlockerPriority = -139;
  static constexpr int kClosePriority = -140;

  // Null for null goods.
  static KyPayTypePicker* create(GoodsData* goods);
  ~KyPayTypePicker() override;

  virtual GoodsData* getData() const { return data_; }
  virtual void setData(GoodsData* goods);
  virtual KyPayTypePickerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyPayTypePickerDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithGoods(GoodsData* goods);
  void payTypeCellOnClick(KyPayTypeCell* cell) override;

  // Whether the goods can be paid with the channel on this phone now.
  static bool isPayTypeEnabled(GoodsData* goods, KyPayType type);
  // The cell of a channel, or null (tests and screenshots).
  KyPayTypeCell* cellWithType(KyPayType type) const;

 private:
  KyPayTypePicker() = default;
  void closeOnClick(engine::Ref* sender, engine::ControlEvent event);
  void addCell(KyPayType type, const engine::Vec2& at);

  GoodsData* data_ = nullptr;
  KyPayTypePickerDelegate* delegate_ = nullptr;
};
