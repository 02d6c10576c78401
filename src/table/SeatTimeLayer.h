#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The turn timer at the right edge of the table: a two-digit countdown, the
// arrow that points at the player whose turn it is, and a wall clock in
// China time (UTC + 8).
//
// - `setNumber(n)` restarts the countdown at n (the table scene passes 15 for
//   every move it shows, 0 when a hand ends drawn) and disarms the delay
//   notice. The digits count down every frame while the layer runs, never
//   below 00, white above 4 s and red from 4 s down.
// - When the digits reach 1 a one-shot 4-s timer is armed; if no move
//   restarts the countdown before it fires, `kNetworkDelay` is posted once.
//   With a countdown of 15 that is about 17 s after the last move.
// - The per-frame timer runs between onEnter and onExit only.
class SeatTimeLayer : public engine::Layer {
 public:
  // Posted with no object when a turn has stalled 4 s past its last second.
  static constexpr const char* kNetworkDelay = "kNetworkDelay";
  static constexpr float kDelayNoticeSeconds = 4.0f;
  static constexpr int kRedFrom = 4;

  static SeatTimeLayer* create();
  bool init() override;

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  virtual void setNumber(int seconds);
  virtual void setIsUp(bool up);
  virtual bool getIsUp() const { return isUp_; }
  int getSecondsShown() const { return secondsShown_; }
  float getSecondsRemaining() const { return secondsRemaining_; }

  // The clock text for a time in seconds since the epoch: the prefix and the
  // hours and minutes of China time, "%s%02d:%02d".
  static std::string clockText(const std::string& prefix, std::int64_t secondsSinceEpoch);

  // The 4-s delay timer is armed for the current countdown (one turn timer
  // exists at a time).
  static bool didScheduleNetwordDelay;

  virtual engine::Sprite* getBackground1() const { return background1_; }
  virtual void setBackground1(engine::Sprite* sprite) { background1_ = sprite; }
  virtual engine::Sprite* getBackground2() const { return background2_; }
  virtual void setBackground2(engine::Sprite* sprite) { background2_ = sprite; }
  virtual engine::Label* getTime() const { return time_; }
  virtual void setTime(engine::Label* label) { time_ = label; }
  virtual engine::Sprite* getNumber1() const { return number1_; }
  virtual void setNumber1(engine::Sprite* sprite) { number1_ = sprite; }
  virtual engine::Sprite* getNumber2() const { return number2_; }
  virtual void setNumber2(engine::Sprite* sprite) { number2_ = sprite; }
  virtual engine::String* getANPPre() const { return ANPPre_; }
  virtual void setANPPre(engine::String* prefix) { ANPPre_ = prefix; }

 protected:
  SeatTimeLayer() = default;

 private:
  void redrawDigits();
  engine::Sprite* digitSprite(int digit, float x);
  void showClock();
  void networkDelayFired(float);

  engine::RefPtr<engine::Sprite> background1_;
  engine::RefPtr<engine::Sprite> background2_;
  engine::RefPtr<engine::Label> time_;
  engine::RefPtr<engine::Sprite> number1_;
  engine::RefPtr<engine::Sprite> number2_;
  engine::RefPtr<engine::String> ANPPre_;
  bool isUp_ = false;
  float secondsRemaining_ = 0;
  int secondsShown_ = 0;
};
