#pragma once

// The store and tasks screens headless: a TestDriver of the test's screen
// size, the built assets and packaged configuration, a writable folder and
// user-default store of the test's own, a recording platform bridge and a
// silent audio backend; on request, the real managers connected to the fake
// game server as uid "10001". Every manager and the scene base's process-wide
// state are reset after each test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/AchievementDataManager.h"
#include "data/ActivityDataManager.h"
#include "data/AloneDataManager.h"
#include "data/DownloadDataManager.h"
#include "data/GoodsData.h"
#include "data/GuideDataManager.h"
#include "data/HallDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LoadingDataManager.h"
#include "data/MessageDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/RaceDataManager.h"
#include "data/RankingDataManager.h"
#include "data/RoomDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TaskDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/NodeFinder.h"
#include "engine/testing/TestDriver.h"
#include "net/PomeloManager.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemoryCredentialStore.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "ui/KyScene.h"

class FeatureSceneTest : public ::testing::Test {
 protected:
  static constexpr const char* kUid = "10001";

  explicit FeatureSceneTest(engine::Size screen = {854, 480}) : screen_(screen) {}

  void SetUp() override {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder.path());
    files->setSearchPaths({MAHJONG_BINARY_DIR "/assets/", MAHJONG_SOURCE_DIR "/assets/config/"});
    engine::UserDefault::destroyInstance();
    engine::UserDefault::getInstance()->setStringForKey("default_IP", "http://127.0.0.1:1");
    auto backend = std::make_unique<engine::NullAudioBackend>();
    audio = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    bridge.install();
    driver = std::make_unique<engine::TestDriver>(screen_);
    MainThreadPump::installQueueDrain();
    resetSceneBase();
    PomeloManager::sharedManger();
    auto* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("public_pack.plist"))
        << "is the assets target built?";
    ASSERT_TRUE(frames->addSpriteFramesWithFile("store_pack.plist"));
    recorder = NotificationRecorder::create();
    recorder->observe({"kDidStartServer", "kDidGetProfile", "kDidGetGoodsList",
                       "kDidGetExchangeList", "kDidGetTaskList", "kDidReceiveTask", "refresh_view",
                       "kOrderSueccss"});
  }

  void TearDown() override {
    driver.reset();
    PomeloManager::ExitManager(false);
    for (void (*exit)() : {&UserDataManager::ExitManager, &StoreDataManager::ExitManager,
                           &ItemDataManager::ExitManager, &SettingDataManager::ExitManager,
                           &TaskDataManager::ExitManager, &DownloadDataManager::ExitManager,
                           &GuideDataManager::ExitManager, &LoadingDataManager::ExitManager,
                           &RoomDataManager::ExitManager, &HallDataManager::ExitManager,
                           &OnlineDataManager::ExitManager, &RaceDataManager::ExitManager,
                           &AloneDataManager::ExitManager, &RankingDataManager::ExitManager,
                           &AchievementDataManager::ExitManager, &ActivityDataManager::ExitManager,
                           &MessageDataManager::ExitManager}) {
      exit();
    }
    recorder = nullptr;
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

  // Starts the fake game server with the JSON config, connects to it as the
  // signed-in player and waits for the goods and the profile.
  void connect(const std::string& config = "{}") {
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", config}));
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUid(kUid);
    user->setUserID("tester");
    user->setToken("10001.token");
    user->setConnectorHost("127.0.0.1");
    user->setConnectorPort(std::to_string(gameServer.port()));
    user->setIsLogin(true);
    ASSERT_TRUE(user->connectServer());
    ASSERT_TRUE(waitFor("kDidStartServer"));
    ASSERT_TRUE(waitFor("kDidGetGoodsList"));
    ASSERT_TRUE(waitFor("kDidGetProfile"));
  }

  bool waitFor(const std::string& name, int count = 1) {
    return MainThreadPump::stepUntil([&] { return recorder->count(name) >= count; });
  }

  // Steps frames until the condition holds (at most 10 s of real time).
  static bool stepUntil(const std::function<bool()>& condition) {
    return MainThreadPump::stepUntil(condition);
  }

  // The fake server's line holding the text, or "" (waits up to ~10 s).
  std::string serverSaw(const std::string& text) {
    std::string seen;
    stepUntil([&] {
      if (auto line = gameServer.waitFor(text, std::chrono::milliseconds(5))) seen = *line;
      return !seen.empty();
    });
    return seen;
  }

  bool setServer(const std::string& membersJSON) {
    std::string command = membersJSON;
    command.insert(1, R"("cmd": "set", )");
    return gameServer.send(command) && !serverSaw("done").empty();
  }

  // Runs the scene and lets its entry finish.
  template <class Screen>
  Screen* show(Screen* screen) {
    driver->run(screen);
    driver->step(2);
    return screen;
  }

  static GoodsData* goods(const std::string& itemId, int type, const std::string& price,
                          const std::vector<std::pair<std::string, std::string>>& more = {}) {
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(itemId), "itemId");
    record->setObject(engine::String::createWithFormat("%d", type), "type");
    record->setObject(engine::String::create(price), type == kItemTypeProp ? "gold" : "rmb");
    for (const auto& [key, value] : more) record->setObject(engine::String::create(value), key);
    return GoodsData::create(record);
  }

  static void post(const std::string& name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
  }

  int effectsPlayed(const std::string& suffix) const {
    int count = 0;
    for (const auto& call : audio->getCalls()) {
      if (call.operation == "playEffect" && call.path.ends_with(suffix)) ++count;
    }
    return count;
  }

  engine::Node* root() const { return driver->runningScene(); }

  template <class T>
  T* find() const {
    return engine::NodeFinder::findFirst<T>(root());
  }

  TempFolder folder;
  MemoryCredentialStore credentials;
  RecordingAppMiddleLayer bridge;
  engine::NullAudioBackend* audio = nullptr;
  std::unique_ptr<engine::TestDriver> driver;
  PeerProcess gameServer;
  engine::RefPtr<NotificationRecorder> recorder;

 private:
  engine::Size screen_;
};
