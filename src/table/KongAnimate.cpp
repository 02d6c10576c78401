/*
 * Plays the kong claim: init arms the base animation with type, length, word frame and sound, and
 * play starts it and stops it after kLength seconds.
 */
#include "table/KongAnimate.h"

KongAnimate* KongAnimate::create(bool isSelf) {
  auto* animate = new KongAnimate();
  return engine::finishCreate(animate, animate->init(isSelf));
}

bool KongAnimate::init(bool isSelf) {
  if (!SeatAnimate::init(isSelf)) return false;
  setType(kSeatAnimateTypeKong);
  setAnimateTime(kLength);
  wordFrameName_ = "kong_02.png";
  soundName_ = "kong.mp3";
  return true;
}

bool KongAnimate::play() {
  if (!SeatAnimate::play()) return false;
  step0();
  after(kLength, "stop", [this] { stop(); });
  return true;
}
