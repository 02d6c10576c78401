#include "features/SettingScene.h"

SettingScene* SettingScene::create() {
  return make<SettingScene>();
}

bool SettingScene::init() {
  return initWithName("SettingScene");
}
