#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DesktopAppMiddleLayer.h"
#include "engine/core/FileUtils.h"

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

}  // namespace
