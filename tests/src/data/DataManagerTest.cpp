/*
 * Checks the behaviour that data managers inherit from DataManager, using ProbeManager, a subclass
 * that records the hooks called on it. The lifetime tests go through sharedManager and
 * ExitManager, which pass the static instance pointer to the base class. The hook tests post
 * notifications and compare the recorded list. The last two read the network and operator names
 * with and without an app bridge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "data/DataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "tests/support/RecordingAppMiddleLayer.h"

namespace {

// A manager that records its hooks.
class ProbeManager : public DataManager {
 public:
  static ProbeManager* sharedManager() { return sharedInstance(instance); }
  static void ExitManager() { exitInstance(instance); }
  static ProbeManager* instance;
  // This has to be static, since it is set before the object whose init it affects exists.
  static bool failInit;
  static bool sawItselfInInit;

  std::vector<std::string> hooks;

  bool init() override {
    if (!DataManager::init()) return false;
    // The inner call must return this very object. If the instance pointer were set only after
    // init, the call would start creating a second manager from within the first.
    sawItselfInInit = sharedManager() == this;
    // The failure comes after the base init has succeeded, so whatever that registered has to be
    // undone again.
    return !failInit;
  }
  void reloadConfig() override { hooks.push_back("reload"); }
  void didConnectedServer() override { hooks.push_back("connected"); }
  void didDisconnectedServer() override { hooks.push_back("disconnected"); }

 private:
  // The constructor is private, and this lets the base class's creation code call it.
  friend class DataManager;
  ProbeManager() = default;
};

ProbeManager* ProbeManager::instance = nullptr;
bool ProbeManager::failInit = false;
bool ProbeManager::sawItselfInInit = false;

class DataManagerTest : public testing::Test {
 protected:
  void TearDown() override {
    // The manager goes first, while the notification centre it is registered with still exists;
    // the centre is destroyed last.
    ProbeManager::ExitManager();
    ProbeManager::failInit = false;
    engine::AutoreleasePool::shared().drain();
    engine::NotificationCenter::destroyInstance();
  }
  static void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
  }
};

TEST_F(DataManagerTest, OneInstanceReachableDuringItsInit) {
  ProbeManager* manager = ProbeManager::sharedManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(ProbeManager::sawItselfInInit);
  EXPECT_EQ(ProbeManager::sharedManager(), manager);
  ProbeManager::ExitManager();
  EXPECT_EQ(ProbeManager::instance, nullptr);
}

TEST_F(DataManagerTest, FailedInitLeavesNothingAndTheNextCallTriesAgain) {
  ProbeManager::failInit = true;
  EXPECT_EQ(ProbeManager::sharedManager(), nullptr);
  EXPECT_EQ(ProbeManager::instance, nullptr);
  // The failed object left no observer behind.
  EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount("kDidStartServer"), 0u);
  ProbeManager::failInit = false;
  EXPECT_NE(ProbeManager::sharedManager(), nullptr);
}

TEST_F(DataManagerTest, OnlyTheConfigurationPackReloads) {
  ProbeManager* manager = ProbeManager::sharedManager();
  // The text has to match in full: the name without its closing slash, another pack's path, an
  // object that is not a string and a null object are all ignored.
  post("kDidUnzipSuccess", engine::String::create("config_normal"));
  post("kDidUnzipSuccess", engine::String::create("image/emo/"));
  post("kDidUnzipSuccess", engine::Integer::create(1));
  post("kDidUnzipSuccess");
  EXPECT_TRUE(manager->hooks.empty());
  post("kDidUnzipSuccess", engine::String::create("config_normal/"));
  EXPECT_EQ(manager->hooks, std::vector<std::string>{"reload"});
}

TEST_F(DataManagerTest, ConnectionHooksFollowTheNotifications) {
  ProbeManager* manager = ProbeManager::sharedManager();
  post("kDidStartServer");
  post("kDidDisconnectServer");
  // The list keeps the order of the calls, so this checks the sequence and that neither hook ran
  // twice.
  EXPECT_EQ(manager->hooks, (std::vector<std::string>{"connected", "disconnected"}));
}

TEST_F(DataManagerTest, DestroyedManagerIsNoLongerCalled) {
  ProbeManager::sharedManager();
  ProbeManager::ExitManager();
  EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount("kDidStartServer"), 0u);
  post("kDidStartServer");  // would reach a dead object otherwise
}

TEST_F(DataManagerTest, NamesWithoutABridge) {
  // A bridge left installed by another test would answer in place of the defaults checked below.
  ASSERT_EQ(GameApplication::appMiddleLayer, nullptr);
  EXPECT_EQ(DataManager::APN(), 0);
  EXPECT_STREQ(DataManager::APNName(), "WIFI");
  EXPECT_EQ(DataManager::Operator(), 0);
  EXPECT_STREQ(DataManager::OperatorName(), "unknown");
  EXPECT_FALSE(DataManager::IsBlackListed());
}

TEST_F(DataManagerTest, NamesFromTheBridge) {
  RecordingAppMiddleLayer bridge;
  bridge.install();
  struct Case {
    int apn;
    // The types 0 and 1 share one name, and values outside 0 to 3, here -1 and 4, read as no
    // network.
    const char* name;
  } networks[] = {{-1, "无网络"}, {0, "WIFI"}, {1, "WIFI"}, {2, "3G"}, {3, "2G"}, {4, "无网络"}};
  for (const Case& c : networks) {
    // The answer changes between calls on the same bridge, so a value remembered from an earlier
    // call would fail here.
    bridge.answers.apnType = c.apn;
    EXPECT_EQ(DataManager::APN(), c.apn);
    EXPECT_STREQ(DataManager::APNName(), c.name) << c.apn;
  }
  struct Operator {
    int type;
    // The types 1 to 3 have names of their own; 0 and the unlisted 9 both give "unknown".
    const char* name;
  } operators[] = {{1, "移动"}, {2, "联通"}, {3, "电信"}, {0, "unknown"}, {9, "unknown"}};
  for (const Operator& c : operators) {
    bridge.answers.operatorType = c.type;
    EXPECT_STREQ(DataManager::OperatorName(), c.name) << c.type;
  }
  bridge.answers.blackListed = true;
  EXPECT_TRUE(DataManager::IsBlackListed());
}

}  // namespace
