#include "features/StoreScene.h"

StoreScene* StoreScene::create() {
  return make<StoreScene>();
}

bool StoreScene::init() {
  return initWithName("StoreScene");
}
