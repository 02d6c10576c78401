/*
 * Configures SeatAnimate with the pong's word frame, sound and duration; play() then runs step0()
 * at once and has stop() called after kLength.
 */
#include "table/PongAnimate.h"

PongAnimate* PongAnimate::create(bool isSelf) {
  auto* animate = new PongAnimate();
  return engine::finishCreate(animate, animate->init(isSelf));
}

bool PongAnimate::init(bool isSelf) {
  if (!SeatAnimate::init(isSelf)) return false;
  setType(kSeatAnimateTypePong);
  setAnimateTime(kLength);
  wordFrameName_ = "pong_02.png";
  soundName_ = "pong.mp3";
  return true;
}

bool PongAnimate::play() {
  if (!SeatAnimate::play()) return false;
  step0();
  after(kLength, "stop", [this] { stop(); });
  return true;
}
