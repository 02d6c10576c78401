#include "engine/testing/EngineSingletons.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

void EngineSingletons::releaseAll() {
  // The HTTP client takes itself off the director's scheduler, so it goes
  // before the director. Frames hold their textures: the frame cache goes
  // before the texture cache, each after the pool has let go of what it
  // kept.
  HttpClient::destroyInstance();
  Director::destroyInstance();
  NotificationCenter::destroyInstance();
  AudioEngine::destroyInstance();
  AutoreleasePool::shared().drain();
  SpriteFrameCache::destroyInstance();
  TextureCache::destroyInstance();
  AutoreleasePool::shared().drain();
  UserDefault::destroyInstance();
  FileUtils::destroyInstance();
}

}  // namespace engine
