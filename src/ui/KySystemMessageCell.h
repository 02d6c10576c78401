#pragma once

#include "data/MessageData.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "ui/KyControlButton.h"
#include "ui/KySystemMessageCellDelegate.h"

// One row of the message centre: a framed row 16 points shorter than the
// cell, the message's rich text (its summary while collapsed and too long,
// grey once read unless it has an award to claim) and, for a message with a
// button, the button 15 points from the row's right edge. The row's height
// is the message's own measure for the row's width, short or full.
class KySystemMessageCell : public engine::TableViewCell {
 public:
  static constexpr engine::Color3B kTextColor{187, 165, 90};
  static constexpr engine::Color3B kReadColor{89, 87, 87};
  static constexpr int kButtonPriority = -137;
  static constexpr float kButtonWidth = 131;

  static KySystemMessageCell* create(float width, float height);
  ~KySystemMessageCell() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) {
    engine::assignRetained(background_, sprite);
  }
  virtual engine::RichLabel* getMessage() const { return message_; }
  virtual void setMessage(engine::RichLabel* label) { engine::assignRetained(message_, label); }
  virtual KyControlButton* getBTN() const { return button_; }
  virtual void setBTN(KyControlButton* button) { engine::assignRetained(button_, button); }
  virtual MessageData* getData() const { return data_; }
  virtual void setData(MessageData* data) { engine::assignRetained(data_, data); }
  virtual KySystemMessageCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KySystemMessageCellDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithSize(float width, float height);

  // Nothing for the message and state already shown.
  void resetData(MessageData* message, bool expanded);
  // A claimable message's button turns disabled once pressed.
  void btnOnClick(engine::Ref* sender, engine::ControlEvent event);

  bool isExpanded() const { return expanded_; }

 protected:
  KySystemMessageCell() = default;

 private:
  void clearProperties();

  float rowWidth_ = 0;
  bool expanded_ = false;
  engine::Scale9Sprite* background_ = nullptr;
  engine::RichLabel* message_ = nullptr;
  KyControlButton* button_ = nullptr;
  MessageData* data_ = nullptr;
  KySystemMessageCellDelegate* delegate_ = nullptr;
};
