#include "ui/KyDailyAttendanceLayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kSand{187, 165, 90};
constexpr float kButtonWidth = 211;
constexpr float kOfferSpread = KyDailyAttendanceLayer::kWidth / 4;  // 122.5

}  // namespace

engine::Size KyDailyAttendanceLayer::DailyAttendanceSize{0, 0};

KyDailyAttendanceLayer* KyDailyAttendanceLayer::create(engine::Array* days, int todayIndex) {
  auto* layer = new KyDailyAttendanceLayer();
  return engine::finishCreate(layer, layer->initWithDays(days, todayIndex));
}

KyDailyAttendanceLayer::~KyDailyAttendanceLayer() {
  clearProperties();
}

void KyDailyAttendanceLayer::clearProperties() {
  setBackground(nullptr);
  setBTN(nullptr);
  setCancelBTN(nullptr);
  setPayBTN(nullptr);
  setADDesc(nullptr);
  setTodayCell(nullptr);
  setNextCell(nullptr);
  setCells(nullptr);
  setDataSource(nullptr);
  setADData(nullptr);
  setDelegate(nullptr);
}

int KyDailyAttendanceLayer::rowWithCount(int count) {
  return count <= 0 ? 0 : (count - 1) / kDaysPerRow + 1;
}

int KyDailyAttendanceLayer::columnWithRow(int count, int row) {
  return std::clamp(count - kDaysPerRow * row, 0, kDaysPerRow);
}

bool KyDailyAttendanceLayer::initWithDays(engine::Array* days, int todayIndex) {
  if (!days || !engine::Node::init()) return false;
  clearProperties();
  setDataSource(days);
  setCells(engine::Array::create());
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();

  engine::ControlButton* blocker = engine::ControlButton::create();
  blocker->setPreferredSize(visible);
  blocker->setAnchorPoint({0.5f, 0.5f});
  blocker->setPosition(0, 0);
  blocker->setTouchPriority(kBlockerPriority);
  addChild(blocker, 0);

  const int count = int(days->count());
  const int rows = rowWithCount(count);
  const float height = float(rows) * kCellPitch + 200;
  DailyAttendanceSize = engine::Size(kWidth, height);

  auto* dimmer = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  dimmer->setPosition(-visible.width / 2, -visible.height / 2);
  addChild(dimmer, 0);

  if (auto* frame = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                    {150, 106, 1, 1})) {
    frame->setContentSize(DailyAttendanceSize);
    addChild(frame, 0);
    setBackground(frame);
  }

  for (int row = 0; row < rows; ++row) {
    float y = ((float(rows) * 0.5f - float(row)) - 0.5f) * kCellPitch + 25;
    int columns = columnWithRow(count, row);
    for (int column = 0; column < columns; ++column) {
      float x = ((-float(columns) * 0.5f + float(column)) + 0.5f) * kCellPitch;
      int day = kDaysPerRow * row + column;
      auto* data = engine::as<DailyAttendanceData>(days->objectAtIndex(std::size_t(day)));
      KyDailyAttendanceCell* cell =
          data ? KyDailyAttendanceCell::create(data, {kCellSide, kCellSide}) : nullptr;
      if (!cell) continue;  // its place in the grid stays empty
      cell->setDelegate(this);
      cell->setPosition(x, y);
      cell->setSelected(day == todayIndex - 1, false);
      cell->setOpen(day < todayIndex);
      if (day == todayIndex - 1) setTodayCell(cell);
      if (day == todayIndex) setNextCell(cell);
      cells_->addObject(cell);
      addChild(cell, 2);
    }
  }

  auto* title = engine::RichLabel::create("[b]连续签到奖励[/b]", "Arial", 30);
  title->setFillColor(kSand);
  title->setPosition(0, height / 2 - 30);
  addChild(title, 3);

  KyControlButton* claim = ButtonHelper::createGreenFrameButton("领取奖励", "正在领取");
  if (!claim) return false;
  claim->setPreferredSize({kButtonWidth, claim->getPreferredSize().height});
  claim->setPosition(0, -height / 2 + 70);
  claim->setTouchPriority(kButtonPriority);
  claim->addTargetWithActionForControlEvents(this, &KyDailyAttendanceLayer::attendanceOnClick,
                                             engine::ControlEvent::kTouchUpInside);
  addChild(claim, 3);
  setBTN(claim);
  return true;
}

void KyDailyAttendanceLayer::onEnter() {
  engine::Node::onEnter();
  runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)}));
}

void KyDailyAttendanceLayer::dailyAttendanceCellOnClick(KyDailyAttendanceCell*) {}

void KyDailyAttendanceLayer::attendanceOnClick(engine::Ref*, engine::ControlEvent) {
  if (button_) button_->setEnabled(false);
  if (delegate_) {
    delegate_->dailyAttendanceLayerDidClickAttendance(this);
  } else {
    didGetAttendance();
  }
}

void KyDailyAttendanceLayer::moveSelectionToNextDay() {
  if (todayCell_) todayCell_->setSelected(false, true);
  if (nextCell_) {
    nextCell_->setTipText("明天");
    nextCell_->setSelected(true, true);
  }
}

void KyDailyAttendanceLayer::didGetAttendance() {
  moveSelectionToNextDay();
  if (button_) button_->setVisible(false);
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kCloseDelay), engine::RemoveSelf::create()}));
}

KyControlButton* KyDailyAttendanceLayer::addOfferButton(
    const char* title, const engine::Vec2& at,
    void (KyDailyAttendanceLayer::*action)(engine::Ref*, engine::ControlEvent)) {
  KyControlButton* button = ButtonHelper::createGreenFrameButton(title, nullptr);
  if (!button) return nullptr;
  button->setPreferredSize({kButtonWidth, button->getPreferredSize().height});
  button->setPosition(at);
  button->setTouchPriority(kButtonPriority);
  button->addTargetWithActionForControlEvents(this, action, engine::ControlEvent::kTouchUpInside);
  addChild(button, 3);
  return button;
}

void KyDailyAttendanceLayer::showAD(GiftPackage* package, bool quickCharge) {
  if (!package) {
    didGetAttendance();
    return;
  }
  moveSelectionToNextDay();
  if (!button_ || !background_) return;
  button_->setVisible(false);
  button_->setEnabled(false);
  setADData(package);
  engine::Vec2 place = button_->getPosition();

  if (quickCharge) {
    setCancelBTN(addOfferButton(" 取   消 ", place + engine::Vec2(-kOfferSpread, 0),
                                &KyDailyAttendanceLayer::cancelOnClick));
    setPayBTN(addOfferButton("购   买", place + engine::Vec2(kOfferSpread, 0),
                             &KyDailyAttendanceLayer::payOnClick));
  } else {
    KyControlButton* close = KyControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1}));
    close->setPreferredSize({73, 73});
    engine::Size frame = background_->getContentSize();
    close->setPosition(background_->getPosition() +
                       engine::Vec2(frame.width / 2 - 14, frame.height / 2 - 10));
    close->setTouchPriority(kButtonPriority);
    close->addTargetWithActionForControlEvents(this, &KyDailyAttendanceLayer::cancelOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    addChild(close, 3);
    setCancelBTN(close);
    setPayBTN(addOfferButton(" 确   认 ", place, &KyDailyAttendanceLayer::payOnClick));
  }

  engine::String* describe = package->getBDescribe();
  const std::string text =
      describe && !describe->getString().empty() ? describe->getString() : std::string(" ");
  auto* offer = engine::RichLabel::create(text, "Arial", 18, {kWidth - 40, 0});
  offer->setFillColor(kSand);
  offer->setPosition(place + engine::Vec2(0, 45));
  addChild(offer, 3);
  setADDesc(offer);
}

void KyDailyAttendanceLayer::payOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->dailyAttendanceLayerDidClickPayAD(this, adData_);
  } else {
    removeFromParent();
  }
}

void KyDailyAttendanceLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->dailyAttendanceLayerDidClickCancelAD(this, adData_);
  } else {
    removeFromParent();
  }
}
