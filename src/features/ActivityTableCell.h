#pragma once

#include "data/ActivityData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "ui/ActivityTableCellDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"

// One activity row: the icon (108 × 108, loaded by address), the title,
// the short text (or the full one when expanded), an optional progress line
// and an optional button from the record (type 0 green, 1 yellow, any other
// a disabled green one). The row is the record's `minHeight` high, or its
// `maxHeight` when expanded, and everything is laid out from its top.
//
// A press on a button that claims, checks or downloads (types 19, 20, 24,
// 25, 26, 31) writes its waiting text into the record and disables it
// (`btnType` 2), so the row keeps that state on every later fill of the
// same record; every press then goes to the delegate.
class ActivityTableCell : public engine::TableViewCell {
 public:
  static ActivityTableCell* create(float width, float height);
  ~ActivityTableCell() override;

  float getCellWidth() const { return cellWidth_; }
  bool isExpanded() const { return expanded_; }
  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* value) {
    engine::assignRetained(background_, value);
  }
  virtual KyImageLayer* getIconLayer() const { return iconLayer_; }
  virtual void setIconLayer(KyImageLayer* value) { engine::assignRetained(iconLayer_, value); }
  virtual engine::Label* getName() const { return name_; }
  virtual void setName(engine::Label* value) { engine::assignRetained(name_, value); }
  virtual engine::RichLabel* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::RichLabel* value) { engine::assignRetained(describe_, value); }
  virtual engine::Label* getProgress() const { return progress_; }
  virtual void setProgress(engine::Label* value) { engine::assignRetained(progress_, value); }
  virtual KyControlButton* getBTN() const { return BTN_; }
  virtual void setBTN(KyControlButton* value) { engine::assignRetained(BTN_, value); }
  virtual ActivityData* getData() const { return data_; }
  virtual void setData(ActivityData* value) { engine::assignRetained(data_, value); }
  virtual ActivityTableCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(ActivityTableCellDelegate* value) { delegate_ = value; }

  virtual bool initWithSize(float width, float height);
  virtual void resetData(ActivityData* data, bool expanded);
  void btnOnClick(engine::Ref* sender, engine::ControlEvent event);

  // The waiting text a press writes into a record of that action type, or
  // null for a type whose press changes nothing.
  static const char* pressedTitle(TaskActionType type);

  static constexpr float kIconSize = 108;
  static constexpr float kButtonWidth = 131;
  static constexpr int kButtonTouchPriority = -10;
  static constexpr int kPressedButtonType = 2;

 protected:
  ActivityTableCell() = default;

 private:
  void rebuildButton(float rowHeight);

  float cellWidth_ = 0;
  bool expanded_ = false;
  engine::Scale9Sprite* background_ = nullptr;
  KyImageLayer* iconLayer_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::RichLabel* describe_ = nullptr;
  engine::Label* progress_ = nullptr;
  KyControlButton* BTN_ = nullptr;
  ActivityData* data_ = nullptr;
  ActivityTableCellDelegate* delegate_ = nullptr;
};
