#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "table/SeatAnimate.h"

// The redouble animation. It ends in a counter that stays on the table: the
// icon "redouble.png" (own (50, 190), opponent (W - 105, H - 150)), from 50
// points to its right the digits of the count ("%d.png"; a tens digit takes
// 25 points, the units digit 30) and the times icon "seat_ci.png" where the
// digits end: 80 points right of the icon for one digit, 105 for two.
//
// Without the pack: the word animation, and at 1.0 s the word flies into the
// counter (0.3 s), whose digits then roll over in 0.3 s. With
// "redouble_animate.plist" and its texture: two halves sweep in from the
// sides (0.1 s), a burst (0.1 s) and a flare (0.4 s), then the same flight.
class RedoubleAnimate : public SeatAnimate {
 public:
  static constexpr float kDigitsOffset = 50;
  static constexpr float kTensWidth = 25;
  static constexpr float kUnitsWidth = 30;
  static constexpr float kRollSeconds = 0.3f;
  static constexpr float kRollRise = 40;
  static bool DidLoadRedoubleEffect;

  static RedoubleAnimate* create(bool isSelf);
  // times > 0 shows the counter at once.
  static RedoubleAnimate* create(bool isSelf, int times);
  bool init(bool isSelf) override;
  virtual bool init(bool isSelf, int times);
  bool play() override;
  void stop() override;

  // times > 0: plays the animation, ending with the counter at times.
  // times <= 0: hides the icon, the units digit and the times icon.
  virtual void setTimes(int times);

  virtual engine::Sprite* getRedoubleIcon() const { return redoubleIcon_; }
  virtual void setRedoubleIcon(engine::Sprite* sprite) { redoubleIcon_ = sprite; }
  virtual engine::Sprite* getTimesIcon() const { return timesIcon_; }
  virtual void setTimesIcon(engine::Sprite* sprite) { timesIcon_ = sprite; }
  virtual engine::Sprite* getTenNum() const { return tenNum_; }
  virtual void setTenNum(engine::Sprite* sprite) { tenNum_ = sprite; }
  virtual engine::Sprite* getNum() const { return num_; }
  virtual void setNum(engine::Sprite* sprite) { num_ = sprite; }
  virtual int getRedouble() const { return redouble_; }
  virtual void setRedouble(int times) { redouble_ = times; }

  void step1();
  void step2();
  void step3();
  void step4();
  void step5();

 protected:
  RedoubleAnimate() = default;

 private:
  struct Counter {
    engine::Sprite* tens = nullptr;
    engine::Sprite* units = nullptr;
    engine::Vec2 timesAt;
  };
  // The digits of `times` made and placed (not yet added); where the times
  // icon goes.
  Counter makeCounter(int times) const;
  void showCounterAtOnce(int times);
  engine::Vec2 iconPlace() const;
  engine::Vec2 wordRest() const;

  engine::RefPtr<engine::Sprite> redoubleIcon_;
  engine::RefPtr<engine::Sprite> timesIcon_;
  engine::RefPtr<engine::Sprite> tenNum_;
  engine::RefPtr<engine::Sprite> num_;
  int redouble_ = 0;
};
