// The sprite sheets the screens share, counted: the frames stay while a
// screen that added the sheet lives, and go with the last one.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SpriteFrameCache.h"
#include "features/AchievementScene.h"
#include "features/HelpScene.h"
#include "features/SettingScene.h"
#include "features/TaskScene.h"
#include "features/UserInfoScene.h"
#include "lobby/OnlineScene.h"
#include "lobby/RaceWaitScene.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "ui/SharedSpriteSheets.h"

namespace {

class SharedSpriteSheetsTest : public SceneTest {
 protected:
  static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
};

TEST_F(SharedSpriteSheetsTest, TheLastUserRemovesTheFramesAndOnlyAnAddedSheetIsCounted) {
  const std::string sheet = "loading_pack.plist";
  ASSERT_TRUE(SharedSpriteSheets::add(sheet));
  ASSERT_TRUE(SharedSpriteSheets::add(sheet));
  EXPECT_EQ(SharedSpriteSheets::users(sheet), 2);
  SharedSpriteSheets::remove(sheet);
  EXPECT_TRUE(frames()->hasSpriteFrame("match_loading.png")) << "one user is left";
  SharedSpriteSheets::remove(sheet);
  EXPECT_EQ(SharedSpriteSheets::users(sheet), 0);
  EXPECT_FALSE(frames()->hasSpriteFrame("match_loading.png"));

  // Loaded without the count, a sheet is not the count's to remove.
  ASSERT_TRUE(frames()->addSpriteFramesWithFile(sheet));
  SharedSpriteSheets::remove(sheet);
  EXPECT_TRUE(frames()->hasSpriteFrame("match_loading.png"));
  EXPECT_FALSE(SharedSpriteSheets::add("no_such_pack.plist"));
  EXPECT_EQ(SharedSpriteSheets::users("no_such_pack.plist"), 0);
}

// A task of action type 27 leads from the tasks screen to the achievements,
// whose cards take their bar from the same sheet.
TEST_F(SharedSpriteSheetsTest, TheTasksScreenGoingLeavesTheAchievementsTheirBars) {
  show(TaskScene::create());
  driver->step();
  show(AchievementScene::create());
  driver->step(2);
  EXPECT_TRUE(frames()->hasSpriteFrame("match_loading.png"));
  EXPECT_EQ(SharedSpriteSheets::users("loading_pack.plist"), 1);
}

// Each screen, once replaced, leaves the frame cache as the scene base
// alone has it: every sheet it added has gone with it.
TEST_F(SharedSpriteSheetsTest, EveryScreenRemovesTheSheetsItAddedWhenItGoes) {
  struct Case {
    const char* name;
    std::function<KyScene*()> make;
  } cases[] = {
      {"settings", [] { return SettingScene::create(); }},
      {"user centre", [] { return UserInfoScene::create(); }},
      {"achievements", [] { return AchievementScene::create(); }},
      {"tournament waiting room", [] { return RaceWaitScene::create(); }},
      {"online rooms", [] { return OnlineScene::create(); }},
      {"tasks", [] { return TaskScene::create(); }},
      {"help", [] { return HelpScene::create(); }},
  };
  show(ProbeScene::create());
  driver->step();
  const std::size_t base = frames()->getFrameCount();
  for (const Case& c : cases) {
    show(c.make());
    driver->step();
    EXPECT_GT(frames()->getFrameCount(), base) << c.name;
    show(ProbeScene::create());
    driver->step(2);
    EXPECT_EQ(frames()->getFrameCount(), base) << c.name;
  }
}

}  // namespace
