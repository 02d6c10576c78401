#include "lobby/RaceWaitScene.h"

RaceWaitScene* RaceWaitScene::create() {
  return make<RaceWaitScene>();
}

bool RaceWaitScene::init() {
  return initWithName("RaceWaitScene");
}
