/*
 * Checks how the settings singleton combines config.json, built-in defaults, values stored in
 * UserDefault and the platform's answers. Each test starts with its own writable folder and a new
 * UserDefault, and teardown releases the singletons, so nothing stored by one test reaches the
 * next. withConfig() writes a file and reloads it; tests about stored choices fetch the manager
 * directly and run on defaults. Times are passed in as arguments, so the midnight rule does not
 * depend on the clock.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

class Settings : public testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    // Dropped after the path is set, so the instance made on next use finds the new folder in
    // place.
    engine::UserDefault::destroyInstance();
  }
  void TearDown() override { TestSingletons::releaseAll(); }
  // The singleton outlives a call, and tables call this once per row, so the reload is what
  // replaces the values of the row before.
  SettingDataManager* withConfig(const std::string& json) {
    folder.write("config_normal/config.json", json);
    SettingDataManager* settings = SettingDataManager::sharedManager();
    settings->reloadConfig();
    return settings;
  }
  // std::tm counts years from 1900 and months from 0, so March 2026 becomes 126 and 2. The -1 lets
  // mktime decide on daylight saving for that date.
  static std::time_t localAt(int year, int month, int day, int hour, int minute) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
  }

  TempFolder folder;
};

// A discount of 9 is refused in favour of 100, while 10 is accepted. An alone_line of 100000001
// comes back as 100000000, not as its default of -1, so it is clamped rather than discarded.
TEST_F(Settings, ReadsTheRulesOfTheConfiguration) {
  struct Case {
    const char* json;
    int discount;
    int aloneGold;
    int aloneLine;
  } cases[] = {
      {R"({"alipay_discount": "9"})", 100, 100000, -1},
      {R"({"alipay_discount": "10"})", 10, 100000, -1},
      {R"({})", 100, 100000, -1},
      {R"({"alone_gold": "100001", "alone_line": "100000001"})", 100, 100000, 100000000},
      {R"({"alone_gold": "100000", "alone_line": "100000000"})", 100, 100000, 100000000},
      {R"({"alone_gold": "500", "alone_line": "2000"})", 100, 500, 2000},
  };
  for (const Case& c : cases) {
    SettingDataManager* settings = withConfig(c.json);
    EXPECT_TRUE(settings->isLoaded()) << c.json;
    EXPECT_EQ(settings->alipayDiscount(), c.discount) << c.json;
    EXPECT_EQ(settings->aloneGold(), c.aloneGold) << c.json;
    EXPECT_EQ(settings->aloneLine(), c.aloneLine) << c.json;
  }
}

TEST_F(Settings, AValueOfTheWrongKindKeepsItsDefault) {
  // Only quick_min has an unusable kind, an object, and falls back to 4. The others are strings
  // and are converted, one of them to a value beyond 32 bits.
  SettingDataManager* settings =
      withConfig(R"({"quick_min": {"a": 1}, "open_alone_scene": "0", "alone_best_max": "0.5",)"
                 R"( "alone_auto_add": "5000000000", "icon_base_url": "icons/"})");
  EXPECT_EQ(settings->quickChargeMin(), 4);
  EXPECT_FALSE(settings->openAloneScene());
  EXPECT_FLOAT_EQ(settings->aloneBestMax(), 0.5f);
  EXPECT_EQ(settings->aloneAutoAdd(), 5000000000LL);
  EXPECT_EQ(settings->iconBaseUrl()->getString(), "icons/");
}

TEST_F(Settings, AMissingFileKeepsTheDefaultsAndIsTriedAgain) {
  // No packaged copy either: the build's assets hold a sample config.json.
  engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "no_packaged_assets/"});
  SettingDataManager* settings = SettingDataManager::sharedManager();
  EXPECT_EQ(settings->quickChargeMax(), 30);
  EXPECT_FALSE(settings->isLoaded());
  EXPECT_EQ(settings->iconBaseUrl()->getString(), "");
  // No reloadConfig() follows: after a failed load the next getter tries the file again and finds
  // it.
  folder.write("config_normal/config.json", R"({"quick_max": "50"})");
  EXPECT_EQ(settings->quickChargeMax(), 50);
}

TEST_F(Settings, OperatorThreeCapsTheQuickCharge) {
  RecordingAppMiddleLayer bridge;
  bridge.answers.operatorType = 3;
  bridge.install();
  // The operator's limit of 20 wins over the 50 in the file.
  EXPECT_EQ(withConfig(R"({"quick_max": "50"})")->quickChargeMax(), 20);
}

TEST_F(Settings, FreeGoldWaitsUntilMidnight) {
  SettingDataManager* settings = SettingDataManager::sharedManager();
  EXPECT_EQ(settings->getAloneGoldRemainTime(localAt(2026, 3, 5, 22, 30)), 0);  // never collected
  settings->didGetAloneGold(localAt(2026, 3, 5, 22, 30));
  // The result is in minutes: from 22:30 to midnight is 90. One minute into the next day nothing
  // is left to wait, although far less than 24 hours have passed.
  EXPECT_EQ(settings->getAloneGoldRemainTime(localAt(2026, 3, 5, 22, 30)), 90);
  EXPECT_EQ(settings->getAloneGoldRemainTime(localAt(2026, 3, 6, 0, 1)), 0);
}

TEST_F(Settings, DialectPackIsKeptPerAccount) {
  SettingDataManager* settings = SettingDataManager::sharedManager();
  EXPECT_EQ(settings->getCurLanguageID(), 89);
  EXPECT_EQ(settings->getCurLanguageStr(), "普通话");
  engine::UserDefault::getInstance()->setStringForKey("kUserIDKey", "u7");
  settings->setCurLanguage(91, "sichuan");
  // The stored keys start with the account id, so switching to u8, which has stored nothing, gives
  // the default 89 again.
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("u7_current_language"), 91);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("u7_language_sound_path"),
            "sichuan");
  engine::UserDefault::getInstance()->setStringForKey("kUserIDKey", "u8");
  EXPECT_EQ(settings->getCurLanguageID(), 89);
}

TEST_F(Settings, ChoosingTheSamePackAgainPostsNothing) {
  engine::RefPtr<NotificationRecorder> recorder = NotificationRecorder::create();
  recorder->observe({"kDidGetSystemMessage"});
  SettingDataManager* settings = SettingDataManager::sharedManager();
  // Differs from the default pack, so this call posts once; the second finds the same name and
  // stays silent.
  settings->setCurLanguageStr("四川话");
  settings->setCurLanguageStr("四川话");
  EXPECT_EQ(recorder->count("kDidGetSystemMessage"), 1);
  EXPECT_EQ(settings->getCurLanguageStr(), "四川话");
}

TEST_F(Settings, UnmutingRestoresTheStoredVolumes) {
  SettingDataManager* settings = SettingDataManager::sharedManager();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  settings->setMuteStatus(true);
  EXPECT_TRUE(settings->getMuteStatus());
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
  settings->setMuteStatus(false);
  // The test never set a volume, so 0.5 is the default being restored.
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.5f);
  settings->setEffectVol(0.25f);
  settings->setAndroidMuteStatus(true);
  // The Android mute is kept apart from the player's own mute setting, which stays off. Lifting it
  // brings back the 0.25 stored just before, not the default.
  EXPECT_FALSE(settings->getMuteStatus());
  settings->setAndroidMuteStatus(false);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.25f);
}

}  // namespace
