#include "features/AchievementScene.h"

AchievementScene* AchievementScene::create() {
  return make<AchievementScene>();
}

bool AchievementScene::init() {
  return initWithName("AchievementScene");
}
