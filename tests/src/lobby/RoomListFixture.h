/*
 * Builds and tears down the process-wide state a room-list scene needs, so that each test starts
 * from the same point. A test calls startScreen() first, then fills the singletons through
 * logIn(), sellGoldPacks() or connect(), and hands its scene to show(). Room records are made in
 * memory by room() and rooms(), with no server involved. What came of it is read back from the
 * scene's children, its loading layer, the calls the bridge recorded and the request lines the
 * fake server printed.
 */
#pragma once

// The room lists headless: a TestDriver of the test's chosen screen width,
// the built assets and the packaged configuration, a writable folder and
// user defaults of the test's own, the recording bridge as the shell (a
// network present), the shop's gold goods as the game server sends them
// and a logged-in player whose gold the test sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "data/AloneDataManager.h"
#include "data/GoodsData.h"
#include "data/GuideDataManager.h"
#include "data/HallData.h"
#include "data/HallDataManager.h"
#include "data/HelpDataManager.h"
#include "data/ItemDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/PlayerData.h"
#include "data/RoomData.h"
#include "data/RoomDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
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
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyScene.h"
#include "ui/SimpleLoadingLayer.h"

class RoomListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder.path());
    files->setSearchPaths({MAHJONG_BINARY_DIR "/assets/", MAHJONG_SOURCE_DIR "/assets/config/"});
    // Dropped after the writable path is set, so the instance made at the next use starts with the
    // test's folder in place, not the one of an earlier test.
    engine::UserDefault::destroyInstance();
    auto backend = std::make_unique<engine::NullAudioBackend>();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    bridge.answers.apnType = 0;
    bridge.install();
    MainThreadPump::installQueueDrain();
    TestSingletons::resetSceneBase();
    GameScenes::registerMakers();
  }

  void TearDown() override {
    // Ends the driver while the singletons still exist. Left to the member's own destructor it
    // would go after releaseAll(), since the fixture is destroyed after TearDown().
    driver.reset();
    TestSingletons::releaseAll();
  }

  // The screen, design height 480, of the given width.
  void startScreen(float width) {
    // Has to run before show(), because the driver is null until then. A second call builds the
    // new driver before the old one is destroyed.
    driver = std::make_unique<engine::TestDriver>(engine::Size{width, 480});
  }

  // Hands back the same pointer in its own type, so a test can create, run and keep a scene in one
  // expression. The driver is used unchecked.
  template <class Scene>
  Scene* show(Scene* scene) {
    driver->run(scene);
    return scene;
  }

  // Uses the uid that connect() gives the request manager, so both describe one player. The uid is
  // set on the manager and again on the player record.
  static void logIn(std::int64_t gold) {
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUid("20001");
    user->setIsLogin(true);
    PlayerData* player = PlayerData::create();
    player->setUid(engine::String::create("20001"));
    player->setName(engine::String::create("雀友1024"));
    player->setGold(gold);
    player->setVoucher(12);
    user->setData(player);
  }

  // The gold packs the game server sells: 84 (4 yuan, 50000 gold), 9 (10,
  // 100000) and 10 (30, 350000).
  static void sellGoldPacks() {
    // Comes before the post below: a notification reaches only the observers registered at that
    // moment, so whatever the store sets up on connecting must be done by then.
    StoreDataManager::sharedManager()->didConnectedServer();
    engine::Array* goods = engine::Array::create();
    for (const char* id : {"84", "9", "10"}) {
      engine::Dictionary* record = engine::Dictionary::create();
      record->setObject(engine::String::create(id), "itemId");
      record->setObject(engine::String::create("2"), "type");
      record->setObject(engine::String::create(std::string(id) == "84" ? "4" : "10"), "rmb");
      record->setObject(engine::String::create("100"), "discount");
      goods->addObject(record);
    }
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(goods, "goods_config");
    // Posted in this process under the store's route, so the goods arrive without connect() or a
    // running server.
    engine::NotificationCenter::getInstance()->postNotification(StoreDataManager::kGoodsRoute,
                                                                reply);
  }

  // The name doubles as the room's id, so two rooms of one name share an id. Numbers are written
  // as text: minGold 1000 becomes "1000" under "min".
  static RoomData* room(const char* name, std::int64_t minGold, std::int64_t maxGold,
                        const char* hallId = "1", const char* type = "1") {
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(hallId), "hallId");
    record->setObject(engine::String::create(name), "id");
    record->setObject(engine::String::create(type), "type");
    record->setObject(engine::String::create(name), "name");
    record->setObject(engine::String::create("100"), "base");
    record->setObject(engine::String::create("1"), "point");
    record->setObject(engine::String::create(std::to_string(minGold)), "min");
    record->setObject(engine::String::create(std::to_string(maxGold)), "max");
    return RoomData::create(record);
  }

  // Numbers the rooms from 1, so rooms(3) holds 房间1, 房间2 and 房间3, all with the same gold range. A
  // count of zero gives an empty array.
  static engine::Array* rooms(int count) {
    engine::Array* list = engine::Array::create();
    for (int i = 0; i < count; ++i) {
      list->addObject(room(("房间" + std::to_string(i + 1)).c_str(), 1000, 200000));
    }
    return list;
  }

  // Looks at direct children only, in the order the scene holds them. A guide nested deeper is not
  // listed.
  static std::vector<int> guideTags(engine::Node* scene) {
    std::vector<int> tags;
    for (engine::Node* child : scene->getChildren()) {
      auto* guide = engine::as<KyGuideLayer>(child);
      if (guide) tags.push_back(guide->getTag());
    }
    return tags;
  }

  // Returns the first direct child that is a guide with this tag, or null when there is none.
  static KyGuideLayer* guide(engine::Node* scene, int tag) {
    for (engine::Node* child : scene->getChildren()) {
      auto* found = engine::as<KyGuideLayer>(child);
      if (found && found->getTag() == tag) return found;
    }
    return nullptr;
  }

  // Gives "" for a missing layer, a missing label and a hidden label alike, so a test can't tell
  // these apart from a visible label without text.
  static std::string loadingText(KyScene* scene) {
    SimpleLoadingLayer* layer = scene->getLoadingLayer();
    if (!layer || !layer->getLabel() || !layer->getLabel()->isVisible()) return "";
    return layer->getLabel()->getString();
  }

  std::vector<std::string> events() const {
    std::vector<std::string> ids;
    for (const auto& call : bridge.calls) {
      if (call.name == "onEvent") ids.push_back(call.arguments.at(0));
    }
    return ids;
  }

  // The request manager on the fake game server as the own uid "20001".
  void connect() {
    // A failed ASSERT_TRUE leaves only connect(), not the test that called it; the caller goes on
    // unless it checks for a fatal failure itself.
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", "{}"}));
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken("20001.token");
    pomelo->setUid("20001");
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(gameServer.port()));
    ASSERT_TRUE(pomelo->startConnector());
    // A started connector is not yet a connected one, so the main thread is stepped until the
    // manager reports the connection.
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return pomelo->getIsConnected(); }));
  }

  // The next request line of the route the server logs, after the line
  // index `from`; "" when none comes within 3 s.
  std::string nextRequest(const std::string& route, std::size_t from) {
    // Take `from` as the number of lines logged before the action under test; older requests of
    // the same route are then passed over.
    std::string found;
    MainThreadPump::stepUntil(
        [&] {
          // Takes in what the server has printed so far and stops once no line comes within 5 ms;
          // the search below then runs over the stored lines.
          while (gameServer.readLine(std::chrono::milliseconds(5))) {
          }
          const auto& lines = gameServer.lines();
          for (std::size_t i = from; i < lines.size(); ++i) {
            // Plain text search, so the blank after each colon must match the log. The closing
            // quote keeps route "a.b" from matching "a.bc".
            if (lines[i].find(R"("event": "request")") != std::string::npos &&
                lines[i].find(R"("route": ")" + route + "\"") != std::string::npos) {
              found = lines[i];
              return true;
            }
          }
          return false;
        },
        std::chrono::seconds(3));
    return found;
  }

  // Members are destroyed in reverse order, so the folder is removed after the server, the driver
  // and the bridge are gone.
  TempFolder folder;
  RecordingAppMiddleLayer bridge;
  std::unique_ptr<engine::TestDriver> driver;
  PeerProcess gameServer;
};
