#include "lobby/RaceScene.h"

int RaceScene::SelectedIndex = -1;

RaceScene* RaceScene::create() {
  return make<RaceScene>();
}

bool RaceScene::init() {
  return initWithName("RaceScene");
}
