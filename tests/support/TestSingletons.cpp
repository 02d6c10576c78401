#include "tests/support/TestSingletons.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/support/LaunchedManagers.h"

void TestSingletons::releaseManagers() {
  LaunchedManagers::exitAll();
}

void TestSingletons::releaseEngine() {
  engine::HttpClient::destroyInstance();
  engine::Director::destroyInstance();
  engine::NotificationCenter::destroyInstance();
  engine::AudioEngine::destroyInstance();
  engine::AutoreleasePool::shared().drain();
  engine::SpriteFrameCache::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::UserDefault::destroyInstance();
}

void TestSingletons::releaseAll() {
  releaseManagers();
  releaseEngine();
}
