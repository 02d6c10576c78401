// The leaderboards headless: the first tab asked for once per visit, the
// reload on an answer for another tab, the own row and the action button,
// the place colours, the touched row's player and the lists dropped when
// the screen is left.

#include <gtest/gtest.h>

#include "data/RankingDataManager.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/SceneStack.h"
#include "features/RankingScene.h"
#include "tests/src/ui/SceneTestSupport.h"

namespace {

// Each test shows the scene, puts lists straight into the type objects that the tab reads, then
// posts the notification that normally announces a fetched list. The helpers build those lists,
// and the checks read the tab's widgets: the loading node, the cell count, the own row, the action
// button. The data has to be in place before the post or the selection, because the notification
// itself carries no list.
class RankingSceneTest : public SceneTest {
 protected:
  // Starts from an empty dictionary and fills in what the rows read. The same id goes to the
  // ranking entry and to its player, which is what lets a later profile be matched to the touched
  // row.
  static RankingData* entry(const char* id, int place) {
    RankingData* data = RankingData::create(engine::Dictionary::create());
    data->setID(engine::String::create(id));
    data->setNickName(engine::String::create(std::string("玩家") + id));
    data->setDescribe(engine::String::create("金币 1万"));
    data->setRanking(place);
    PlayerData* player = PlayerData::create();
    player->setUid(engine::String::create(id));
    data->setPlayer(player);
    return data;
  }

  // Hands out the tab's own type object, not a copy, so a setter called on it changes what the tab
  // reads next.
  static RankingTypeData* type(RankingTabLayer* tab, int index) {
    return engine::as<RankingTypeData>(tab->getTypeDatas()->objectAtIndex(index));
  }

  // Places count from 1 and ids from 20001: entries(3) holds 20001 to 20003 at places 1 to 3, so
  // row index 1 is player 20002.
  static engine::Array* entries(int count) {
    engine::Array* list = engine::Array::create();
    for (int i = 0; i < count; ++i)
      list->addObject(entry(std::to_string(20001 + i).c_str(), i + 1));
    return list;
  }
};

TEST_F(RankingSceneTest, FirstVisitShowsTabZeroAndWaitsForItsList) {
  RankingScene* scene = show(RankingScene::create());
  RankingTabLayer* tab = scene->getTab();
  ASSERT_EQ(tab->getItems()->count(), 4u);
  EXPECT_EQ(tab->getSelectedIndex(), 0);
  EXPECT_TRUE(engine::as<engine::MenuItem>(tab->getItems()->objectAtIndex(0))->isSelected());
  EXPECT_NE(tab->getLoading(), nullptr);
  EXPECT_EQ(tab->getTable()->getNumberOfCells(), 0u);
  EXPECT_EQ(tab->getActionBTN()->getTitleForState(engine::ControlState::kNormal), "快速开始");
}

TEST_F(RankingSceneTest, AnsweredTabIsNotAskedAgainWhenShownAgain) {
  RankingScene* scene = show(RankingScene::create());
  RankingTabLayer* tab = scene->getTab();
  type(tab, 0)->setDatas(entries(3));
  // A place of -1 stands for a player outside the list: the own row then shows a text instead of a
  // place and hides the place's background.
  type(tab, 0)->setSelfRanking(entry("10001", -1));
  post(RankingDataManager::kDidGetRankingList);
  EXPECT_EQ(tab->getLoading(), nullptr);
  EXPECT_EQ(tab->getTable()->getNumberOfCells(), 3u);
  EXPECT_EQ(tab->getSelfCell()->getRanking()->getString(), "未入榜");
  EXPECT_FALSE(tab->getSelfCell()->getRankingBackground()->isVisible());

  tab->selectWithIndex(1);
  EXPECT_NE(tab->getLoading(), nullptr);
  EXPECT_FALSE(engine::as<engine::MenuItem>(tab->getItems()->objectAtIndex(0))->isSelected());
  // An answer for another tab shows the selected one again, still waiting.
  post(RankingDataManager::kDidGetRankingList);
  EXPECT_NE(tab->getLoading(), nullptr);

  tab->selectWithIndex(0);
  EXPECT_EQ(tab->getLoading(), nullptr);
  // Compares pointers: the tab shows the very array kept by the type, which is why coming back
  // needs no second answer.
  EXPECT_EQ(tab->getRankings(), type(tab, 0)->getDatas());
}

TEST_F(RankingSceneTest, PlaceTwoIsOrangeWithADarkPlace) {
  show(RankingScene::create());  // the shared sheets
  RankingCell* cell = RankingCell::create(720, 80);
  cell->resetData(entry("20002", 2));
  EXPECT_EQ(cell->getRanking()->getString(), "第2名");
  EXPECT_TRUE(cell->getRankingBackground()->isVisible());
  const engine::Color3B orange{255, 102, 0};
  EXPECT_EQ(cell->getRankingBackground()->getColor(), orange);
  EXPECT_EQ(cell->getRanking()->getColor(), RankingCell::kDarkColour);
  EXPECT_EQ(cell->getNickName()->getColor(), orange);
  EXPECT_EQ(cell->getDescribe()->getColor(), orange);

  // The same cell is filled a second time, as a table does with reused rows. Place 9 must undo
  // everything place 2 set, or the orange would stay on.
  cell->resetData(entry("20009", 9));
  EXPECT_FALSE(cell->getRankingBackground()->isVisible());
  EXPECT_EQ(cell->getRanking()->getColor(), RankingCell::kPlainColour);
  EXPECT_EQ(cell->getNickName()->getColor(), RankingCell::kPlainColour);
}

TEST_F(RankingSceneTest, TypeWithoutActionTipReadsFightOn) {
  RankingScene* scene = show(RankingScene::create());
  RankingTabLayer* tab = scene->getTab();
  // The tip is cleared before the tab is selected, since selecting is what puts the title on the
  // button.
  type(tab, 2)->setActionTip(nullptr);
  tab->selectWithIndex(2);
  EXPECT_EQ(tab->getActionBTN()->getTitleForState(engine::ControlState::kNormal), "奋斗去");
}

TEST_F(RankingSceneTest, ActionButtonReportsTheTypeAndItsTip) {
  RankingScene* scene = show(RankingScene::create());
  scene->getTab()->actionOnClick(nullptr, engine::ControlEvent::kTouchUpInside);
  const auto* event = bridge.last("onEvent");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->arguments[0], "rank_guide");
  // The type's name and the tip are joined by an underscore.
  EXPECT_EQ(event->arguments[1], "财富榜_快速开始");
}

TEST_F(RankingSceneTest, TouchedRowShowsItsPlayerAndTakesTheirFreshRecord) {
  RankingScene* scene = show(RankingScene::create());
  RankingTabLayer* tab = scene->getTab();
  type(tab, 0)->setDatas(entries(2));
  post(RankingDataManager::kDidGetRankingList);
  // Index 1 of two entries is player 20002, the id expected below.
  engine::TableViewCell* row = tab->getTable()->cellAtIndex(1);
  ASSERT_NE(row, nullptr);
  tab->tableCellTouched(tab->getTable(), row);
  ASSERT_NE(tab->getSelectedData(), nullptr);
  EXPECT_EQ(tab->getSelectedData()->getID()->getString(), "20002");
  EXPECT_EQ(tab->getPlayerDetail()->getData(), tab->getSelectedData()->getPlayer());

  PlayerData* fresh = PlayerData::create();
  fresh->setUid(engine::String::create("20002"));
  post(UserDataManager::kDidGetProfile, fresh);
  EXPECT_EQ(tab->getSelectedData()->getPlayer(), fresh);
  // This uid differs from the touched row's 20002, so the profile must be ignored and the earlier
  // record kept.
  PlayerData* other = PlayerData::create();
  other->setUid(engine::String::create("30000"));
  post(UserDataManager::kDidGetProfile, other);
  EXPECT_EQ(tab->getSelectedData()->getPlayer(), fresh);
}

TEST_F(RankingSceneTest, LeavingDropsEveryFetchedList) {
  RankingScene* scene = show(RankingScene::create());
  type(scene->getTab(), 0)->setDatas(entries(2));
  driver->run(ProbeScene::create());
  driver->step();
  // Read through the manager, because the scene and its tab may be gone by now. The type object
  // itself stays; its list is what is dropped.
  auto* first = engine::as<RankingTypeData>(
      RankingDataManager::sharedManager()->rankingTypeList()->objectAtIndex(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getDatas(), nullptr);
}

}  // namespace
