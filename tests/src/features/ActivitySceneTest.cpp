// The activities screen headless: the empty-list tip, the rows' buttons by
// type, the record changes of a press per action type, the rows that expand
// for the visit, and the scene's answer to a press.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ActivityDataManager.h"
#include "data/UserDataManager.h"
#include "features/ActivityScene.h"
#include "tests/src/ui/SceneTestSupport.h"

namespace {

// Stores the pressed cells and does nothing else, so a change in a record after a press is the
// cell's own work.
class RecordingCellDelegate : public ActivityTableCellDelegate {
 public:
  void activityTableCellDidClickedButton(ActivityTableCell* cell) override {
    pressed.push_back(cell);
  }
  std::vector<ActivityTableCell*> pressed;
};

class ActivitySceneTest : public SceneTest {
 protected:
  // A null describe, detail or button leaves that field unset instead of storing an empty text;
  // the tests use this for rows without a button and rows that cannot expand. Type 2 gives a
  // disabled button, types 0 and 1 an enabled one.
  static ActivityData* record(const char* id, TaskActionType action, const char* button, int type,
                              const char* describe = "一段短的说明。",
                              const char* detail = "一段很长的说明，展开以后才能看到全部的内容。") {
    ActivityData* data = ActivityData::create(engine::Dictionary::create());
    data->setID(engine::String::create(id));
    data->setName(engine::String::create(std::string("活动") + id));
    if (describe) data->setDescribe(engine::String::create(describe));
    if (detail) data->setDetail(engine::String::create(detail));
    if (button) data->setBTNName(engine::String::create(button));
    data->setBTNType(type);
    data->setActionType(action);
    return data;
  }

  ActivityScene* showWith(engine::Array* list) {
    // The manager gets the list first, because the notification posted below only tells the scene
    // to read it. No user is logged in here, so entering does not start a request of its own that
    // could interfere.
    ActivityDataManager::sharedManager()->setActivitys(list);
    ActivityScene* scene = show(ActivityScene::create());
    post(ActivityDataManager::kDidGetActivityList);
    return scene;
  }
};

TEST_F(ActivitySceneTest, EmptyListShowsTheTipAndEntriesHideIt) {
  ActivityScene* scene = showWith(engine::Array::create());
  EXPECT_TRUE(scene->getTipsLabel()->isVisible());
  EXPECT_EQ(scene->getTipsLabel()->getString(), "当前暂无新活动");

  // The scene stays the same, so the tip has to be hidden by the second list and not merely be
  // absent from a new screen.
  ActivityDataManager::sharedManager()->setActivitys(
      engine::Array::createWithObjects({record("1", 19, "领取奖励", 0)}));
  post(ActivityDataManager::kDidGetActivityList);
  EXPECT_FALSE(scene->getTipsLabel()->isVisible());
  EXPECT_EQ(scene->getTableView()->getTable()->getNumberOfCells(), 1u);
  EXPECT_EQ(scene->getTableView()->getTable()->getTouchPriority(), -2);
}

TEST_F(ActivitySceneTest, NotLoggedInEnteringAsksNothing) {
  ActivityScene* scene = show(ActivityScene::create());
  EXPECT_FALSE(scene->isLoadingShown());
  // No answer has come yet, so the screen must not claim that there are no activities.
  EXPECT_FALSE(scene->getTipsLabel()->isVisible());
}

TEST_F(ActivitySceneTest, AListThatCannotBeAskedForShowsTheFailureGuide) {
  UserDataManager::sharedManager()->setIsLogin(true);  // but no own player id to sign for
  // The request fails while the scene is being entered, so the waiting is over and the guide is up
  // without a notification being posted.
  ActivityScene* scene = show(ActivityScene::create());
  EXPECT_FALSE(scene->isLoadingShown());
  EXPECT_EQ(guidesOn(scene), 1);
  EXPECT_NE(driver->findByText("主人，您获取活动列表失败了！"), nullptr);
}

TEST_F(ActivitySceneTest, ButtonsByType) {
  show(ActivityScene::create());  // the shared sheets
  ActivityTableCell* cell = ActivityTableCell::create(600, 96);
  cell->resetData(record("1", 19, "领取奖励", 0), false);
  ASSERT_NE(cell->getBTN(), nullptr);
  EXPECT_TRUE(cell->getBTN()->isEnabled());
  // 600 - 75.5 = 524.5: the button's place is measured from the right edge of the card.
  EXPECT_FLOAT_EQ(cell->getBTN()->getPosition().x, 600 - 75.5f);
  // The cell is refilled the way a table reuses its cells, so the state of the previous record
  // must not survive.
  cell->resetData(record("2", 19, "已领取", 2), false);
  EXPECT_FALSE(cell->getBTN()->isEnabled());
  EXPECT_EQ(cell->getBTN()->getTitleForState(engine::ControlState::kNormal), "已领取");
  cell->resetData(record("3", 19, nullptr, 0), false);
  // A record without a button text takes the old button away, so getBTN() can be null after any
  // fill.
  EXPECT_EQ(cell->getBTN(), nullptr);
}

TEST_F(ActivitySceneTest, PressWritesTheWaitingTextIntoTheRecord) {
  show(ActivityScene::create());
  // Actions 19, 20, 25 and 26 share one waiting text, 24 and 31 have their own, and 12 and 18
  // leave the record alone. Every record starts as an enabled type 0 button, so a change to type 2
  // can be told apart.
  struct Case {
    TaskActionType action;
    const char* title;  // null: the press changes nothing
  } cases[] = {{19, "正在领取"}, {20, "正在领取"}, {24, "正在检测"}, {25, "正在领取"},
               {26, "正在领取"}, {31, "下载"},     {12, nullptr},    {18, nullptr}};
  for (const Case& c : cases) {
    // Delegate and cell are new for each case, so a count of 1 belongs to this press.
    RecordingCellDelegate delegate;
    ActivityTableCell* cell = ActivityTableCell::create(600, 96);
    cell->setDelegate(&delegate);
    ActivityData* data = record("1", c.action, "按钮", 0);
    cell->resetData(data, false);
    cell->btnOnClick(cell->getBTN(), engine::ControlEvent::kTouchUpInside);
    // The delegate hears of the press even when the record does not change.
    EXPECT_EQ(delegate.pressed.size(), 1u) << c.action;
    if (c.title) {
      // The waiting state is written into the record, not just onto the button, because the next
      // fill of a cell rebuilds the button from the record.
      EXPECT_EQ(data->getBTNName()->getString(), c.title) << c.action;
      EXPECT_EQ(data->getBTNType(), 2) << c.action;
      EXPECT_FALSE(cell->getBTN()->isEnabled());
      EXPECT_EQ(cell->getBTN()->getTitleForState(engine::ControlState::kDisabled), c.title);
      // A later fill of the same record keeps the disabled button.
      cell->resetData(data, false);
      EXPECT_FALSE(cell->getBTN()->isEnabled());
      EXPECT_EQ(cell->getBTN()->getTitleForState(engine::ControlState::kNormal), c.title);
    } else {
      EXPECT_EQ(data->getBTNName()->getString(), "按钮") << c.action;
      EXPECT_EQ(data->getBTNType(), 0) << c.action;
      EXPECT_TRUE(cell->getBTN()->isEnabled());
    }
  }
}

TEST_F(ActivitySceneTest, TouchedRowExpandsForTheVisitAndNeverCollapses) {
  engine::Array* list = engine::Array::create();
  for (const char* id : {"1", "2", "3"}) list->addObject(record(id, 12, nullptr, 0));
  // The fifth argument leaves the short text unset; the long one keeps its default.
  list->addObject(record("4", 12, nullptr, 0, nullptr));
  ActivityScene* scene = showWith(list);
  ActivityTableView* view = scene->getTableView();
  engine::TableView* table = view->getTable();
  const float width = table->getViewSize().width;
  // The heights depend on the width the texts wrap at, so the record is asked with the table's own
  // width.
  auto* first = engine::as<ActivityData>(list->objectAtIndex(0));
  EXPECT_FLOAT_EQ(view->tableCellSizeForIndex(table, 0).height, first->minHeight(width));

  view->tableCellTouched(table, table->cellAtIndex(0));
  EXPECT_TRUE(view->isExpanded(first->getID()));
  EXPECT_FLOAT_EQ(view->tableCellSizeForIndex(table, 0).height, first->maxHeight(width));
  // The cell is fetched again because the touch may have made the table rebuild its rows, which
  // would leave an earlier pointer out of date.
  auto* row = engine::as<ActivityTableCell>(table->cellAtIndex(0));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isExpanded());
  EXPECT_FLOAT_EQ(row->getContentSize().height, first->maxHeight(width));
  // The list is shorter than the view: its content starts at the view's top.
  EXPECT_FLOAT_EQ(table->getContentOffset().y,
                  table->getViewSize().height - table->getContentSize().height);

  // A second touch neither takes the row out of the set nor adds it twice, so the count stays at
  // 1.
  view->tableCellTouched(table, table->cellAtIndex(0));
  EXPECT_EQ(view->getShowMoreCells()->count(), 1u);
  // A row without a short text cannot be expanded.
  view->tableCellTouched(table, table->cellAtIndex(3));
  EXPECT_EQ(view->getShowMoreCells()->count(), 1u);
}

TEST_F(ActivitySceneTest, ScenePerformsTheRecordsActionAndReportsIt) {
  ActivityScene* scene = showWith(engine::Array::createWithObjects({record("7", 5, "去看看", 1)}));
  ActivityTableCell* cell =
      engine::as<ActivityTableCell>(scene->getTableView()->getTable()->cellAtIndex(0));
  ASSERT_NE(cell, nullptr);
  cell->btnOnClick(cell->getBTN(), engine::ControlEvent::kTouchUpInside);
  // The press goes through the cell to the scene, which reports it to the bridge. The second
  // argument joins the record's name and its button text: "活动7", an underscore and "去看看".
  const auto* event = bridge.last("onEvent");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->arguments[0], "action_click");
  EXPECT_EQ(event->arguments[1], "活动7_去看看");
}

TEST_F(ActivitySceneTest, AListThatCannotBeHadEndsTheWaitingWithTheGuide) {
  UserDataManager::sharedManager()->setIsLogin(true);
  // With an id the request can be made, so the scene is still waiting when the failure is posted;
  // without one it fails on entering.
  UserDataManager::sharedManager()->setUid("10001");  // so that the list is asked for
  ActivityScene* scene = show(ActivityScene::create());
  // Stops the test if no waiting began, as its end would then prove nothing.
  ASSERT_TRUE(scene->isLoadingShown());
  post(ActivityDataManager::kGetActivityListFailed);
  EXPECT_FALSE(scene->isLoadingShown());
  EXPECT_EQ(guidesOn(scene), 1);
  EXPECT_NE(driver->findByText("主人，您获取活动列表失败了！"), nullptr);
  // After a failed answer the empty screen does show the tip, unlike a screen that has asked for
  // nothing.
  EXPECT_TRUE(scene->getTipsLabel()->isVisible());
}

TEST_F(ActivitySceneTest, RefusedClaimShowsTheGuide) {
  // No row is pressed: the failure notification alone must bring up the guide.
  ActivityScene* scene = showWith(engine::Array::create());
  post(ActivityDataManager::kReceiveActivityFailed);
  EXPECT_EQ(guidesOn(scene), 1);
  EXPECT_NE(driver->findByText("主人，您领取奖励失败了哦！"), nullptr);
}

}  // namespace
