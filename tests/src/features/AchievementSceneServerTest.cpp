// The achievements screen headless against the real achievement and user
// managers connected to the fake game server
// (tests/peers/game_routes_progress.py): the list reply filling the table,
// a claim with its request and its sound, and a title chosen on a card's
// icon and confirmed.
#include "features/AchievementScene.h"
#include "features/AchievementTableCell.h"
#include "features/AchievementTableView.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "ui/KyAlertView.h"

namespace {

// Achievement 1 ("初出茅庐", 10 / 50 / 200 wins) has its first star and 12
// wins; achievement 2 ("雀坛新星", an 8-fan hand first) has its first level
// reached and not yet claimed.
constexpr const char* kProgress = R"({"progress": {"achievements": [
  {"id": "1", "status": "1", "finish": "12"}, {"id": "2", "status": "0", "finish": "9"}],
  "rewards": {"2": "800"}}})";

class AchievementSceneServerTest : public FeatureSceneTest {
 protected:
  // Connects as the player of kProgress and opens the screen once its list
  // has come.
  AchievementScene* openAchievements() {
    // Made at launch, so that it hears the server start.
    AchievementDataManager::sharedManager();
    connect(kProgress);
    recorder->observe({AchievementDataManager::kDidGetAchievementList,
                       AchievementDataManager::kDidReceiveAchievement});
    // Guide 4 has been seen: its popup would cover the list.
    engine::UserDefault::getInstance()->setBoolForKey(AchievementScene::kShowGuideKey, true);
    AchievementScene* scene = show(AchievementScene::create());
    EXPECT_TRUE(waitFor(AchievementDataManager::kDidGetAchievementList));
    driver->step();
    return scene;
  }

  // The card on screen that shows the achievement.
  AchievementTableCell* cardOf(AchievementScene* scene, const std::string& id) {
    return cardWithID<AchievementTableCell>(scene, id);
  }
};

TEST_F(AchievementSceneServerTest, TheListReplyFillsTheTable) {
  AchievementScene* scene = openAchievements();
  EXPECT_FALSE(scene->isLoadingShown());
  ASSERT_NE(scene->getDataSource(), nullptr);
  EXPECT_EQ(scene->getDataSource()->count(), 2u);
  engine::TableView* table = scene->getTableView()->getTable();
  EXPECT_EQ(scene->getTableView()->numberOfCellsInTableView(table), 2u);

  AchievementTableCell* started = cardOf(scene, "1");
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->getName()->getString(), "初出茅庐");
  EXPECT_EQ(started->getDescribe()->getString(), "累计赢得50局");
  EXPECT_EQ(started->getProgress()->getString(), "12/50");
  EXPECT_EQ(started->getGoldAward()->getString(), "奖励2000金币");
  EXPECT_FALSE(started->getGetAwardBTN()->isVisible());

  AchievementTableCell* reached = cardOf(scene, "2");
  ASSERT_NE(reached, nullptr);
  EXPECT_EQ(reached->getProgress()->getString(), "9/8");
  EXPECT_TRUE(reached->getGetAwardBTN()->isVisible());
  EXPECT_TRUE(reached->getGetAwardBTN()->isEnabled());
}

TEST_F(AchievementSceneServerTest, AClaimAsksTheServerAndPlaysTheGoldSound) {
  AchievementScene* scene = openAchievements();
  AchievementTableCell* reached = cardOf(scene, "2");
  ASSERT_NE(reached, nullptr);
  ASSERT_TRUE(driver->tapNode(reached->getGetAwardBTN()));
  EXPECT_FALSE(reached->getGetAwardBTN()->isEnabled());
  EXPECT_TRUE(scene->isLoadingShown());
  std::string sent = serverSaw("game.taskHandler.get_achievement_reward");
  EXPECT_NE(sent.find("\"achievement_id\": \"2\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("\"player\": \"10001\""), std::string::npos) << sent;

  ASSERT_TRUE(waitFor(AchievementDataManager::kDidReceiveAchievement));
  driver->step(2);
  EXPECT_EQ(effectsPlayed("/add_gold.mp3"), 1);
  EXPECT_FALSE(scene->isLoadingShown());
  // The next level's record takes the claimed one's place.
  AchievementTableCell* claimed = cardOf(scene, "2");
  ASSERT_NE(claimed, nullptr);
  EXPECT_EQ(claimed->getData()->getLevel(), 1);
  EXPECT_EQ(claimed->getProgress()->getString(), "9/24");
  EXPECT_FALSE(claimed->getGetAwardBTN()->isVisible());
}

TEST_F(AchievementSceneServerTest, ConfirmingATitleSendsItsRequest) {
  AchievementScene* scene = openAchievements();
  const int profiles = recorder->count("kDidGetProfile");
  AchievementTableCell* started = cardOf(scene, "1");
  ASSERT_NE(started, nullptr);
  ASSERT_TRUE(driver->tapNode(started->getIconLayer()));
  driver->step();
  ASSERT_NE(engine::NodeFinder::findFirst<KyAlertView>(scene), nullptr);
  ASSERT_NE(scene->getSettingData(), nullptr);
  EXPECT_EQ(scene->getSettingData()->getID()->getString(), "1");

  ASSERT_TRUE(driver->tapText("确   定"));
  driver->step();
  EXPECT_EQ(engine::NodeFinder::findFirst<KyAlertView>(scene), nullptr);
  EXPECT_TRUE(scene->isLoadingShown());
  std::string sent = serverSaw("user.userHandler.modify_achievement");
  EXPECT_NE(sent.find("\"achievement_id\": \"1\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("\"player\": \"10001\""), std::string::npos) << sent;
  // The answer asks for the profile, whose arrival ends the waiting.
  ASSERT_TRUE(waitFor("kDidGetProfile", profiles + 1));
  driver->step();
  EXPECT_FALSE(scene->isLoadingShown());
}

}  // namespace
