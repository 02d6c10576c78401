#include "features/UserInfoScene.h"

UserInfoScene* UserInfoScene::create() {
  return make<UserInfoScene>();
}

bool UserInfoScene::init() {
  return initWithName("UserInfoScene");
}
