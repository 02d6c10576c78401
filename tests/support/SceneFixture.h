#pragma once

// Screens headless: a TestDriver of the test's screen size, the built assets
// and the packaged configuration, a writable folder and user-default store
// of the test's own, a recording platform bridge and a silent audio backend,
// and the scene base's process-wide state reset before and after each test.
// Every manager and engine singleton is released after each test
// (TestSingletons::releaseAll).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "data/GuideDataManager.h"
#include "data/LoadingDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/TestDriver.h"
#include "net/PomeloManager.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemoryCredentialStore.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "ui/KyScene.h"

class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(engine::Size screen = {854, 480}) : screen_(screen) {}

  void SetUp() override {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder.path());
    files->setSearchPaths({MAHJONG_BINARY_DIR "/assets/", MAHJONG_SOURCE_DIR "/assets/config/"});
    engine::UserDefault::destroyInstance();
    // Logins the screens start go to a back office that refuses at once.
    engine::UserDefault::getInstance()->setStringForKey("default_IP", "http://127.0.0.1:1");
    auto backend = std::make_unique<engine::NullAudioBackend>();
    audio = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    bridge.install();
    driver = std::make_unique<engine::TestDriver>(screen_);
    MainThreadPump::installQueueDrain();
    TestSingletons::resetSceneBase();
    // The screens the scene base opens, as the launch hands them over.
    GameScenes::registerMakers();
  }

  void TearDown() override {
    driver.reset();
    TestSingletons::releaseAll();
  }

  static void post(const std::string& name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
  }

  TempFolder folder;
  MemoryCredentialStore credentials;
  RecordingAppMiddleLayer bridge;
  engine::NullAudioBackend* audio = nullptr;
  std::unique_ptr<engine::TestDriver> driver;

 private:
  engine::Size screen_;
};
