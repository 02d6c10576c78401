#pragma once

#include "engine/base/Dictionary.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"

// One row of the notice banner: a thin separator along its top edge and the
// notice's "msg" text (rich-text markup) in a column 20 points narrower than
// the row, centred in it and on the row's height.
class KySystemNotifyCell : public engine::TableViewCell {
 public:
  static KySystemNotifyCell* create(float width, float height);
  ~KySystemNotifyCell() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) {
    engine::assignRetained(background_, sprite);
  }
  virtual engine::RichLabel* getMessage() const { return message_; }
  virtual void setMessage(engine::RichLabel* label) { engine::assignRetained(message_, label); }
  virtual engine::Dictionary* getData() const { return data_; }
  virtual void setData(engine::Dictionary* data) { engine::assignRetained(data_, data); }
  virtual bool initWithSize(float width, float height);
  // Nothing for the notice already shown; a notice without a non-empty
  // "msg" text keeps the text shown before.
  virtual void resetData(engine::Dictionary* notice);

  static constexpr engine::Color3B kTextColor{187, 165, 90};

 protected:
  KySystemNotifyCell() = default;

 private:
  engine::Scale9Sprite* background_ = nullptr;
  engine::RichLabel* message_ = nullptr;
  engine::Dictionary* data_ = nullptr;
};
