#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DesktopAppMiddleLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"
#include "net/PomeloManager.h"

namespace {

class DesktopAppMiddleLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_TRUE(bridge_.save2SD("uid", nullptr));
  EXPECT_EQ(bridge_.readFromSD("uid"), "");
}

TEST_F(DesktopAppMiddleLayerTest, KeysNeverNamePaths) {
  for (const char* key : {"../escape", "/etc/passwd", "a/b", ".."}) {
    ASSERT_TRUE(bridge_.save2SD(key, "value")) << key;
    std::string path = DesktopAppMiddleLayer::storagePathForKey(key);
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
  EXPECT_EQ(bridge_.getModel().rfind("Desktop", 0), 0u);
  EXPECT_FALSE(bridge_.hasWeChat());  // what only a phone has keeps its default
}

// The shell's answers a phone shows on its own screen come as notice lines.
TEST_F(DesktopAppMiddleLayerTest, TheServiceCallAndTheUpdateCheckAreAnswered) {
  auto newest = [] {
    engine::Array* notices = PomeloManager::SystemNotifys;
    auto* first = notices && notices->count()
                      ? engine::as<engine::Dictionary>(notices->objectAtIndex(0))
                      : nullptr;
    auto* text = first ? engine::as<engine::String>(first->objectForKey("msg")) : nullptr;
    return text ? text->getString() : std::string();
  };
  bridge_.callService();
  EXPECT_EQ(newest(), DesktopAppMiddleLayer::kNoPhoneNotice);
  bridge_.checkUpdate();
  EXPECT_EQ(newest(), DesktopAppMiddleLayer::kNoUpdateNotice);
  bridge_.callService();
  bridge_.checkUpdate("https://127.0.0.1/new.apk");
  EXPECT_EQ(newest(), DesktopAppMiddleLayer::kNoUpdateNotice);
}

}  // namespace
