#include "lobby/HallScene.h"

HallScene* HallScene::create() {
  return make<HallScene>();
}

bool HallScene::init() {
  return initWithName("HallScene");
}
