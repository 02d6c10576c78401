#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/SeatHostDelegate.h"

// The overlay shown while the own player is hosted: it dims the table, takes
// every touch (priority kCatcherPriority) and offers "取消托管". A press
// disables the button for kButtonPause seconds and tells the delegate.
class SeatHostLayer : public engine::Layer {
 public:
  static constexpr int kCatcherPriority = -133;
  static constexpr int kButtonPriority = -135;
  static constexpr float kButtonPause = 5.0f;
  static constexpr const char* kCancelTitle = "取消托管";

  static SeatHostLayer* create();
  bool init() override;
  ~SeatHostLayer() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual engine::Label* getTitle() const { return title_; }
  virtual void setTitle(engine::Label* label) { title_ = label; }
  virtual KyControlButton* getActionBTN() const { return actionBTN_; }
  virtual void setActionBTN(KyControlButton* button) { actionBTN_ = button; }
  virtual SeatHostDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SeatHostDelegate* delegate) { delegate_ = delegate; }
  virtual void updateBTNEnable();

  void actionOnClick(engine::Ref* sender, engine::ControlEvent event);

 protected:
  SeatHostLayer() = default;

 private:
  void enableAgain(float);

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<engine::Label> title_;
  engine::RefPtr<KyControlButton> actionBTN_;
  SeatHostDelegate* delegate_ = nullptr;
};
