/*
 * Takes down a test's process-wide objects step by step, and resetSceneBase() can also run alone
 * to clear the scene marks before a test.
 */
#include "tests/support/TestSingletons.h"

#include "engine/testing/EngineSingletons.h"
#include "net/PomeloManager.h"
#include "tests/support/LaunchedManagers.h"
#include "ui/KyScene.h"

void TestSingletons::releaseManagers() {
  LaunchedManagers::exitAll();
}

void TestSingletons::releaseEngine() {
  engine::EngineSingletons::releaseAll();
}

void TestSingletons::resetSceneBase() {
  KyScene::resetSceneStack();
  KyScene::s_startTime = 0;
  KyScene::s_gold = -1;
  KyScene::lastNetworkStatus = -1;
  KyScene::networkReported = false;
  PomeloManager::DisconnectCount = 0;
  PomeloManager::NeedShowNetworkErrorGuide = false;
}

void TestSingletons::releaseAll() {
  // The managers go first, while the engine's singletons still stand.
  releaseManagers();
  resetSceneBase();
  releaseEngine();
}
