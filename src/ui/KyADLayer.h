#pragma once

#include "ui/KyAlertView.h"

// The lobby's offer popup: a KyAlertView that grows out of the button that
// opened it and shrinks back into it when it goes.
//
// With `animated` (set by `create`) the panel starts at scale 0 at
// `startPoint` and, when the view has entered, pops to 1.1 and back to 1
// (0.1 s each) while moving to the view's origin in 0.1 s; removal scales it
// to 0 while moving back to `startPoint` in 0.2 s, then removes the view.
// Without `animated` it shows at full size at once and goes at once.
class KyADLayer : public KyAlertView {
 public:
  static KyADLayer* create(const char* title, const char* detail, bool closable,
                           const char* firstTitle, const char* firstFrame, const char* secondTitle,
                           const char* secondFrame, const engine::Size& size);

  void onEnter() override;
  void removeFromParent() override;

  bool animated = false;
  // The opening button's centre relative to the view's origin.
  engine::Vec2 startPoint;

 protected:
  KyADLayer() = default;
};
