#pragma once

class ForcedLeaveLayer;

// What the forced-leave prompt (`ForcedLeaveLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class ForcedLeaveLayerDelegate {
 public:
  virtual void forcedLeaveDidSelectedConfirm(ForcedLeaveLayer* /*layer*/) {}
  virtual void forcedLeaveDidSelectedCancel(ForcedLeaveLayer* /*layer*/) {}

 protected:
  ~ForcedLeaveLayerDelegate() = default;
};
