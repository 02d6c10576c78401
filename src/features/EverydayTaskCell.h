#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/TaskTableCell.h"

// One column of the daily task popup: the icon at the top, the name, the
// description, an optional badge and one button at the bottom, all centred
// on the column. The record's `btnType` 1 shows the claim button, any other
// value the challenge button, titled with its `actionStr` (the button's own
// title when that is empty). Progress and condition are not shown.
class EverydayTaskCell : public TaskTableCell {
 public:
  static EverydayTaskCell* create(float width, float height);
  ~EverydayTaskCell() override;

  virtual engine::Scale9Sprite* getTipBackground() const { return tipBackground_; }
  virtual void setTipBackground(engine::Scale9Sprite* value) {
    engine::assignRetained(tipBackground_, value);
  }
  virtual engine::Label* getTip() const { return tip_; }
  virtual void setTip(engine::Label* value) { engine::assignRetained(tip_, value); }

  bool initWithSize(float width, float height) override;
  void resetData(TaskData* data) override;

  static constexpr int kButtonTouchPriority = -132;
  static constexpr int kClaimButtonType = 1;
  static constexpr const char* kDefaultIconFrame = "ico_zhuihun.png";

 protected:
  EverydayTaskCell() = default;

 private:
  void showIcon(engine::String* frameName);
  void showTips(engine::String* tips);
  void showButton(TaskData* data);

  engine::Scale9Sprite* tipBackground_ = nullptr;
  engine::Label* tip_ = nullptr;
};
