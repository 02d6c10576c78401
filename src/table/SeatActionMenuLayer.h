#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "table/ActionItem.h"
#include "table/SeatActionMenuDelegate.h"

// The bar of claim buttons at the right of the table. It grows to the left
// of the point where it is placed: the moves offered are shown in the order
// given, the first rightmost at (-86, 3) and each next one 80 points further
// left, over the background "cz_bg.png" of (80 n + 14, 53). Buttons not
// offered are hidden and take no taps.
class SeatActionMenuLayer : public engine::Layer {
 public:
  static constexpr float kFirstButtonX = -86;
  static constexpr float kButtonStep = 80;
  static constexpr float kButtonY = 3;
  static constexpr float kBarHeight = 53;

  static SeatActionMenuLayer* create();
  bool init() override;

  // Integer objects holding the moves 3, 4, 5, 11 and 12; others are ignored.
  virtual void updateWithActions(engine::Array* actions);

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual ActionItem* getChowBTN() const { return chowBTN_; }
  virtual void setChowBTN(ActionItem* item) { chowBTN_ = item; }
  virtual ActionItem* getPongBTN() const { return pongBTN_; }
  virtual void setPongBTN(ActionItem* item) { pongBTN_ = item; }
  virtual ActionItem* getKongBTN() const { return kongBTN_; }
  virtual void setKongBTN(ActionItem* item) { kongBTN_ = item; }
  virtual ActionItem* getTingBTN() const { return tingBTN_; }
  virtual void setTingBTN(ActionItem* item) { tingBTN_ = item; }
  virtual ActionItem* getPassBTN() const { return passBTN_; }
  virtual void setPassBTN(ActionItem* item) { passBTN_ = item; }
  virtual SeatActionMenuDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SeatActionMenuDelegate* delegate) { delegate_ = delegate; }

 protected:
  SeatActionMenuLayer() = default;

 private:
  void buttonOnClick(engine::Ref* sender);
  ActionItem* buttonFor(int type) const;

  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<ActionItem> chowBTN_;
  engine::RefPtr<ActionItem> pongBTN_;
  engine::RefPtr<ActionItem> kongBTN_;
  engine::RefPtr<ActionItem> tingBTN_;
  engine::RefPtr<ActionItem> passBTN_;
  SeatActionMenuDelegate* delegate_ = nullptr;
};
