#pragma once

// The table scene headless: a TestDriver on a stepped clock, the built art
// and the packaged configuration, a writable folder and user-default store of
// the test's own, a recording platform bridge and a silent audio backend; a
// probe scene that writes down every step of the table it takes; table models
// written as the server's seat JSON; and, for the online roads, a real
// connection to the fake game server whose request log shows what was sent.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "data/ActivityDataManager.h"
#include "data/ChatDataManager.h"
#include "data/GuideDataManager.h"
#include "data/LoadingDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TreatureDataManager.h"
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
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/TestDriver.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "table/SeatScene.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "util/ZJSON.h"

// The base table scene with every step it takes written down ("draw 1 5":
// step, actor, tile code), its reloads counted in order, and the way out
// recorded instead of taken. With `watchdog` it also runs the no-progress
// watchdog every 5 s, as the online and tournament tables do.
class ProbeSeatScene : public SeatScene {
 public:
  static ProbeSeatScene* create(bool watchdog = false) {
    auto* scene = new ProbeSeatScene();
    scene->watchdog_ = watchdog;
    return engine::finishCreate(scene, scene->init());
  }

  void onEnterTransitionDidFinish() override {
    SeatScene::onEnterTransitionDidFinish();
    if (watchdog_) schedule(&SeatScene::updateNeedRestore, kWatchdogTick);
  }

  void reloadData(float dt = 0) override {
    heard.push_back("reload");
    SeatScene::reloadData(dt);
  }
  void exitSeatScene() override { heard.push_back("exit"); }

  void didDraw(engine::String* uid, MahjongTile* tile) override {
    note("draw", uid, tile);
    SeatScene::didDraw(uid, tile);
  }
  void didDiscard(engine::String* uid, MahjongTile* tile) override {
    note("discard", uid, tile);
    SeatScene::didDiscard(uid, tile);
  }
  void didChow(engine::String* uid, Meld* meld) override {
    note("chow", uid, meld ? meld->getTile() : nullptr);
    lastChow = meld;
    SeatScene::didChow(uid, meld);
  }
  void didPong(engine::String* uid, MahjongTile* tile) override {
    note("pong", uid, tile);
    SeatScene::didPong(uid, tile);
  }
  void didTing(engine::String* uid) override {
    note("ting", uid, nullptr);
    SeatScene::didTing(uid);
  }
  void didPass(engine::String* uid) override {
    note("pass", uid, nullptr);
    SeatScene::didPass(uid);
  }
  void didConfirmWin(engine::String* uid) override {
    note("confirm", uid, nullptr);
    SeatScene::didConfirmWin(uid);
  }
  void didDrawWin(engine::String* uid, MahjongTile* tile) override {
    note("drawwin", uid, tile);
    SeatScene::didDrawWin(uid, tile);
  }
  void didChowKong(engine::String* uid, MahjongTile* tile) override {
    note("chowkong", uid, tile);
    SeatScene::didChowKong(uid, tile);
  }
  void didPongKong(engine::String* uid, MahjongTile* tile) override {
    note("pongkong", uid, tile);
    SeatScene::didPongKong(uid, tile);
  }
  void didConcealedKong(engine::String* uid, MahjongTile* tile) override {
    note("concealedkong", uid, tile);
    SeatScene::didConcealedKong(uid, tile);
  }
  void didChowWin(engine::String* uid, MahjongTile* tile) override {
    note("chowwin", uid, tile);
    SeatScene::didChowWin(uid, tile);
  }
  void didRedouble(engine::String* uid) override {
    note("redouble", uid, nullptr);
    SeatScene::didRedouble(uid);
  }

  // The steps without the reloads.
  std::vector<std::string> steps() const {
    std::vector<std::string> found;
    for (const std::string& step : heard) {
      if (step != "reload") found.push_back(step);
    }
    return found;
  }

  std::vector<std::string> heard;
  engine::RefPtr<Meld> lastChow;

 private:
  ProbeSeatScene() = default;
  void note(const char* step, engine::String* uid, MahjongTile* tile) {
    std::string text = std::string(step) + " " + (uid ? uid->getString() : "?");
    if (tile) text += " " + std::to_string(tile->getTile());
    heard.push_back(text);
  }
  bool watchdog_ = false;
};

class SeatSceneTest : public ::testing::Test {
 public:
  static constexpr const char* kOwnUid = "0";
  static constexpr const char* kOtherUid = "1";

  void SetUp() override {
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder.path());
    files->setSearchPaths({MAHJONG_BINARY_DIR "/assets/", MAHJONG_SOURCE_DIR "/assets/config/"});
    engine::UserDefault::destroyInstance();
    auto backend = std::make_unique<engine::NullAudioBackend>();
    audio = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    bridge.install();
    driver = std::make_unique<engine::TestDriver>();
    MainThreadPump::installQueueDrain();
    TestSingletons::resetSceneBase();
    GameScenes::registerMakers();
    SeatData::setLocalUidProvider([] { return std::string(kOwnUid); });
    UserDataManager::sharedManager()->setUid(kOwnUid);
    recorder = NotificationRecorder::create();
    recorder->observe({SeatDataManager::kDidRestore, "kDidStartServer"});
  }

  void TearDown() override {
    driver.reset();
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // A seat as the server writes it: A ("0") and the opponent ("1", a
  // robot unless said), their hands, the last move and the rest.
  struct Seat {
    std::vector<int> handA{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 11};
    std::vector<int> handB{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 12, 13, 13};
    int pushA = 0;  // A's drawn tile, 0 for none
    std::vector<int> discardsB;
    int redoubleA = 0;
    bool taskDone = false;
    bool robot = true;
    long long base = 1000;
    std::string last = R"({"uid": "1", "type": "2", "cards": ["16"]})";
    std::string extra;  // more members of the seat, with a leading comma
  };

 protected:
  static std::string codes(const std::vector<int>& tiles) {
    std::string text = "[";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      text += (i ? ", \"" : "\"") + std::to_string(tiles[i]) + "\"";
    }
    return text + "]";
  }

  static std::string holds(const std::vector<int>& tiles) {
    std::string text = "[";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      text += std::string(i ? ", " : "") + R"({"index": ")" + std::to_string(tiles[i]) +
              R"(", "status": "0"})";
    }
    return text + "]";
  }

  static SeatData* model(const Seat& seat) {
    const std::string json =
        R"({"id": "1", "roomId": "1", "hallId": "1", "name": "初级场", "point": "0", "base": ")" +
        std::to_string(seat.base) + R"(", "dealer": "0", "points": ["3", "4"],
        "players": {"0": {"uid": "0", "nickName": "主人", "gold": "100000000000"},
                    "1": {"uid": "1", "nickName": "阿福", "gold": "100000000000", "robot": ")" +
        std::string(seat.robot ? "1" : "0") + R"("}},
        "playerCards": {
          "0": {"id": "0", "handCards": )" +
        codes(seat.handA) + R"(, "holdCards": [], "redouble": ")" + std::to_string(seat.redoubleA) +
        R"(", "taskStatus": ")" + (seat.taskDone ? "1" : "0") + R"(", "pushCard": ")" +
        std::to_string(seat.pushA) + R"("},
          "1": {"id": "1", "handCards": )" +
        codes(seat.handB) + R"(, "holdCards": )" + holds(seat.discardsB) + R"(}},
        "lastAction": )" +
        seat.last +
        R"(, "cardPool": ["3", "4", "5", "6", "7", "8", "9", "10", "11", "12"],
        "task": {"action": "2", "type": "3", "value": "1", "redouble": "2"})" +
        seat.extra + "}";
    auto* dictionary =
        engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(json.data(), json.size()));
    EXPECT_NE(dictionary, nullptr) << json;
    return SeatData::create(dictionary);
  }

  static ActionData* move(const char* uid, ActionType type, std::vector<int> tiles = {}) {
    auto* list = engine::Array::create();
    for (int code : tiles) list->addObject(MahjongTile::creat(code));
    return ActionData::create(engine::String::create(uid), type, list);
  }

  // Puts the model at the table manager with the given log (its own log is
  // emptied first) and the table type.
  static SeatData* seatAt(SeatData* seat, int type, std::vector<ActionData*> log = {}) {
    seat->getActionList()->removeAllObjects();
    for (ActionData* action : log) seat->getActionList()->addObject(action);
    SeatDataManager::sharedManager()->setType(type);
    SeatDataManager::sharedManager()->setData(seat);
    return seat;
  }

  ProbeSeatScene* show(bool watchdog = false) {
    ProbeSeatScene* scene = ProbeSeatScene::create(watchdog);
    EXPECT_NE(scene, nullptr);
    driver->run(scene);
    driver->step();  // the reload due in the next frame
    return scene;
  }

  static void post(const std::string& name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
  }

  // Connects the request manager to a fake game server started with the
  // JSON config, as the own uid.
  void connect(const std::string& config = "{}") {
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", config}));
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken(std::string(kOwnUid) + ".token");
    pomelo->setUid(kOwnUid);
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(gameServer.port()));
    ASSERT_TRUE(pomelo->startConnector());
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer") > 0; }));
    UserDataManager::sharedManager()->setIsLogin(true);
  }

  // The request lines of the route the fake server has logged so far,
  // after stepping the main thread until at least `atLeast` have come (at
  // most 3 s) or, without a count, for a moment so that queued requests go.
  std::vector<std::string> requestsOf(const std::string& route, std::size_t atLeast = 0) {
    std::vector<std::string> found = loggedRequestsOf(route);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    do {
      MainThreadPump::stepFor(0.1f);
      while (gameServer.readLine(std::chrono::milliseconds(20))) {
      }
      found = loggedRequestsOf(route);
    } while (found.size() < atLeast && std::chrono::steady_clock::now() < end);
    return found;
  }

  std::vector<std::string> loggedRequestsOf(const std::string& route) const {
    std::vector<std::string> found;
    for (const std::string& line : gameServer.lines()) {
      if (line.find(R"("event": "request")") != std::string::npos &&
          line.find(R"("route": ")" + route + "\"") != std::string::npos) {
        found.push_back(line);
      }
    }
    return found;
  }

  static bool holdsText(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
  }

  template <class T>
  static T* childOf(engine::Node* scene) {
    for (engine::Node* child : scene->getChildren()) {
      if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
  }

  TempFolder folder;
  RecordingAppMiddleLayer bridge;
  engine::NullAudioBackend* audio = nullptr;
  std::unique_ptr<engine::TestDriver> driver;
  engine::RefPtr<NotificationRecorder> recorder;
  PeerProcess gameServer;
};
