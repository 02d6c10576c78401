#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "ui/ForcedLeaveLayerDelegate.h"
#include "ui/KyAlertView.h"
#include "ui/KyAlertViewDelegate.h"

// The confirmation asked before leaving a hand that has started: an alert
// "确认退出" with "取   消" and "强   退" around the layer's origin. At a
// single-player table the message names the penalty (the table's
// forced-exit charge, 3000 without table data). "强   退" confirms; any other
// button cancels. The close event does nothing.
class ForcedLeaveLayer : public engine::Layer, public KyAlertViewDelegate {
 public:
  static constexpr long long kPenaltyWithoutTable = 3000;

  static ForcedLeaveLayer* create();
  bool init() override;

  void alertViewDidCancel(KyAlertView* alertView) override;
  void alertViewDidClickedButton(KyAlertView* alertView, engine::ControlButton* button) override;

  static std::string message();

  virtual ForcedLeaveLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(ForcedLeaveLayerDelegate* delegate) { delegate_ = delegate; }
  KyAlertView* getAlertView() const { return alert_; }

 protected:
  ForcedLeaveLayer() = default;

 private:
  engine::RefPtr<KyAlertView> alert_;
  ForcedLeaveLayerDelegate* delegate_ = nullptr;
};
