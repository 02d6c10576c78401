#pragma once

class SettlementLayer;

// What the settlement screen (`SettlementLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class SettlementDeleagate {
 public:
  virtual void settlementDidSelectedContinue(SettlementLayer* /*layer*/) {}
  virtual void settlementDidSelectedBack(SettlementLayer* /*layer*/) {}
  virtual void settlementDidSelectedShare(SettlementLayer* /*layer*/, bool /*flag*/) {}
  virtual void settlementDidSelectedGetMoney(SettlementLayer* /*layer*/) {}
  virtual void settlementDidSelectedGetBlood(SettlementLayer* /*layer*/) {}

 protected:
  ~SettlementDeleagate() = default;
};
