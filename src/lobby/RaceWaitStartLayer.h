#pragma once

#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/RaceWaitStartDelegate.h"

// The waiting room's panel before the start: the title "等待开赛" with dots
// that come and go every 0.5 s while the panel is visible, the entrants
// gathered against the room's head count as a bar (or the start date),
// rotating tips, and the withdraw and prize buttons, reported to the
// delegate (not retained). Positions are relative to the panel's origin,
// which the scene puts at (W/2, 2H/5).
class RaceWaitStartLayer : public engine::Layer {
 public:
  static constexpr float kBarWidth = 450;
  static constexpr float kBarMinimum = 28;
  static constexpr float kBarHeight = 22;

  static RaceWaitStartLayer* create();

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual KyControlButton* getCancelBTN() const { return cancelBTN_; }
  virtual void setCancelBTN(KyControlButton* button) { cancelBTN_ = button; }
  virtual KyControlButton* getDetailBTN() const { return detailBTN_; }
  virtual void setDetailBTN(KyControlButton* button) { detailBTN_ = button; }
  virtual engine::Scale9Sprite* getProgress() const { return progress_; }
  virtual void setProgress(engine::Scale9Sprite* sprite) { progress_ = sprite; }
  virtual engine::Scale9Sprite* getProgressBG() const { return progressBG_; }
  virtual void setProgressBG(engine::Scale9Sprite* sprite) { progressBG_ = sprite; }
  virtual engine::RichLabel* getTitle() const { return title_; }
  virtual void setTitle(engine::RichLabel* label) { title_ = label; }
  virtual engine::RichLabel* getTip() const { return tip_; }
  virtual void setTip(engine::RichLabel* label) { tip_ = label; }
  virtual engine::RichLabel* getCount() const { return count_; }
  virtual void setCount(engine::RichLabel* label) { count_ = label; }
  virtual engine::RichLabel* getDate() const { return date_; }
  virtual void setDate(engine::RichLabel* label) { date_ = label; }
  virtual RaceWaitStartDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RaceWaitStartDelegate* delegate) { delegate_ = delegate; }
  bool init() override;

  // The bar (shown when persons > 0; resized only when headCount ≠ 0 to
  // max(28, persons × 450 / headCount)), its background and "persons/headCount".
  void setProgressWithPerson(int headCount, int persons);
  // The start date in place of the bar; nothing without a text.
  void setDateString(const char* date);
  // One step of the title's dots; only while the panel is visible.
  void updateTitle(float dt);

  // The bar's width for a head count above 0 and the entrants so far.
  static float barWidth(int headCount, int persons);

 protected:
  RaceWaitStartLayer() = default;

 private:
  void addBar();
  void addButtons();
  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  void infoOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<KyControlButton> cancelBTN_;
  engine::RefPtr<KyControlButton> detailBTN_;
  engine::RefPtr<engine::Scale9Sprite> progress_;
  engine::RefPtr<engine::Scale9Sprite> progressBG_;
  engine::RefPtr<engine::RichLabel> title_;
  engine::RefPtr<engine::RichLabel> tip_;
  engine::RefPtr<engine::RichLabel> count_;
  engine::RefPtr<engine::RichLabel> date_;
  RaceWaitStartDelegate* delegate_ = nullptr;
  int titleStep_ = 0;
};
