#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/AchievementDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "game/SeatData.h"
#include "net/PomeloManager.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemoryCredentialStore.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "util/SecretBox.h"

using namespace std::chrono_literals;

namespace {

// The token clock of these tests: whole seconds that the test sets.
long steppedNow = 1'700'000'000;
long steppedClock() {
  return steppedNow;
}

const char* const kSecret = "s3cret-of-the-test";

// What every outcome of the login road posts.
const std::vector<std::string> kLoginOutcomes = {
    "kDidLoginSuccessful",   "kDidQuickRegister",     "kLoginFailed",     "kConnectedFailed",
    "kRequestUserInvalid",   "kRequestPasswordError", "kRequestUserNull", "kRequestPasswordNull",
    "kDidStartServer",       "kDidDisconnectServer",  "kDidGetProfile",   "kDidGetPlayerInfo",
    "kRequestPlayerInvalid", "kDidGetRelief"};

class UserDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    // The word list and the item catalogue as they are packaged.
    engine::FileUtils::getInstance()->addSearchPath(MAHJONG_SOURCE_DIR "/assets/config/", true);
    engine::UserDefault::destroyInstance();
    UserDataManager::setClock(steppedClock);
    MainThreadPump::installQueueDrain();
    bridge.answers.channelID = 3;
    bridge.answers.model = "Desk One";
    bridge.install();
    recorder = NotificationRecorder::create();
    recorder->observe(kLoginOutcomes);
    manager = UserDataManager::sharedManager();
    ASSERT_NE(manager, nullptr);
  }

  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
    UserDataManager::setClock(nullptr);
  }

  void startBackOffice(std::vector<std::string> arguments, int connectorPort = 1) {
    arguments.insert(arguments.end(),
                     {"--secret", kSecret, "--connector-port", std::to_string(connectorPort),
                      "--account", "alice:p&w=1 x:20001"});
    backOffice = std::make_unique<PeerProcess>();
    ASSERT_TRUE(backOffice->start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
                                  arguments));
    engine::UserDefault::getInstance()->setStringForKey(
        "default_IP", "http://127.0.0.1:" + std::to_string(backOffice->port()));
  }

  void startGameServer() {
    std::string config = std::string(R"({"secret": ")") + kSecret +
                         R"(", "profile": {"nickName": "爱丽丝", "goods": [{"id": "89"}]}})";
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", config}));
  }

  // A complete saved session, as a good login leaves it.
  void saveSession(const std::string& host, long lifetime, long startedAt) {
    manager->setUid("20001");
    manager->setUserID("alice");
    manager->setPassword("p&w=1 x");
    manager->setToken("20001.sealedtoken");
    manager->setTokenTimeVal(lifetime);
    manager->setTokenStartTime(startedAt);
    manager->setConnectorHost(host);
    manager->setConnectorPort("1");
    manager->saveUserInfo();
  }

  bool outcomeArrived() {
    return MainThreadPump::stepUntil([&] {
      for (const std::string& name : recorder->names()) {
        if (name != "kDidDisconnectServer") return true;
      }
      return false;
    });
  }

  std::string storedFile() {
    engine::UserDefault::getInstance()->flush();
    return folder.read(engine::UserDefault::kFileName);
  }

  TempFolder folder;
  MemoryCredentialStore credentials;
  RecordingAppMiddleLayer bridge;
  std::unique_ptr<PeerProcess> backOffice;
  PeerProcess gameServer;
  engine::RefPtr<NotificationRecorder> recorder;
  UserDataManager* manager = nullptr;
};

TEST_F(UserDataManagerTest, LoginAgainUsesTheSavedTokenOnlyWhileItIsCompleteAndAlive) {
  enum class Road { kConnect, kLogin };
  struct Case {
    const char* name;
    const char* host;
    long lifetime;
    long age;
    const char* dropKey;  // a key removed from the store and the mirror
    Road road;
  };
  const Case cases[] = {
      {"never expires", "127.0.0.1", 0, 999999, nullptr, Road::kConnect},
      {"ends exactly now", "127.0.0.1", 3600, 3600, nullptr, Road::kConnect},
      {"ended a second ago", "127.0.0.1", 3600, 3601, nullptr, Road::kLogin},
      {"no token", "127.0.0.1", 0, 0, "kTokenKey", Road::kLogin},
      {"no account", "127.0.0.1", 0, 0, "kUserIDKey", Road::kLogin},
      {"no port", "127.0.0.1", 0, 0, "kConnnectIpPortKey", Road::kLogin},
      {"no uid", "127.0.0.1", 0, 0, "kUidKey", Road::kLogin},
      {"host not an address", "game.example", 0, 0, nullptr, Road::kLogin},
  };
  engine::UserDefault::getInstance()->setStringForKey("default_IP", "http://127.0.0.1:1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserDataManager::ExitManager();
    PomeloManager::ExitManager(false);
    engine::HttpClient::destroyInstance();
    manager = UserDataManager::sharedManager();
    saveSession(c.host, c.lifetime, steppedNow - c.age);
    if (c.dropKey) {
      engine::UserDefault::getInstance()->deleteValueForKey(c.dropKey);
      bridge.storage.erase(c.dropKey);
    }
    UserDataManager::ExitManager();
    manager = UserDataManager::sharedManager();

    manager->loginAgain();
    bool connecting =
        PomeloManager::hasInstance() && PomeloManager::sharedManger()->getIsConnecting();
    bool httpSent = engine::HttpClient::getInstance()->pendingCount() > 0;
    EXPECT_EQ(connecting, c.road == Road::kConnect);
    EXPECT_EQ(httpSent, c.road == Road::kLogin);
  }
}

TEST_F(UserDataManagerTest, LoginStoresTheSessionSealedAndConnects) {
  startBackOffice({});
  manager->loginWithUserIDAndPassword("alice", "p&w=1 x");
  ASSERT_TRUE(outcomeArrived());
  EXPECT_EQ(recorder->names().front(), "kDidLoginSuccessful");
  EXPECT_EQ(manager->getUid(), "20001");
  EXPECT_EQ(manager->getTokenStartTime(), steppedNow);
  EXPECT_EQ(manager->getTokenTimeVal(), 3600);
  ASSERT_NE(bridge.last("addAlias"), nullptr);
  EXPECT_EQ(bridge.last("addAlias")->arguments, std::vector<std::string>{"20001"});

  // The password and the token are nowhere in the clear, and both stores
  // hold the same sealed text.
  std::string token = manager->getToken();
  ASSERT_FALSE(token.empty());
  std::string file = storedFile();
  EXPECT_EQ(file.find("p&amp;w=1"), std::string::npos);
  EXPECT_EQ(file.find("p&w=1"), std::string::npos);
  EXPECT_EQ(file.find(token.substr(token.find('.') + 1)), std::string::npos);
  for (const char* key : {"kPasswordKey", "kTokenKey"}) {
    std::string sealed = engine::UserDefault::getInstance()->getStringForKey(key);
    EXPECT_TRUE(SecretBox::looksSealed(sealed)) << key;
    EXPECT_EQ(bridge.storage[key], sealed) << key;
  }
  for (const auto& call : bridge.calls) {
    for (const std::string& argument : call.arguments) {
      EXPECT_EQ(argument.find("p&w=1"), std::string::npos) << call.name;
      EXPECT_EQ(argument.find(token), std::string::npos) << call.name;
    }
  }
  EXPECT_EQ(bridge.storage["kTokenStartTimeSecKey"], std::to_string(steppedNow));
  EXPECT_EQ(bridge.storage["kConnnectIpPortKey"], "1");

  // The login went on to the connector it was given.
  EXPECT_TRUE(PomeloManager::sharedManger()->getIsConnecting() ||
              recorder->count("kDidDisconnectServer") > 0);
}

TEST_F(UserDataManagerTest, BackOfficeOutcomesPostOneNotificationEach) {
  struct Case {
    std::vector<std::string> arguments;
    bool quick;
    const char* posted;
  };
  const Case cases[] = {
      {{"--force-code", "login:101"}, false, "kRequestPasswordError"},
      {{"--force-code", "login:102"}, false, "kRequestUserInvalid"},
      {{"--force-code", "login:103"}, false, "kRequestUserNull"},
      {{"--force-code", "login:104"}, false, "kRequestPasswordNull"},
      {{"--force-code", "login:500"}, false, "kLoginFailed"},
      {{"--force-body", "login:{}"}, false, "kLoginFailed"},
      {{"--force-body", "login:not json"}, false, "kConnectedFailed"},
      {{"--force-body", "login:[1]"}, false, "kConnectedFailed"},
      {{"--drop-field", "login:port"}, false, "kConnectedFailed"},
      {{"--force-body", "quick_register:{}"}, true, "kConnectedFailed"},
      {{"--force-code", "quick_register:500"}, true, "kConnectedFailed"},
      {{"--drop-field", "quick_register:password"}, true, "kConnectedFailed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    recorder->clear();
    startBackOffice(c.arguments);
    if (c.quick) {
      manager->quickRegister();
    } else {
      manager->loginWithUserIDAndPassword("alice", "p&w=1 x");
    }
    ASSERT_TRUE(outcomeArrived());
    EXPECT_EQ(recorder->names(), std::vector<std::string>{c.posted});
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("kTokenKey")) << "nothing stored";
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("kUidKey"));
  }
  // The refused server leaves nothing behind either.
  backOffice.reset();
  engine::UserDefault::getInstance()->setStringForKey("default_IP", "http://127.0.0.1:1");
  recorder->clear();
  manager->quickRegister();
  ASSERT_TRUE(outcomeArrived());
  EXPECT_EQ(recorder->names(), std::vector<std::string>{"kConnectedFailed"});
}

TEST_F(UserDataManagerTest, QuickRegistrationTakesTheNewAccount) {
  startBackOffice({});
  manager->quickRegister();
  ASSERT_TRUE(outcomeArrived());
  EXPECT_EQ(recorder->names().front(), "kDidQuickRegister");
  EXPECT_TRUE(manager->getIsFirstPlayer());
  EXPECT_TRUE(manager->getIsQuickRegister());
  EXPECT_EQ(manager->getUserID(), "guest" + manager->getUid());
  EXPECT_FALSE(manager->getPassword().empty());
  EXPECT_EQ(storedFile().find(manager->getPassword()), std::string::npos);

  // The next launch logs in with the stored account.
  UserDataManager::ExitManager();
  manager = UserDataManager::sharedManager();
  manager->getUserDefault();
  EXPECT_EQ(manager->getUserID().rfind("guest", 0), 0u);
  EXPECT_FALSE(manager->getPassword().empty());
}

TEST_F(UserDataManagerTest, SavingAndReadingTheAccountKeys) {
  manager->setUserID("");
  manager->setPassword("only-a-password");
  manager->saveUserInfo();
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("kUserIDKey"));
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("kPasswordKey"));
  EXPECT_EQ(bridge.storage.count("kPasswordKey"), 0u);

  // An empty store with a filled mirror gives every field back.
  saveSession("127.0.0.1", 3600, 1234);
  engine::UserDefault::destroyInstance();
  std::remove((folder.path() + engine::UserDefault::kFileName).c_str());
  UserDataManager::ExitManager();
  manager = UserDataManager::sharedManager();
  manager->getUserDefault();
  EXPECT_EQ(manager->getUid(), "20001");
  EXPECT_EQ(manager->getUserID(), "alice");
  EXPECT_EQ(manager->getPassword(), "p&w=1 x");
  EXPECT_EQ(manager->getToken(), "20001.sealedtoken");
  EXPECT_EQ(manager->getTokenTimeVal(), 3600);
  EXPECT_EQ(manager->getTokenStartTime(), 1234);
  EXPECT_EQ(manager->getConnectorHost(), "127.0.0.1");
  EXPECT_EQ(manager->getConnectorPort(), "1");
}

TEST_F(UserDataManagerTest, SecretsThatDoNotOpenCountAsAbsent) {
  saveSession("127.0.0.1", 0, 0);
  engine::UserDefault::getInstance()->setStringForKey("kTokenKey", "20001.cleartext-old-build");
  bridge.storage["kTokenKey"] = "v1:AAAA";
  {
    MemoryCredentialStore otherKey(0x11);
    UserDataManager::ExitManager();
    manager = UserDataManager::sharedManager();
    manager->getUserDefault();
    EXPECT_EQ(manager->getPassword(), "") << "sealed under another key";
    EXPECT_EQ(manager->getToken(), "") << "clear text and a broken seal";
    EXPECT_EQ(manager->getUid(), "20001");
  }
  EXPECT_EQ(CredentialStore::shared(), &credentials) << "the test's own key is back";
  MemoryCredentialStore noKey(0, false);
  manager->setToken("fresh");
  manager->saveUserInfo();
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("kTokenKey"),
            "20001.cleartext-old-build")
      << "unsealed secrets are not written";
}

TEST_F(UserDataManagerTest, NicknameFilterMatchesBytesAndCase) {
  ASSERT_NE(manager->getSensitiveWords(), nullptr);
  EXPECT_GT(manager->getSensitiveWords()->count(), 20u);
  EXPECT_TRUE(manager->isSensitiveWords("我是管理员"));
  EXPECT_TRUE(manager->isSensitiveWords("xadminx"));
  EXPECT_FALSE(manager->isSensitiveWords("Admin"));
  EXPECT_FALSE(manager->isSensitiveWords("小明"));
  EXPECT_FALSE(manager->isSensitiveWords(nullptr));
  EXPECT_FALSE(manager->isSensitiveWords(""));
}

TEST_F(UserDataManagerTest, DownloadedWordListWinsUnlessItGivesNoWords) {
  // Each download is read by a manager made after it arrived.
  struct Case {
    std::string text;
    bool used;
  };
  const std::string tooLarge = "zzz," + std::string(256 * 1024, ' ');
  for (const Case& c :
       {Case{"zzz, yyy", true}, Case{"", false}, Case{" , ,\n", false}, Case{tooLarge, false}}) {
    SCOPED_TRACE(c.text.substr(0, 10));
    folder.write("config_normal/sensitive_words.txt", c.text);
    UserDataManager::ExitManager();
    manager = UserDataManager::sharedManager();
    EXPECT_EQ(manager->isSensitiveWords("xzzzx"), c.used);
    EXPECT_EQ(manager->isSensitiveWords("xadminx"), !c.used) << "the packaged list";
  }
}

TEST_F(UserDataManagerTest, LoginConnectsEntersAndFetchesTheProfileOnTheMainThread) {
  startGameServer();
  startBackOffice({}, gameServer.port());
  recorder->observe({"user.userHandler.acquire_relief"});
  manager->loginWithUserIDAndPassword("alice", "p&w=1 x");
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidGetProfile") > 0; }))
      << ::testing::PrintToString(recorder->names());
  EXPECT_EQ(recorder->names(),
            (std::vector<std::string>{"kDidLoginSuccessful", "kDidStartServer", "kDidGetProfile"}));
  auto* profile = engine::as<PlayerData>(recorder->last("kDidGetProfile"));
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->getUid()->getString(), "20001");
  EXPECT_EQ(manager->getData(), profile);
  EXPECT_TRUE(recorder->allOnThread(std::this_thread::get_id()));
  EXPECT_EQ(profile->getName()->getString(), "爱丽丝");
  EXPECT_TRUE(manager->getIsLogin());
  EXPECT_TRUE(UserDataManager::IsSelf("20001"));
  ItemData* mandarin = ItemData::create(engine::Dictionary::create());
  mandarin->setId(89);
  EXPECT_TRUE(manager->isHasLanguageWithData(mandarin));

  // The session is bound to the token's uid: another player is refused.
  ASSERT_TRUE(manager->requestPlayerInfoWithUserID("99999"));
  ASSERT_TRUE(
      MainThreadPump::stepUntil([&] { return recorder->count("kRequestPlayerInvalid") > 0; }));

  // Relief is asked for once per connection.
  EXPECT_TRUE(manager->requestGetRelief());
  EXPECT_FALSE(manager->requestGetRelief());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidGetRelief") > 0; }));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidGetPlayerInfo") > 0; }));
  EXPECT_TRUE(gameServer.waitFor("acquire_relief", 5s));
  EXPECT_FALSE(gameServer.waitFor("acquire_relief", 300ms)) << "asked twice";
}

TEST_F(UserDataManagerTest, AccountRoutesAnswerAsTheScreensExpect) {
  startGameServer();
  startBackOffice({}, gameServer.port());
  recorder->observe({"kDidSetPasswordKey", "kDidGetSystemMessage"});
  manager->loginWithUserIDAndPassword("alice", "p&w=1 x");
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidGetProfile") > 0; }));

  EXPECT_FALSE(manager->requestChangePassWord("old", nullptr));
  EXPECT_FALSE(manager->requestEditUserInfo("", "1"));
  EXPECT_FALSE(manager->requestSetAchievementName(""));
  ASSERT_TRUE(manager->requestChangePassWord("p&w=1 x", "n3w"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidSetPasswordKey"); }));
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments.front(), "info_changepsw");

  auto newestMessage = [] {
    auto* first = engine::as<engine::Dictionary>(PomeloManager::SystemNotifys->firstObject());
    return first ? first->stringForKey("msg") : std::string();
  };
  int profiles = recorder->count("kDidGetProfile");
  ASSERT_TRUE(manager->requestEditUserInfo("新名字", "0"));
  ASSERT_TRUE(
      MainThreadPump::stepUntil([&] { return recorder->count("kDidGetProfile") > profiles; }));
  EXPECT_EQ(newestMessage(), "您保存信息成功！");
  ASSERT_NE(manager->getData(), nullptr);
  EXPECT_EQ(manager->getData()->getName()->getString(), "新名字") << "the change is kept";
  EXPECT_EQ(manager->getData()->getSex(), 0);

  profiles = recorder->count("kDidGetProfile");
  ASSERT_TRUE(manager->requestSetAchievementName("12"));
  ASSERT_TRUE(
      MainThreadPump::stepUntil([&] { return recorder->count("kDidGetProfile") > profiles; }));
  EXPECT_EQ(newestMessage(), "您成功将[color=ffff6600]连胜达人[/color]设置为称号！")
      << "the packaged catalogue names achievement 12";
  EXPECT_EQ(bridge.last("onEvent")->arguments.front(), "achievement_settitle");
  EXPECT_EQ(manager->getData()->getAchievementID()->getString(), "12") << "the title is worn";
  auto titled = gameServer.waitFor("modify_achievement", 5s);
  ASSERT_TRUE(titled);
  EXPECT_NE(titled->find("\"achievement_id\": \"12\""), std::string::npos);

  // A lost connection forgets the session's state until the next login.
  ASSERT_TRUE(gameServer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidDisconnectServer"); }));
  EXPECT_FALSE(manager->getIsLogin());
  EXPECT_EQ(manager->getData(), nullptr);
  EXPECT_EQ(manager->getUid(), "");
  EXPECT_EQ(manager->getUnreadCount(), 0);
}

TEST_F(UserDataManagerTest, ForgedTokenIsRefusedByTheGameServer) {
  startGameServer();
  recorder->observe({"kRequestTokenInvalid"});
  saveSession("127.0.0.1", 0, 0);
  manager->setToken("20001.forged");
  manager->setConnectorPort(std::to_string(gameServer.port()));
  manager->saveUserInfo();
  ASSERT_TRUE(manager->connectServer());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kRequestTokenInvalid"); }));
  EXPECT_EQ(recorder->count("kDidStartServer"), 0);
}

}  // namespace

TEST_F(UserDataManagerTest, TheTableModelKnowsTheLocalPlayerByTheAccountsUid) {
  manager->setUid("20001");
  EXPECT_EQ(SeatData::localUid(), "20001");
}
