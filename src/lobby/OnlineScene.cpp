#include "lobby/OnlineScene.h"

OnlineScene* OnlineScene::create() {
  return make<OnlineScene>();
}

bool OnlineScene::init() {
  return initWithName("OnlineScene");
}
