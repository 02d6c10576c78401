#pragma once

#include <random>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "ui/SeatDiceLayerDelegate.h"

// The two dice that open a hand. On entering the screen each die of a value
// 1 to 6 tumbles for kRollSteps steps of kStepSeconds (a random tumbling
// face per step, its own face at the end), moving kStepDistance points
// right each step, and the dialect's "deal.mp3" plays. kSettleSeconds after
// the last step the delegate hears `seatDiceLayerDidFinished`, once, 1.2 s
// after the roll started. A die of another value shows nothing; when no die
// can be shown the delegate still hears once after the same 1.2 s, so the
// table never waits for a roll that cannot come.
class SeatDiceLayer : public engine::Layer {
 public:
  static constexpr int kRollSteps = 7;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kStepDistance = 40;
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr int kTumblingFaces = 10;

  static SeatDiceLayer* create(int first, int second);
  using engine::Layer::init;
  virtual bool init(int first, int second);

  virtual SeatDiceLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SeatDiceLayerDelegate* delegate) { delegate_ = delegate; }

  void onEnter() override;
  // Rolls one die from the point; false (and nothing shown) for a value
  // outside 1 to 6.
  bool playWithPos(const engine::Vec2& at, int value);
  void didFinished();

  int getFirst() const { return first_; }
  int getSecond() const { return second_; }
  static bool isDieValue(int value) { return value >= 1 && value <= 6; }
  // Seconds from the start of a roll to the delegate's call.
  static constexpr float rollSeconds() { return kRollSteps * kStepSeconds + kSettleSeconds; }

 protected:
  SeatDiceLayer() = default;

 private:
  int first_ = 0;
  int second_ = 0;
  bool rolled_ = false;
  bool finished_ = false;
  SeatDiceLayerDelegate* delegate_ = nullptr;
  std::minstd_rand random_{std::random_device{}()};
};
