// The scene base's task actions and quick starts. Until they exist each
// operation starts nothing, and no single-player table may be entered.
#include "ui/KyScene.h"

void KyScene::checkNetwork() {}
bool KyScene::checkAloneGoldIsEnought(bool, bool) {
  return false;
}
void KyScene::actionWithType(TaskActionType, engine::Dictionary*) {}
void KyScene::showQuickStart(const char*, engine::Dictionary*) {}
void KyScene::showQuickSignUpRace(const char*, engine::Dictionary*) {}
void KyScene::showQuickStartAlone(engine::Dictionary*) {}
