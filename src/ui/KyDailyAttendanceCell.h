#pragma once

#include "data/DailyAttendanceData.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyDailyAttendanceCellDelegate.h"
#include "ui/KyImageLayer.h"

// One day of the daily sign-in dialog, laid out around its centre: the day's
// number on top, its icon (in colour once the day is open, grey before), its
// gold below ("x2" for a player above VIP level 1), and a tip badge at the
// top-right corner. The selected day stands out on a plum background at
// scale 1.1 with gold texts; the others are at 0.9 on no background with
// sand texts.
class KyDailyAttendanceCell : public engine::Node {
 public:
  static constexpr engine::Color3B kGold{255, 241, 0};
  static constexpr engine::Color3B kSand{187, 165, 90};
  static constexpr float kSelectDuration = 0.2f;

  // Null when the day is null.
  static KyDailyAttendanceCell* create(DailyAttendanceData* data, const engine::Size& size);
  ~KyDailyAttendanceCell() override;

  virtual engine::LayerColor* getBackground() const { return background_; }
  virtual void setBackground(engine::LayerColor* layer) {
    engine::assignRetained(background_, layer);
  }
  virtual KyImageLayer* getIcon() const { return icon_; }
  virtual void setIcon(KyImageLayer* icon) { engine::assignRetained(icon_, icon); }
  virtual engine::Label* getAward() const { return award_; }
  virtual void setAward(engine::Label* label) { engine::assignRetained(award_, label); }
  virtual engine::Label* getTitle() const { return title_; }
  virtual void setTitle(engine::Label* label) { engine::assignRetained(title_, label); }
  virtual engine::Label* getTip() const { return tip_; }
  virtual void setTip(engine::Label* label) { engine::assignRetained(tip_, label); }
  virtual engine::Scale9Sprite* getTipBG() const { return tipBG_; }
  virtual void setTipBG(engine::Scale9Sprite* sprite) { engine::assignRetained(tipBG_, sprite); }
  virtual engine::ControlButton* getBTN() const { return button_; }
  virtual void setBTN(engine::ControlButton* button) { engine::assignRetained(button_, button); }
  virtual DailyAttendanceData* getData() const { return data_; }
  virtual void setData(DailyAttendanceData* data) { engine::assignRetained(data_, data); }
  virtual KyDailyAttendanceCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyDailyAttendanceCellDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithData(DailyAttendanceData* data, const engine::Size& size);

  void setSelected(bool selected, bool animated);
  bool isSelected() const { return selected_; }
  void setOpen(bool open);
  bool isOpen() const { return open_; }
  // A non-empty text shows the tip and its badge; an empty or null one hides them.
  void setTipText(const char* text);
  void setEnable(bool enabled);

 protected:
  KyDailyAttendanceCell() = default;

 private:
  void clearProperties();

  engine::LayerColor* background_ = nullptr;
  KyImageLayer* icon_ = nullptr;
  engine::Label* award_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* tip_ = nullptr;
  engine::Scale9Sprite* tipBG_ = nullptr;
  engine::ControlButton* button_ = nullptr;
  DailyAttendanceData* data_ = nullptr;
  KyDailyAttendanceCellDelegate* delegate_ = nullptr;
  bool selected_ = false;
  bool open_ = false;
};
