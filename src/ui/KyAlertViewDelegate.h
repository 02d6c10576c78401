#pragma once

namespace engine {
class ControlButton;
}  // namespace engine

class KyAlertView;

// What the alert box (`KyAlertView`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class KyAlertViewDelegate {
 public:
  virtual void alertViewDidCancel(KyAlertView* /*alertView*/) {}
  virtual void alertViewDidClickedButton(KyAlertView* /*alertView*/,
                                         engine::ControlButton* /*button*/) {}

 protected:
  ~KyAlertViewDelegate() = default;
};
