/*
 * Configures SeatAnimate with the chow word, sound and length, and ends each run by itself through
 * a delayed stop().
 */
#include "table/ChowAnimate.h"

ChowAnimate* ChowAnimate::create(bool isSelf) {
  auto* animate = new ChowAnimate();
  return engine::finishCreate(animate, animate->init(isSelf));
}

bool ChowAnimate::init(bool isSelf) {
  if (!SeatAnimate::init(isSelf)) return false;
  setType(kSeatAnimateTypeChow);
  setAnimateTime(kLength);
  wordFrameName_ = "chow_02.png";
  soundName_ = "chow.mp3";
  return true;
}

bool ChowAnimate::play() {
  // When the base declines to play, no step runs and no stop is scheduled.
  if (!SeatAnimate::play()) return false;
  step0();
  after(kLength, "stop", [this] { stop(); });
  return true;
}
