#include "features/HelpScene.h"

HelpScene* HelpScene::create() {
  return make<HelpScene>();
}

bool HelpScene::init() {
  return initWithName("HelpScene");
}
