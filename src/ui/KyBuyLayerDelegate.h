#pragma once

class KyBuyLayer;

// What the buy confirmation (`KyBuyLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class KyBuyLayerDelegate {
 public:
  virtual void buyLayerDidSelectedConfirm(KyBuyLayer* /*layer*/) {}
  virtual void buyLayerDidSelectedCancel(KyBuyLayer* /*layer*/) {}

 protected:
  ~KyBuyLayerDelegate() = default;
};
