#include "features/RankingScene.h"

RankingScene* RankingScene::create() {
  return make<RankingScene>();
}

bool RankingScene::init() {
  return initWithName("RankingScene");
}
