#pragma once

// Screens of the scene base headless: a TestDriver, the built assets and the
// packaged configuration, a writable folder and user-default store of the
// test's own, a recording platform bridge and a silent audio backend, and
// the scene base's process-wide state reset before and after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GuideDataManager.h"
#include "data/LoadingDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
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
#include "ui/KyGuideLayer.h"
#include "ui/KyScene.h"
#include "ui/SimpleLoadingLayer.h"

// A screen of the scene base that counts what its hooks and some of its
// handlers heard (the handlers still do what the base does).
class ProbeScene : public KyScene {
 public:
  static ProbeScene* create(const char* name = "ProbeScene") {
    auto* scene = new ProbeScene();
    scene->name_ = name;
    return engine::finishCreate(scene, scene->init());
  }
  bool init() override {
    if (!KyScene::init()) return false;
    sceneName = name_.c_str();
    return true;
  }

  void backOnClick() override { ++backClicks; }
  void showMenu() override { ++menuShows; }
  void handleRequestFailed(engine::Ref* object) override {
    heard.push_back("kRequestFailed");
    KyScene::handleRequestFailed(object);
  }
  void handleDidChangedNetworkStatus(engine::Ref*) override {
    heard.push_back("kDidChangedNetworkStatus");
  }

  using KyScene::backCount;
  int backClicks = 0;
  int menuShows = 0;
  std::vector<std::string> heard;

 private:
  ProbeScene() = default;
  std::string name_;
};

class SceneTest : public ::testing::Test {
 protected:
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
    driver = std::make_unique<engine::TestDriver>();
    MainThreadPump::installQueueDrain();
    resetSceneBase();
  }

  void TearDown() override {
    driver.reset();
    PomeloManager::ExitManager(false);
    for (void (*exit)() : {&UserDataManager::ExitManager, &StoreDataManager::ExitManager,
                           &GuideDataManager::ExitManager, &SettingDataManager::ExitManager,
                           &LoadingDataManager::ExitManager}) {
      exit();
    }
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
    engine::NotificationCenter::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::AutoreleasePool::shared().drain();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::UserDefault::destroyInstance();
    resetSceneBase();
    engine::AutoreleasePool::shared().drain();
  }

  static void resetSceneBase() {
    KyScene::resetSceneStack();
    KyScene::s_startTime = 0;
    KyScene::s_gold = -1;
    KyScene::lastNetworkStatus = -1;
    KyScene::networkReported = false;
    PomeloManager::DisconnectCount = 0;
    PomeloManager::NeedShowNetworkErrorGuide = false;
    LoadingDataManager::sharedManager()->setData(nullptr);
  }

  // Runs the scene and steps until its entry is over (timers and keys on).
  template <class Scene>
  Scene* show(Scene* scene) {
    driver->run(scene);
    return scene;
  }

  // The scene stack as plain numbers.
  static std::vector<int> stack() {
    std::vector<int> ids;
    engine::Array* entries = KyScene::sceneStack();
    for (std::size_t i = 0; i < entries->count(); ++i) {
      auto* id = engine::as<engine::Integer>(entries->objectAtIndex(i));
      ids.push_back(id ? id->getValue() : -1);
    }
    return ids;
  }

  static void setStack(const std::vector<int>& ids) {
    KyScene::resetSceneStack();
    for (int id : ids) KyScene::sceneStack()->addObject(engine::Integer::create(id));
  }

  // The guide popup of that number among the scene's children, or null.
  static KyGuideLayer* guideOn(engine::Node* scene, KyGuideType type) {
    for (engine::Node* child : scene->getChildren()) {
      auto* guide = engine::as<KyGuideLayer>(child);
      if (guide && guide->getTag() == type) return guide;
    }
    return nullptr;
  }

  static int guidesOn(engine::Node* scene) {
    int count = 0;
    for (engine::Node* child : scene->getChildren())
      count += engine::as<KyGuideLayer>(child) ? 1 : 0;
    return count;
  }

  // The text of the scene's loading layer, "" without one.
  static std::string loadingText(KyScene* scene) {
    SimpleLoadingLayer* layer = scene->getLoadingLayer();
    if (!layer || !layer->getLabel() || !layer->getLabel()->isVisible()) return "";
    return layer->getLabel()->getString();
  }

  // Effects started with the button sound since the last `clearSounds`.
  int clicks() const {
    int count = 0;
    for (const auto& call : audio->getCalls()) {
      if (call.operation == "playEffect" && call.path.ends_with("/button.mp3")) ++count;
    }
    return count;
  }
  void clearSounds() { audio->clearCalls(); }

  static void post(const std::string& name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
  }

  TempFolder folder;
  MemoryCredentialStore credentials;
  RecordingAppMiddleLayer bridge;
  engine::NullAudioBackend* audio = nullptr;
  std::unique_ptr<engine::TestDriver> driver;
};
