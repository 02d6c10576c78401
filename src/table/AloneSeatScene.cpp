#include "table/AloneSeatScene.h"

AloneSeatScene* AloneSeatScene::create() {
  return make<AloneSeatScene>();
}

bool AloneSeatScene::init() {
  if (!initWithName("AloneSeatScene")) return false;
  backgroundMusic = "seat_bg.mp3";
  return true;
}
