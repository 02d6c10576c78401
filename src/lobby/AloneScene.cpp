#include "lobby/AloneScene.h"

AloneScene* AloneScene::create() {
  return make<AloneScene>();
}

bool AloneScene::init() {
  return initWithName("AloneScene");
}
