#pragma once

#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/RaceWaitNextDelegate.h"

// The waiting room's panel between rounds: the tables still playing, or the
// seat-matching message, with the prize and current-standings buttons,
// reported to the delegate (not retained). There is no withdraw button here.
class RaceWaitNextLayer : public engine::Layer {
 public:
  static RaceWaitNextLayer* create();

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual KyControlButton* getCancelBTN() const { return cancelBTN_; }
  virtual void setCancelBTN(KyControlButton* button) { cancelBTN_ = button; }
  virtual KyControlButton* getDetailBTN() const { return detailBTN_; }
  virtual void setDetailBTN(KyControlButton* button) { detailBTN_ = button; }
  virtual KyControlButton* getRankBTN() const { return rankBTN_; }
  virtual void setRankBTN(KyControlButton* button) { rankBTN_ = button; }
  virtual engine::RichLabel* getTitle() const { return title_; }
  virtual void setTitle(engine::RichLabel* label) { title_ = label; }
  virtual engine::RichLabel* getDetail() const { return detail_; }
  virtual void setDetail(engine::RichLabel* label) { detail_ = label; }
  virtual RaceWaitNextDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RaceWaitNextDelegate* delegate) { delegate_ = delegate; }
  bool init() override;

  // "还有 n 桌没完成比赛…"; the title stays as it is.
  void updatePlayerCount(int tables);
  void setIsMatchSeat();

 protected:
  RaceWaitNextLayer() = default;

 private:
  void infoOnClick(engine::Ref* sender, engine::ControlEvent event);
  void rankOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<KyControlButton> cancelBTN_;
  engine::RefPtr<KyControlButton> detailBTN_;
  engine::RefPtr<KyControlButton> rankBTN_;
  engine::RefPtr<engine::RichLabel> title_;
  engine::RefPtr<engine::RichLabel> detail_;
  RaceWaitNextDelegate* delegate_ = nullptr;
};
