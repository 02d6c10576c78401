#include "table/OnlineSeatScene.h"

OnlineSeatScene* OnlineSeatScene::create() {
  return make<OnlineSeatScene>();
}

bool OnlineSeatScene::init() {
  if (!initWithName("OnlineSeatScene")) return false;
  backgroundMusic = "seat_bg.mp3";
  return true;
}
