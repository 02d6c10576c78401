/*
 * Runs the achievements scene with its guide and hint popups replaced by recorders, and posts the
 * manager's notifications by hand in place of server replies. Each test starts from open(), which
 * prepares the user before the scene is created. What one scene stores in the user defaults is
 * seen by the next scene opened in the same test, and the guide tests rest on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AchievementData.h"
#include "data/AchievementDataManager.h"
#include "data/PlayerData.h"
#include "engine/testing/NodeFinder.h"
#include "features/AchievementScene.h"
#include "features/AchievementTableCell.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "ui/KyAlertView.h"

namespace {

class RecordingAchievementScene : public AchievementScene {
 public:
  static RecordingAchievementScene* create() {
    // The object is complete before init() runs, so calls made from init() already reach the
    // recording overrides.
    auto* scene = new RecordingAchievementScene();
    return engine::finishCreate(scene, scene->init());
  }
  // No layer is built, so the scene has to accept null as the result. The type is kept as an int,
  // hence the comparisons with 4.
  KyGuideLayer* showGuide(KyGuideType type, engine::Array*, engine::Ref*) override {
    guides.push_back(type);
    return nullptr;
  }
  void showAlertView(const char* title, const char*) override { alerts.push_back(title); }
  std::vector<int> guides;
  std::vector<std::string> alerts;

 private:
  RecordingAchievementScene() = default;
};

class AchievementSceneTest : public SceneTest {
 protected:
  RecordingAchievementScene* open(bool loggedIn = true) {
    UserDataManager* user = UserDataManager::sharedManager();
    // The login flag and the own player are set before the scene exists, because entering reads
    // them. The player is set even for a logged-out user, so the two cases differ in the flag
    // alone.
    user->setIsLogin(loggedIn);
    PlayerData* own = PlayerData::create();
    own->setUid(engine::String::create("10001"));
    own->setGold(3000);
    user->setData(own);
    auto* scene = RecordingAchievementScene::create();
    driver->run(scene);
    driver->step(2);
    return scene;
  }

  static AchievementData* record(int level) {
    AchievementData* data = AchievementData::create(engine::Dictionary::create());
    data->setID(engine::String::create("7"));
    data->setName(engine::String::create("连胜王"));
    data->setLevel(level);
    return data;
  }
};

TEST_F(AchievementSceneTest, TheGuideShowsOnTheFirstVisitOnly) {
  RecordingAchievementScene* first = open();
  EXPECT_EQ(first->guides, std::vector<int>{4});
  // The arrival of the list must not add a second guide to the one shown on entering.
  engine::NotificationCenter::getInstance()->postNotification(
      AchievementDataManager::kDidGetAchievementList);
  EXPECT_EQ(first->guides, std::vector<int>{4});
  RecordingAchievementScene* second = open();
  EXPECT_TRUE(second->guides.empty());
}

TEST_F(AchievementSceneTest, WithoutALoginNothingIsAskedAndNoGuideShows) {
  RecordingAchievementScene* scene = open(false);
  EXPECT_TRUE(scene->guides.empty());
  EXPECT_EQ(scene->getLoadingLayer(), nullptr);
}

TEST_F(AchievementSceneTest, TheFirstClaimEverBringsTheGuideBackOnce) {
  open();
  engine::NotificationCenter::getInstance()->postNotification(
      AchievementDataManager::kDidReceiveAchievement);
  auto* defaults = engine::UserDefault::getInstance();
  // The fallback passed here is true, so false can only come from a stored value.
  EXPECT_FALSE(defaults->getBoolForKey(AchievementScene::kFirstClaimKey, true));
  RecordingAchievementScene* again = open();
  EXPECT_EQ(again->guides, std::vector<int>{4});
}

TEST_F(AchievementSceneTest, AnIconOfLevel0HintsAndOfLevel1OffersTheTitle) {
  RecordingAchievementScene* scene = open();
  AchievementTableCell* card = AchievementTableCell::create(600, 96);
  card->resetData(record(0));
  scene->achievementTableCellDidClickedIcon(card);
  EXPECT_EQ(scene->alerts, std::vector<std::string>{"提   示"});
  // The same card is filled again, so nothing but the level separates the hint from the offer.
  card->resetData(record(1));
  scene->achievementTableCellDidClickedIcon(card);
  ASSERT_NE(scene->getSettingData(), nullptr);
  // The offer is a real alert view in the node tree, not a call that the recorder catches.
  EXPECT_NE(engine::NodeFinder::findFirst<KyAlertView>(scene), nullptr);
}

TEST_F(AchievementSceneTest, TheListOpensAtItsTopWithTheFirstCardShown) {
  RecordingAchievementScene* scene = open();
  engine::Array* list = engine::Array::create();
  // Nine rows, at 126 + 8 * 96 = 894 points by the heights of the table view, are too many to show
  // at once.
  for (int i = 0; i < 9; ++i) {
    AchievementData* data = record(1);
    data->setID(engine::String::create(std::to_string(i)));
    list->addObject(data);
  }
  // The notification carries no list, so the manager must hold it before the post.
  AchievementDataManager::sharedManager()->setAchievements(list);
  for (const char* name : {AchievementDataManager::kDidGetAchievementList,
                           AchievementDataManager::kDidReceiveAchievement}) {
    engine::NotificationCenter::getInstance()->postNotification(name);
    driver->step();
    engine::TableView* table = scene->getTableView()->getTable();
    // With content taller than the view, the smallest offset shows the first row. The table
    // returns null for a row that is not on screen, so rows 0 and 8 confirm which end is visible.
    EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y) << name;
    EXPECT_NE(table->cellAtIndex(0), nullptr) << name;
    EXPECT_EQ(table->cellAtIndex(8), nullptr) << name;
  }
}

TEST_F(AchievementSceneTest, TheClaimLabelFallsBackToTheGold) {
  EXPECT_EQ(AchievementScene::claimLabel(5), "未知房间_金币5");
}

}  // namespace
