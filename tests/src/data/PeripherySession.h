#pragma once

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "net/PomeloManager.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemoryCredentialStore.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "util/ZJSON.h"

// The world of the tests of the achievement, task, treasure, help, chat,
// message and activity managers: a writable folder of its own (its
// "config_normal/" is where a test puts configuration files), a fresh
// user-default store, a recording platform bridge and, on request, a real
// connection to the fake game server with the uid "10001".
class PeripherySession : public ::testing::Test {
 protected:
  static constexpr const char* kUid = "10001";

  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    MainThreadPump::installQueueDrain();
    bridge.install();
    PomeloManager::sharedManger();  // made at launch; it keeps the system messages
    recorder = NotificationRecorder::create();
    recorder->observe(
        {"kDidStartServer", "kDidDisconnectServer", "kDidGetSystemMessage", "kDidGetProfile"});
  }

  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // Connects to a fake game server started with the JSON config.
  void connect(const std::string& config = "{}") {
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", config}));
    reconnect();
  }

  // Connects again to the running fake server (a disconnect forgets the uid).
  void reconnect() {
    int started = recorder->count("kDidStartServer");
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUid(kUid);
    user->setUserID("tester");
    user->setToken("10001.token");
    user->setConnectorHost("127.0.0.1");
    user->setConnectorPort(std::to_string(gameServer.port()));
    ASSERT_TRUE(user->connectServer());
    ASSERT_TRUE(
        MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer") > started; }));
  }

  void pushFromServer(const std::string& route, const std::string& bodyJSON) {
    ASSERT_TRUE(gameServer.send(R"({"cmd": "push", "route": ")" + route + R"(", "body": )" +
                                bodyJSON + "}"));
  }

  bool waitFor(const std::string& name, int count = 1) {
    return MainThreadPump::stepUntil([&] { return recorder->count(name) >= count; });
  }

  // Runs the main thread until the fake server has printed a line holding
  // the text (a queued request goes out only when the one before is
  // answered); that line, or "".
  std::string serverSaw(const std::string& text) {
    std::string seen;
    MainThreadPump::stepUntil([&] {
      if (auto line = gameServer.waitFor(text, std::chrono::milliseconds(20))) seen = *line;
      return !seen.empty();
    });
    return seen;
  }

  // The newest system message's text, or "".
  static std::string newestSystemMessage() {
    if (!PomeloManager::SystemNotifys) return "";
    auto* first = engine::as<engine::Dictionary>(PomeloManager::SystemNotifys->firstObject());
    return first ? first->stringForKey("msg") : std::string();
  }

  // The JSON text as the engine containers a reply becomes (autoreleased).
  static engine::Ref* objectOf(const std::string& json) {
    json_error_t error;
    json_t* parsed = json_loads(json.c_str(), JSON_DECODE_ANY, &error);
    EXPECT_NE(parsed, nullptr) << error.text;
    engine::Ref* converted = ZJSON::objectWithJSON(parsed);
    json_decref(parsed);
    if (converted) converted->autorelease();
    return converted;
  }
  static engine::Dictionary* dictionaryOf(const std::string& json) {
    return engine::as<engine::Dictionary>(objectOf(json));
  }

  // Posts a reply or push as the request manager does.
  static void deliver(const std::string& name, const std::string& json) {
    engine::NotificationCenter::getInstance()->postNotification(name, objectOf(json));
  }

  // Writes a downloaded configuration file (it wins over a packaged one).
  void writeConfig(const std::string& name, const std::string& content) {
    folder.write("config_normal/" + name, content);
  }

  TempFolder folder;
  MemoryCredentialStore credentials;
  RecordingAppMiddleLayer bridge;
  PeerProcess gameServer;
  engine::RefPtr<NotificationRecorder> recorder;
};
