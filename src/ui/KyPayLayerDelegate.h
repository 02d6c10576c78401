#pragma once

#include "data/ItemData.h"

class KyPayLayer;

// What the payment dialog (`KyPayLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class KyPayLayerDelegate {
 public:
  virtual void payLayerDidSelectedWithPayType(KyPayLayer* /*layer*/, KyPayType /*type*/) {}
  virtual void payLayerDidCancel(KyPayLayer* /*layer*/) {}

 protected:
  ~KyPayLayerDelegate() = default;
};
