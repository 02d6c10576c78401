#pragma once

class KySystemMessageCell;
class KySystemMessageLayer;

// What the message centre dialog (`KySystemMessageLayer`) reports to its owner. The owner derives
// from this besides its main base and passes itself as the delegate; the widget keeps a plain
// pointer (never retained) and calls it on the main thread. Every operation does nothing unless
// overridden.
class KySystemMessageLayerDelegate {
 public:
  virtual void systemMessageLayerDidClickClose(KySystemMessageLayer* /*layer*/) {}
  virtual void systemMessageLayerDidClickCellBTN(KySystemMessageLayer* /*layer*/,
                                                 KySystemMessageCell* /*cell*/) {}

 protected:
  ~KySystemMessageLayerDelegate() = default;
};
