#include "features/ActivityScene.h"

ActivityScene* ActivityScene::create() {
  return make<ActivityScene>();
}

bool ActivityScene::init() {
  return initWithName("ActivityScene");
}
