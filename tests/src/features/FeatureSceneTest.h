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
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/KyScene.h"

class FeatureSceneTest : public SceneFixture {
 protected:
  static constexpr const char* kUid = "10001";

  explicit FeatureSceneTest(engine::Size screen = {854, 480}) : SceneFixture(screen) {}

  void SetUp() override {
    SceneFixture::SetUp();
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

  // The recorder goes before the notification centre.
  void TearDown() override {
    recorder = nullptr;
    SceneFixture::TearDown();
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
    // Made at launch, so that they hear the server start.
    StoreDataManager::sharedManager();
    TaskDataManager::sharedManager();
    ASSERT_TRUE(user->connectServer());
    ASSERT_TRUE(waitFor("kDidStartServer"));
    // The launch screen asks for the goods once the server is there.
    StoreDataManager::sharedManager()->requestGoodsConfig();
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

  int effectsPlayed(const std::string& suffix) const {
    int count = 0;
    for (const auto& call : audio->getCalls()) {
      if (call.operation == "playEffect" && call.path.ends_with(suffix)) ++count;
    }
    return count;
  }

  engine::Node* root() const { return driver->runningScene(); }

  // The list card on screen whose record has the id (a cell with getData()).
  template <class Card>
  static Card* cardWithID(engine::Node* scene, const std::string& id) {
    for (Card* card : engine::NodeFinder::findAllOf<Card>(scene)) {
      auto* data = card->getData();
      if (data && data->getID() && data->getID()->getString() == id && card->getParent()) {
        return card;
      }
    }
    return nullptr;
  }

  template <class T>
  T* find() const {
    return engine::NodeFinder::findFirst<T>(root());
  }

  PeerProcess gameServer;
  engine::RefPtr<NotificationRecorder> recorder;
};
