/*
 * Runs a turn countdown and a wall clock from one per-frame update. setNumber loads the fractional
 * seconds left and the whole seconds shown; update subtracts the frame time, derives the whole
 * number again and lets redrawDigits replace the digit sprites and arm the delay notice. A static
 * flag records that the notice is armed, so it has to change together with the one-shot timer.
 */
#include "table/SeatTimeLayer.h"

#include <ctime>

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"

bool SeatTimeLayer::didScheduleNetwordDelay = false;

namespace {

constexpr std::int64_t kChinaOffset = 8 * 3600;
constexpr std::int64_t kDay = 24 * 3600;
const engine::Color3B kClockColour{0, 187, 255};
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kRed{255, 0, 0};

}  // namespace

SeatTimeLayer* SeatTimeLayer::create() {
  auto* layer = new SeatTimeLayer();
  return engine::finishCreate(layer, layer->init());
}

bool SeatTimeLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  float w = visible.width;
  float h = visible.height;
  setANPPre(engine::String::create("   "));

  engine::Label* clock = engine::Label::create("", "Arial", 20);
  clock->setAnchorPoint({1, 0.5f});
  clock->setPosition(w - 65, h - 30);
  clock->setColor(kClockColour);
  addChild(clock);
  setTime(clock);

  const engine::Vec2 arrowAt(w - 80, h / 2 + 30);
  // Both arrows share one spot and start hidden, so no direction shows until setIsUp is called,
  // although isUp_ already reads false.
  if (engine::Sprite* down = engine::Sprite::createWithSpriteFrameName("time_bg_down.png")) {
    down->setPosition(arrowAt);
    down->setVisible(false);
    addChild(down);
    setBackground1(down);
  }
  if (engine::Sprite* up = engine::Sprite::createWithSpriteFrameName("time_bg_up.png")) {
    up->setPosition(arrowAt);
    up->setVisible(false);
    addChild(up);
    setBackground2(up);
  }
  return true;
}

void SeatTimeLayer::onEnter() {
  engine::Layer::onEnter();
  scheduleUpdate();
}

void SeatTimeLayer::onExit() {
  unscheduleUpdate();
  engine::Layer::onExit();
}

void SeatTimeLayer::setNumber(int seconds) {
  // The pending notice belongs to the old countdown, so it goes first; clearing the flag lets the
  // new countdown arm its own.
  unschedule(&SeatTimeLayer::networkDelayFired);
  didScheduleNetwordDelay = false;
  secondsShown_ = seconds;
  secondsRemaining_ = float(seconds);
}

void SeatTimeLayer::setIsUp(bool up) {
  isUp_ = up;
  if (background1_) background1_->setVisible(!up);
  if (background2_) background2_->setVisible(up);
}

void SeatTimeLayer::update(float dt) {
  // A countdown at exactly 0 takes up the value shown: a fresh layer, or one
  // restarted at 0 when a hand ends drawn, stays at 00.
  if (secondsRemaining_ == 0) secondsRemaining_ = float(secondsShown_);
  secondsRemaining_ -= dt;
  // The cast drops the fraction: from 15 the first short frame already shows 14, and anything
  // between 1 and -1 shows 00. From -1 down the redraw stops and the last 00 stays.
  secondsShown_ = int(secondsRemaining_);
  if (secondsShown_ >= 0) redrawDigits();
  showClock();
}

void SeatTimeLayer::redrawDigits() {
  // The value stays at 1 for about a second of frames, and the flag keeps them from scheduling
  // again. The notice fires with about -2 s left, when redrawDigits no longer runs, so it is not
  // armed twice.
  if (!didScheduleNetwordDelay && secondsShown_ == 1) {
    didScheduleNetwordDelay = true;
    scheduleOnce(&SeatTimeLayer::networkDelayFired, kDelayNoticeSeconds);
  } else if (secondsShown_ > 1) {
    didScheduleNetwordDelay = false;
  }
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  float w = visible.width;
  if (number1_) number1_->removeFromParent();
  if (number2_) number2_->removeFromParent();
  setNumber1(digitSprite(secondsShown_ / 10, w - 95));
  setNumber2(digitSprite(secondsShown_ % 10, w - 65));
}

engine::Sprite* SeatTimeLayer::digitSprite(int digit, float x) {
  char name[32];
  std::snprintf(name, sizeof name, "time_%d.png", digit);
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
  if (!sprite) return nullptr;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  sprite->setPosition(x, visible.height / 2 + 30);
  sprite->setColor(secondsShown_ > kRedFrom ? kWhite : kRed);
  addChild(sprite);
  return sprite;
}

std::string SeatTimeLayer::clockText(const std::string& prefix, std::int64_t secondsSinceEpoch) {
  std::int64_t ofDay = (secondsSinceEpoch + kChinaOffset) % kDay;
  // The remainder of a negative number is negative, so a day is added: -28801 gives -1, then
  // 86399, which prints 23:59. Time 0 prints 08:00.
  if (ofDay < 0) ofDay += kDay;
  char text[64];
  std::snprintf(text, sizeof text, "%s%02d:%02d", prefix.c_str(), int(ofDay / 3600),
                int(ofDay % 3600 / 60));
  return text;
}

void SeatTimeLayer::showClock() {
  if (!time_) return;
  std::string prefix = ANPPre_ ? ANPPre_->getCString() : "";
  time_->setString(clockText(prefix, std::int64_t(std::time(nullptr))));
}

void SeatTimeLayer::networkDelayFired(float) {
  unschedule(&SeatTimeLayer::networkDelayFired);
  didScheduleNetwordDelay = false;
  engine::NotificationCenter::getInstance()->postNotification(kNetworkDelay);
}
