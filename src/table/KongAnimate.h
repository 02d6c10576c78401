#pragma once

#include "table/SeatAnimate.h"

// The kong animation: the word animation at 0 s, the spoken word at 0.1 s,
// the end at 1.1 s.
class KongAnimate : public SeatAnimate {
 public:
  static constexpr float kLength = 1.1f;

  static KongAnimate* create(bool isSelf);
  bool init(bool isSelf) override;
  bool play() override;

 protected:
  KongAnimate() = default;
};
