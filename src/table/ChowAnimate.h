#pragma once

#include "table/SeatAnimate.h"

// The chow animation: the word animation at 0 s, the spoken word at 0.1 s,
// the end at 1.1 s.
class ChowAnimate : public SeatAnimate {
 public:
  static constexpr float kLength = 1.1f;

  static ChowAnimate* create(bool isSelf);
  bool init(bool isSelf) override;
  bool play() override;

 protected:
  ChowAnimate() = default;
};
