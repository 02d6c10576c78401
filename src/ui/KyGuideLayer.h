#pragma once

#include <random>

#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/KyGuideLayerDelegate.h"

class KyControlButton;

// One layer with two faces, over a dimmed screen whose barrier (touch
// priority -137) takes every touch below it.
//
// - The guide popup (`create` with texts): a portrait above a framed
//   rich-text message, up to two buttons, an optional close button and an
//   optional customer-service line; its controls sit at priority -139. The
//   frame is 500 wide and as high as the message + 70 + the first button's
//   height (+ the service line's height + 20); a message wider than 450
//   wraps in a 450-point column.
// - The payment waiting form (`create()`): a framed box with a cheerful tip
//   that changes every 3 s (never the same twice in a row) and an endless
//   progress stripe, a masked picture made again every frame.
//
// Buttons report to the delegate (close: `guideCancelOnClick`, buttons 1
// and 2: `guideButtonOnClicked` with the button, whose title tells them
// apart; the service line: `guideServiceOnClicked`). With a delegate the
// layer never removes itself; without one the close button and the two
// buttons remove it and the service line does nothing. The tag holds the
// guide's number and the user object the attached object (set by the
// scene base). Main thread only.
class KyGuideLayer : public engine::Layer {
 public:
  static constexpr int kBarrierPriority = -137;
  static constexpr int kControlPriority = -139;
  static constexpr float kFrameWidth = 500;
  static constexpr float kMessageColumn = 450;
  static constexpr const char* kDefaultPortrait = "yindao_pingjing.png";

  // Process-wide values of the waiting form: the tips' anchors and their
  // positions in the frame (set by each waiting form built), and the x
  // origin of the stripe's texture window (-1 until a form is built).
  static const engine::Vec2 TOP_LABEL_ANCHPOINT;
  static const engine::Vec2 BOTTOM_LABEL_ANCHPOINT;
  static engine::Vec2 TOP_LABEL_POSITION;
  static engine::Vec2 BOTTOM_LABEL_POSITION;
  static float mOriginX;

  // The guide popup; null only when the frame cannot be made. Any text may
  // be null: no portrait name shows the default portrait, no message
  // "请稍后", no title leaves that button out.
  static KyGuideLayer* create(const char* portrait, const char* message, bool needCancel,
                              const char* button1, const char* button2, bool needService);
  // The payment waiting form; null when it cannot be built.
  static KyGuideLayer* create();
  ~KyGuideLayer() override;

  virtual KyGuideLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyGuideLayerDelegate* delegate) { delegate_ = delegate; }
  virtual engine::Sprite* getBarrierSprite() const { return barrierSprite_; }
  virtual void setBarrierSprite(engine::Sprite* sprite) {
    engine::assignRetained(barrierSprite_, sprite);
  }
  virtual engine::Sprite* getMaskSprite() const { return maskSprite_; }
  virtual void setMaskSprite(engine::Sprite* sprite) {
    engine::assignRetained(maskSprite_, sprite);
  }
  virtual engine::Sprite* getProgressSprite() const { return progressSprite_; }
  virtual void setProgressSprite(engine::Sprite* sprite) {
    engine::assignRetained(progressSprite_, sprite);
  }
  virtual engine::Scale9Sprite* getWaitBg() const { return waitBg_; }
  virtual void setWaitBg(engine::Scale9Sprite* sprite) { engine::assignRetained(waitBg_, sprite); }
  virtual engine::Array* getTipsList() const { return tipsList_; }
  virtual void setTipsList(engine::Array* tips) { engine::assignRetained(tipsList_, tips); }
  virtual engine::Label* getTopLabel() const { return topLabel_; }
  virtual void setTopLabel(engine::Label* label) { engine::assignRetained(topLabel_, label); }
  virtual engine::Label* getBottomLabel() const { return bottomLabel_; }
  virtual void setBottomLabel(engine::Label* label) { engine::assignRetained(bottomLabel_, label); }
  virtual int getDelta() const { return delta_; }
  virtual void setDelta(int delta) { delta_ = delta; }
  virtual bool initWithTexts(const char* portrait, const char* message, bool needCancel,
                             const char* button1, const char* button2, bool needService);
  virtual bool initWaitingForm();

  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  void buttonOnClick(engine::Ref* sender, engine::ControlEvent event);
  void serviceOnClick(engine::Ref* sender, engine::ControlEvent event);
  // The waiting form's timers: the next tip every 3 s, the stripe every frame.
  void updateMessage(float dt);
  void updateProgress(float dt);

  // The popup's parts, for the owner and for tests (null when absent).
  engine::Scale9Sprite* getFrame() const { return frame_; }
  engine::Node* getMessageLabel() const { return message_; }
  KyControlButton* getCloseButton() const { return close_; }
  KyControlButton* getButton1() const { return button1_; }
  KyControlButton* getButton2() const { return button2_; }
  KyControlButton* getServiceButton() const { return service_; }
  engine::Sprite* getPortrait() const { return portrait_; }

  // The waiting form's own generator of tips, seeded once from the clock;
  // tests seed it to replay a sequence.
  static void seedTips(unsigned seed);

 protected:
  KyGuideLayer() = default;

 private:
  static std::mt19937& tipGenerator();
  void addBarrier(int zOrder);
  engine::Sprite* makePortrait(const char* name, float centreX, float centreY);
  KyControlButton* makeButton(const char* title, bool blue);
  KyControlButton* makeServiceButton();
  void layOutPopup(float width, float height);
  void fitTip(engine::Label* label) const;
  std::string tipAt(std::size_t index) const;
  void clearProperties();

  KyGuideLayerDelegate* delegate_ = nullptr;
  engine::Sprite* barrierSprite_ = nullptr;
  engine::Sprite* maskSprite_ = nullptr;
  engine::Sprite* progressSprite_ = nullptr;
  engine::Scale9Sprite* waitBg_ = nullptr;
  engine::Array* tipsList_ = nullptr;
  engine::Label* topLabel_ = nullptr;
  engine::Label* bottomLabel_ = nullptr;
  int delta_ = 0;

  // Children of the layer or of the frame, owned by their child lists.
  engine::Scale9Sprite* frame_ = nullptr;
  engine::Node* message_ = nullptr;
  KyControlButton* close_ = nullptr;
  KyControlButton* button1_ = nullptr;
  KyControlButton* button2_ = nullptr;
  KyControlButton* service_ = nullptr;
  engine::Sprite* portrait_ = nullptr;
};
