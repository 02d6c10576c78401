#pragma once

// The lobby headless: the scene base's fixture (driver, built assets, a
// folder and user defaults of the test's own, the recording bridge) with the
// lobby's statics and the managers it reads reset around each test, a
// signed-in player, the offers' goods, and a connection to the fake game
// server for the tests whose requests matter.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "data/AchievementDataManager.h"
#include "data/ActivityDataManager.h"
#include "data/GoodsData.h"
#include "data/ItemDataManager.h"
#include "data/MessageDataManager.h"
#include "data/PlayerData.h"
#include "data/TaskDataManager.h"
#include "engine/base/String.h"
#include "lobby/HallScene.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "tests/support/PeerProcess.h"
#include "ui/KyADLayer.h"
#include "util/ZJSON.h"

// A lobby that records the purchases, quick starts and quick charges it
// hands to the scene base instead of starting them (the scene base's own
// tests cover those).
class RecordingHall : public HallScene {
 public:
  static RecordingHall* create() {
    auto* scene = new RecordingHall();
    return engine::finishCreate(scene, scene->init());
  }

  void buyGoods(GoodsData* goods, bool, bool, KyGuideType) override {
    bought.push_back(goods ? goods->getItemID() : -1);
  }
  void showQuickStart(const char* text, engine::Dictionary*) override {
    starts.push_back(std::string("online ") + (text ? text : ""));
  }
  void showQuickSignUpRace(const char* text, engine::Dictionary*) override {
    starts.push_back(std::string("race ") + (text ? text : ""));
  }
  void showQuickStartAlone(engine::Dictionary*) override { starts.push_back("alone"); }
  void quickCharge(std::int64_t, KyGuideType type) override { charges.push_back(type); }

  std::vector<int> bought;
  std::vector<std::string> starts;
  std::vector<KyGuideType> charges;

 private:
  RecordingHall() = default;
};

class LobbyTest : public SceneTest {
 protected:
  static constexpr const char* kOwnUid = "10001";
  static constexpr const char* kAttendanceInfoRoute = "game.taskHandler.daily_attendance_info";
  static constexpr const char* kAttendanceRewardRoute =
      "game.taskHandler.get_daily_attendance_reward";
  static constexpr const char* kReliefRoute = "user.userHandler.acquire_relief";
  static constexpr const char* kGoodsRoute = "game.storeHandler.get_goods_config";

  void SetUp() override {
    SceneTest::SetUp();
    resetLobby();
  }

  void TearDown() override {
    driver.reset();
    gameServer.stop();
    SceneTest::TearDown();
    resetLobby();
  }

  static void resetLobby() {
    HallScene::s_isFirstHallEnter = true;
    HallScene::s_didShowFirstCharge = false;
  }

  // The account is logged in as kOwnUid; without gold no player record.
  static PlayerData* signIn(std::optional<std::int64_t> gold = 5000, int vouchers = 7) {
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUid(kOwnUid);
    user->setIsLogin(true);
    if (!gold) {
      user->setData(nullptr);
      return nullptr;
    }
    PlayerData* player = PlayerData::create();
    player->setUid(engine::String::create(kOwnUid));
    player->setName(engine::String::create("雀友1024"));
    player->setGold(*gold);
    player->setVoucher(vouchers);
    user->setData(player);
    return player;
  }

  // Today's sign-in state as if the server had answered it.
  static void attendanceKnown(int status, bool popupShown = false) {
    TaskDataManager* tasks = TaskDataManager::sharedManager();
    tasks->setDidGetDailyAttendanceInfo(true);
    tasks->setStatus(status);
    tasks->setDidShowDailyInfo(popupShown);
    TaskDataManager::DailyAttendanceDay = 3;
  }

  // A configuration file of the test's own, read before the packaged one.
  void writeConfig(const std::string& name, const std::string& json) {
    folder.write("config_normal/" + name, json);
  }

  // The store's goods as the game server's goods reply delivers them: the
  // gift (100), the advertisement (102) and the first charge (101) of the
  // packaged offer files, on the operator that gets the first charge.
  void offerGoods() {
    bridge.answers.operatorType = 1;
    StoreDataManager* store = StoreDataManager::sharedManager();
    store->didConnectedServer();
    const std::string reply = R"({"code": "200", "goods_config": [
        {"itemId": "100", "type": "11", "rmb": "6", "title": "新手礼包", "desc": "六万金币"},
        {"itemId": "101", "type": "12", "rmb": "6", "title": "首充礼包", "desc": "首充"},
        {"itemId": "102", "type": "14", "rmb": "8", "title": "限时特惠", "desc": "八折"}]})";
    post(StoreDataManager::kGoodsRoute, ZJSON::objectWithBuffer(reply.data(), reply.size()));
  }

  // Starts the fake game server with the JSON config and connects the
  // request manager to it as kOwnUid.
  void connect(const std::string& config = "{}") {
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", config}));
    // The managers exist before the connection, so that they observe their
    // routes' replies when it starts, as they do after the launch.
    TaskDataManager::sharedManager();
    StoreDataManager::sharedManager();
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken(std::string(kOwnUid) + ".token");
    pomelo->setUid(kOwnUid);
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(gameServer.port()));
    ASSERT_TRUE(pomelo->startConnector());
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return pomelo->getIsConnected(); }));
    // The connection's own start-up requests are not the lobby's.
    settle();
    seenBefore = gameServer.lines().size();
  }

  // Steps until the request manager has no request waiting.
  void settle() {
    MainThreadPump::stepUntil([] {
      return !PomeloManager::IsRequesting &&
             (!PomeloManager::RequestQueue || PomeloManager::RequestQueue->count() == 0);
    });
    MainThreadPump::stepFor(0.1f);
  }

  // How often the lobby sent the route since `connect`.
  int requestsOf(const std::string& route) {
    while (gameServer.readLine(std::chrono::milliseconds(50))) {
    }
    int found = 0;
    const auto& lines = gameServer.lines();
    for (std::size_t i = seenBefore; i < lines.size(); ++i) {
      if (lines[i].find(R"("event": "request")") != std::string::npos &&
          lines[i].find(R"("route": ")" + route + "\"") != std::string::npos) {
        ++found;
      }
    }
    return found;
  }

  RecordingHall* openLobby() {
    RecordingHall* hall = RecordingHall::create();
    driver->run(hall);
    return hall;
  }

  // The offer popup of that tag on the scene, or null.
  static KyADLayer* offerOn(engine::Node* scene, int tag) {
    for (engine::Node* child : scene->getChildren()) {
      auto* offer = engine::as<KyADLayer>(child);
      if (offer && offer->getTag() == tag) return offer;
    }
    return nullptr;
  }

  static int offersOn(engine::Node* scene) {
    int count = 0;
    for (engine::Node* child : scene->getChildren()) count += engine::as<KyADLayer>(child) ? 1 : 0;
    return count;
  }

  // The running scene once a switch has gone through its fade.
  std::string runningName() {
    auto* scene = engine::as<KyScene>(driver->runningScene());
    return scene ? scene->getSceneName() : "";
  }

  // The analytics events of that id, their labels in order.
  std::vector<std::string> eventLabels(const std::string& id) const {
    std::vector<std::string> labels;
    for (const auto& call : bridge.calls) {
      if (call.name == "onEvent" && !call.arguments.empty() && call.arguments[0] == id) {
        labels.push_back(call.arguments.size() > 1 ? call.arguments[1] : "");
      }
    }
    return labels;
  }

  PeerProcess gameServer;
  std::size_t seenBefore = 0;
};
