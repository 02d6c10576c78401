#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/KyAlertViewDelegate.h"
#include "ui/KyBuyLayerDelegate.h"

class GoodsData;

// The confirmation before goods are bought with gold or vouchers, or taken
// for free: an alert ("[b]确认信息[/b]") that states the price of the item
// definition (not the goods' discounted price) with the buttons "取   消" and
// "确   定", centred on the visible area. The answer goes to the delegate
// (not retained), which removes the dialog; without a delegate, or for a
// button it does not know, the layer removes itself.
class KyBuyLayer : public engine::Layer, public KyAlertViewDelegate {
 public:
  static constexpr const char* kCancelTitle = "取   消";
  static constexpr const char* kConfirmTitle = "确   定";

  // Null for null goods, goods without an item definition, or an item
  // priced in a currency that has no confirmation.
  static KyBuyLayer* create(GoodsData* goods);
  ~KyBuyLayer() override;

  virtual GoodsData* getData() const { return data_; }
  virtual void setData(GoodsData* goods);
  virtual KyBuyLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyBuyLayerDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithGoods(GoodsData* goods);
  void alertViewDidCancel(KyAlertView* view) override;
  void alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) override;

  // The confirmation's text for the goods; empty when there is none. (The
  // alert sets its title in bold.)
  static std::string messageForGoods(GoodsData* goods);

 private:
  KyBuyLayer() = default;

  GoodsData* data_ = nullptr;
  KyBuyLayerDelegate* delegate_ = nullptr;
};
