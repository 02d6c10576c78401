/*
 * Checks the desktop bridge's key-value storage, its fixed answers and the notices it shows as
 * alerts. The storage tests point the engine's writable path at a folder of the process's own, so
 * that saved values land in its "sd" subfolder and go when the test ends. The notice test runs
 * over a live scene instead, stepping the driver between the request, the search for the alert and
 * the tap that closes it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "DesktopAppMiddleLayer.h"
#include "engine/core/FileUtils.h"
#include "engine/testing/NodeFinder.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyAlertView.h"

namespace {

class DesktopAppMiddleLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart; the removal below clears
    // what an earlier run with the same id may have left.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("desktop_bridge_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    engine::FileUtils::getInstance()->setWritablePath(folder_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    engine::FileUtils::destroyInstance();
  }
  std::filesystem::path folder_;
  DesktopAppMiddleLayer bridge_;
};

TEST_F(DesktopAppMiddleLayerTest, StorageKeepsValuesByKey) {
  EXPECT_EQ(bridge_.readFromSD("uid"), "");
  EXPECT_TRUE(bridge_.save2SD("uid", "10086"));
  EXPECT_TRUE(bridge_.save2SD("昵称", "雀神"));
  EXPECT_EQ(bridge_.readFromSD("uid"), "10086");
  EXPECT_EQ(bridge_.readFromSD("昵称"), "雀神");
  // Saving null makes the key read as empty, just like one never saved.
  EXPECT_TRUE(bridge_.save2SD("uid", nullptr));
  EXPECT_EQ(bridge_.readFromSD("uid"), "");
}

TEST_F(DesktopAppMiddleLayerTest, KeysNeverNamePaths) {
  for (const char* key : {"../escape", "/etc/passwd", "a/b", ".."}) {
    ASSERT_TRUE(bridge_.save2SD(key, "value")) << key;
    std::string path = DesktopAppMiddleLayer::storagePathForKey(key);
    // The parent must be "sd" itself, so even "a/b" has to become a single file name. Joined as it
    // stands, "../escape" would land beside "sd", which the last check rules out.
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder_ / "sd") << key;
    EXPECT_EQ(bridge_.readFromSD(key), "value");
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "escape"));
}

TEST_F(DesktopAppMiddleLayerTest, MissingOrOverlongKeysAreRefused) {
  EXPECT_FALSE(bridge_.save2SD(nullptr, "value"));
  EXPECT_FALSE(bridge_.save2SD("", "value"));
  EXPECT_FALSE(bridge_.save2SD(std::string(500, 'k').c_str(), "value"));
  EXPECT_EQ(bridge_.readFromSD(nullptr), "");
}

TEST_F(DesktopAppMiddleLayerTest, ADesktopHasANetworkAndAModel) {
  EXPECT_EQ(bridge_.getAPNType(), 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(bridge_.getModel().rfind("Desktop", 0), 0u);
  EXPECT_FALSE(bridge_.hasWeChat());  // what only a phone has keeps its default
}

// What a phone's shell answers with its own dialog comes as a closable alert
// over the running screen, whatever that screen observes.
class DesktopBridgeNoticeTest : public test_support::InterfaceKitFixture {};

TEST_F(DesktopBridgeNoticeTest, TheServiceCallAndTheUpdateCheckAreAnswered) {
  DesktopAppMiddleLayer bridge;
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { bridge.callService(); }, DesktopAppMiddleLayer::kNoPhoneNotice},
      {[&] { bridge.checkUpdate(); }, DesktopAppMiddleLayer::kNoUpdateNotice},
      {[&] { bridge.checkUpdate("https://127.0.0.1/new.apk"); },
       DesktopAppMiddleLayer::kNoUpdateNotice}};
  for (const auto& [ask, answer] : cases) {
    ask();
    driver().step();
    auto alerts = engine::NodeFinder::findAllOf<KyAlertView>(scene());
    ASSERT_EQ(alerts.size(), 1u) << answer;
    EXPECT_EQ(alerts[0]->getDetail()->getString(), answer);
    // The tap has to wait for the animation, and the alert must be gone before the next case,
    // which expects to find exactly one.
    driver().stepSeconds(0.5f);  // the pop-in
    ASSERT_TRUE(driver().tapText("确   定")) << answer;
    EXPECT_TRUE(engine::NodeFinder::findAllOf<KyAlertView>(scene()).empty()) << answer;
  }
}

}  // namespace
