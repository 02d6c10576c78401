#pragma once

// A fixture for the data managers that talk to the game server: a temporary
// writable folder, the packaged configuration, the notification queue's
// drain, a recorder, the account manager with the own uid "10001", and a
// connection through the real request manager to the fake game server of
// tests/peers over loopback TCP. The managers under test are created before
// `connect`, so that they register their routes when the server starts.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/UserDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "util/ZJSON.h"

class GameServerSession : public testing::Test {
 protected:
  static constexpr const char* kOwnUid = "10001";

  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder.path());
    files->setSearchPaths({MAHJONG_SOURCE_DIR "/assets/config/"});
    engine::UserDefault::destroyInstance();
    MainThreadPump::installQueueDrain();
    bridge.answers.apnType = 2;
    bridge.install();
    recorder = NotificationRecorder::create();
    recorder->observe({"kDidStartServer", "kDidDisconnectServer"});
    UserDataManager::sharedManager()->setUid(kOwnUid);
    SeatDataManager::sharedManager();
  }

  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // Starts the fake game server with the JSON config and connects to it.
  void connect(const std::string& config = "{}") {
    ASSERT_TRUE(peer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                           {"--config", config}));
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken(std::string(kOwnUid) + ".token");
    pomelo->setUid(kOwnUid);
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(peer.port()));
    ASSERT_TRUE(pomelo->startConnector());
    ASSERT_TRUE(arrived("kDidStartServer"));
  }

  // Observes more names with the recorder.
  void record(const std::vector<std::string>& names) { recorder->observe(names); }

  // Steps the main thread until the name has been posted `times` times.
  bool arrived(const std::string& name, int times = 1) {
    return MainThreadPump::stepUntil([&] { return recorder->count(name) >= times; });
  }

  // Sends a push of the fake server and waits until it has been posted.
  bool push(const std::string& event, const std::string& bodyJson) {
    recorder->observe({event});
    const int before = recorder->count(event);
    std::string body = bodyJson;
    for (char& c : body) {
      if (c == '\n') c = ' ';  // one command a line
    }
    if (!peer.send(R"({"cmd": "push", "route": ")" + event + R"(", "body": )" + body + "}")) {
      return false;
    }
    return arrived(event, before + 1);
  }

  // The request lines the fake server logged for the route so far.
  std::vector<std::string> requestsOf(const std::string& route) {
    while (peer.readLine(std::chrono::milliseconds(100))) {
    }
    std::vector<std::string> found;
    for (const std::string& line : peer.lines()) {
      if (line.find(R"("event": "request")") != std::string::npos &&
          line.find(R"("route": ")" + route + "\"") != std::string::npos) {
        found.push_back(line);
      }
    }
    return found;
  }

  // The server's JSON as the request manager hands it over: every scalar a
  // string; null for text that is no object.
  static engine::Dictionary* dictionaryOf(const std::string& json) {
    return engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(json.data(), json.size()));
  }

  // Posts a reply or push as if it had come from the server.
  static void deliver(const char* name, const std::string& json) {
    engine::NotificationCenter::getInstance()->postNotification(name, dictionaryOf(json));
  }

  static bool holds(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
  }

  TempFolder folder;
  PeerProcess peer;
  RecordingAppMiddleLayer bridge;
  engine::RefPtr<NotificationRecorder> recorder;
};
