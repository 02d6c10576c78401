#include "table/RaceSeatScene.h"

RaceSeatScene* RaceSeatScene::create() {
  return make<RaceSeatScene>();
}

bool RaceSeatScene::init() {
  if (!initWithName("RaceSeatScene")) return false;
  backgroundMusic = "seat_bg.mp3";
  return true;
}
