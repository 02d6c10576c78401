#pragma once

#include "data/GiftPackage.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/KyDailyAttendanceCell.h"
#include "ui/KyDailyAttendanceLayerDelegate.h"

// The lobby's daily sign-in dialog: the consecutive days four to a row (a
// short last row centred like the others), today's day selected, the days up
// to today in colour, and one button that claims today's gold. The dialog
// knows nothing of the server: the claim button disables itself and asks the
// delegate, which sends the claim and then calls `didGetAttendance` (the
// next day shows "明天" and the dialog closes after 1.2 s) or `showAD` (the
// dialog turns into an offer of a gift package). A failed claim never
// reaches the dialog: its claim button stays disabled until the owner
// removes or replaces it.
//
// Laid out around its own origin, which the owner places at the screen's
// centre. A full-screen blocker at touch priority -136 swallows the touches
// behind it; its buttons are at -137.
class KyDailyAttendanceLayer : public engine::Node, public KyDailyAttendanceCellDelegate {
 public:
  static constexpr float kWidth = 490;
  static constexpr float kCellPitch = 110;
  static constexpr float kCellSide = 95;
  static constexpr int kDaysPerRow = 4;
  static constexpr int kBlockerPriority = -136;
  static constexpr int kButtonPriority = -137;
  static constexpr float kCloseDelay = 1.2f;

  // The size of the last dialog built.
  static engine::Size DailyAttendanceSize;

  // Null when `days` is null.
  static KyDailyAttendanceLayer* create(engine::Array* days, int todayIndex);
  ~KyDailyAttendanceLayer() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) {
    engine::assignRetained(background_, sprite);
  }
  virtual KyControlButton* getBTN() const { return button_; }
  virtual void setBTN(KyControlButton* button) { engine::assignRetained(button_, button); }
  virtual KyControlButton* getCancelBTN() const { return cancelButton_; }
  virtual void setCancelBTN(KyControlButton* button) {
    engine::assignRetained(cancelButton_, button);
  }
  virtual KyControlButton* getPayBTN() const { return payButton_; }
  virtual void setPayBTN(KyControlButton* button) { engine::assignRetained(payButton_, button); }
  virtual engine::RichLabel* getADDesc() const { return adDesc_; }
  virtual void setADDesc(engine::RichLabel* label) { engine::assignRetained(adDesc_, label); }
  virtual KyDailyAttendanceCell* getTodayCell() const { return todayCell_; }
  virtual void setTodayCell(KyDailyAttendanceCell* cell) {
    engine::assignRetained(todayCell_, cell);
  }
  virtual KyDailyAttendanceCell* getNextCell() const { return nextCell_; }
  virtual void setNextCell(KyDailyAttendanceCell* cell) { engine::assignRetained(nextCell_, cell); }
  virtual engine::Array* getCells() const { return cells_; }
  virtual void setCells(engine::Array* cells) { engine::assignRetained(cells_, cells); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* days) { engine::assignRetained(dataSource_, days); }
  virtual GiftPackage* getADData() const { return adData_; }
  virtual void setADData(GiftPackage* package) { engine::assignRetained(adData_, package); }
  virtual KyDailyAttendanceLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyDailyAttendanceLayerDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithDays(engine::Array* days, int todayIndex);
  void dailyAttendanceCellOnClick(KyDailyAttendanceCell* cell) override;

  void onEnter() override;

  // The claim succeeded and no offer follows.
  void didGetAttendance();
  // The claim succeeded and the package is offered; null behaves as
  // `didGetAttendance`. With `quickCharge` set the offer has a cancel and a
  // buy button, otherwise a close button and a confirm button.
  void showAD(GiftPackage* package, bool quickCharge);

  static int rowWithCount(int count);
  static int columnWithRow(int count, int row);

  void attendanceOnClick(engine::Ref* sender, engine::ControlEvent event);
  void payOnClick(engine::Ref* sender, engine::ControlEvent event);
  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);

 protected:
  KyDailyAttendanceLayer() = default;

 private:
  void clearProperties();
  void moveSelectionToNextDay();
  KyControlButton* addOfferButton(const char* title, const engine::Vec2& at,
                                  void (KyDailyAttendanceLayer::*action)(engine::Ref*,
                                                                         engine::ControlEvent));

  engine::Scale9Sprite* background_ = nullptr;
  KyControlButton* button_ = nullptr;
  KyControlButton* cancelButton_ = nullptr;
  KyControlButton* payButton_ = nullptr;
  engine::RichLabel* adDesc_ = nullptr;
  KyDailyAttendanceCell* todayCell_ = nullptr;
  KyDailyAttendanceCell* nextCell_ = nullptr;
  engine::Array* cells_ = nullptr;
  engine::Array* dataSource_ = nullptr;
  GiftPackage* adData_ = nullptr;
  KyDailyAttendanceLayerDelegate* delegate_ = nullptr;
};
