#pragma once

class KyProfileLayer;

// What the player panel (`KyProfileLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class KyProfileDelegate {
 public:
  virtual void profileDidClickedEdit(KyProfileLayer* /*layer*/) {}
  virtual void profileDidClickedGold(KyProfileLayer* /*layer*/) {}
  virtual void profileDidClickedVoucher(KyProfileLayer* /*layer*/) {}
  virtual void profileDidClickedTreature(KyProfileLayer* /*layer*/) {}

 protected:
  ~KyProfileDelegate() = default;
};
