// The daily-task popup in the lobby: it replaces an earlier one and marks
// the daily popup as shown, and its cells' buttons start the task's action
// and report the task to the platform's analytics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RewardData.h"
#include "data/TaskData.h"
#include "features/TaskTableCell.h"
#include "tests/src/lobby/LobbyTestSupport.h"

namespace {

class HallSceneDailyTaskTest : public LobbyTest {
 protected:
  // Makes a cell that belongs to no popup, so the lobby's callbacks can be called with it
  // directly. The data starts from empty dictionaries and holds only what is set here. Callers
  // keep the cell in a RefPtr for as long as they look at it.
  static TaskTableCell* cellOf(TaskActionType type, std::int64_t gold = 0,
                               const char* description = "每日签到") {
    TaskTableCell* cell = TaskTableCell::create(160, 210);
    TaskData* task = TaskData::create(engine::Dictionary::create());
    task->setType(type);
    task->setDescribe(description ? engine::String::create(description) : nullptr);
    RewardData* reward = RewardData::create(engine::Dictionary::create());
    reward->setGold(gold);
    task->setReward(reward);
    cell->setData(task);
    return cell;
  }

  RecordingHall* lobbyWithTasks() {
    signIn();
    attendanceKnown(1, true);
    RecordingHall* hall = openLobby();
    hall->showEverydayTaskLayer();
    return hall;
  }
};

TEST_F(HallSceneDailyTaskTest, ANewPopupReplacesTheOldAndMarksTheDailyPopupShown) {
  RecordingHall* hall = lobbyWithTasks();
  EverydayTaskLayer* first = hall->getTaskLayer();
  ASSERT_NE(first, nullptr);
  // The extra reference keeps the first popup alive after it is replaced. Its parent can still be
  // asked for, and the new popup cannot come to lie at the same address and pass for the old one.
  engine::RefPtr<EverydayTaskLayer> keep(first);
  EXPECT_TRUE(TaskDataManager::sharedManager()->getDidShowDailyInfo());
  EXPECT_EQ(first->getPosition(), KyScene::visibleCentre());
  EXPECT_EQ(first->getZOrder(), HallScene::kTaskPopupZOrder);
  hall->showEverydayTaskLayer();
  EXPECT_NE(hall->getTaskLayer(), first);
  EXPECT_EQ(first->getParent(), nullptr);
  // Leaving the lobby takes the popup away; the property still holds it.
  // Held here: the lobby that holds it goes with the scene.
  engine::RefPtr<EverydayTaskLayer> second(hall->getTaskLayer());
  // Running another scene makes the lobby leave; the step gives it a frame to do so before the
  // parent is checked.
  driver->run(ProbeScene::create());
  driver->step();
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(HallSceneDailyTaskTest, TheSignInTaskIsClaimedOnceAndItsGoldReported) {
  RecordingHall* hall = lobbyWithTasks();
  engine::RefPtr<TaskTableCell> cell(cellOf(kTaskActionDailyAttendance, 800));
  hall->taskTableCellDidGetAward(cell.get());
  ASSERT_NE(cell->getGetAwardBTN(), nullptr);
  // The disabled button is what keeps a task from being claimed a second time.
  EXPECT_FALSE(cell->getGetAwardBTN()->isEnabled());
  EXPECT_EQ(eventLabels("check_in"), (std::vector<std::string>{"每日签到"}));
  ASSERT_NE(bridge.last("bonus"), nullptr);
  EXPECT_EQ(bridge.last("bonus")->arguments.back(), "2");

  // A task without a description is reported with an empty label. Its reward of 0 adds no bonus
  // call, so the count stays at the 1 from the first cell.
  engine::RefPtr<TaskTableCell> bare(cellOf(kTaskActionDailyAttendance, 0, nullptr));
  hall->taskTableCellDidGetAward(bare.get());
  EXPECT_EQ(eventLabels("check_in").back(), "");
  EXPECT_EQ(bridge.count("bonus"), 1) << "no gold, no bonus";
}

TEST_F(HallSceneDailyTaskTest, TheVipTaskClosesThePopupAndSaysWhetherThePlayerIsOne) {
  RecordingHall* hall = lobbyWithTasks();
  engine::RefPtr<TaskTableCell> cell(cellOf(kTaskActionQuickVIP));
  hall->taskTableCellDidGetAward(cell.get());
  EXPECT_EQ(hall->getTaskLayer(), nullptr);
  EXPECT_EQ(eventLabels("tobe_vip"), (std::vector<std::string>{"无VIP"}));
  // The level is looked up when the button is pressed, so changing the record now alters the next
  // label. This time the other callback is used, which shows that both lead to the same action.
  UserDataManager::sharedManager()->getData()->setVipLevel(1);
  hall->taskTableCellDidToDo(cell.get());
  EXPECT_EQ(eventLabels("tobe_vip").back(), "已是VIP");
}

TEST_F(HallSceneDailyTaskTest, ToDoButtonsStartTheTaskAndNameIt) {
  struct Case {
    TaskActionType type;
    const char* event;
  };
  for (const Case& c :
       {Case{kTaskActionRace, "join_match"}, Case{kTaskActionQuickStart, "open_lucky"},
        Case{kTaskActionTask, "challenge_task"}}) {
    SCOPED_TRACE(c.event);
    // Each round sets the stack and opens a lobby of its own, so an action begun in one round does
    // not decide the next.
    setStack({1});
    RecordingHall* hall = lobbyWithTasks();
    // Holds the lobby through the steps below, even if the action it starts leads to another
    // scene.
    engine::RefPtr<RecordingHall> keep(hall);
    engine::RefPtr<TaskTableCell> cell(cellOf(c.type));
    hall->taskTableCellDidToDo(cell.get());
    EXPECT_EQ(eventLabels(c.event).size(), 1u);
    driver->stepSeconds(1.1f);
    // Empties the recorded calls, so that each round counts its own events alone.
    bridge.calls.clear();
  }
}

TEST_F(HallSceneDailyTaskTest, WithoutALoginTheCellsDoNothing) {
  RecordingHall* hall = lobbyWithTasks();
  // The login is dropped only after the lobby and its popup are up, so it is the callbacks
  // themselves that have to notice it.
  UserDataManager::sharedManager()->setIsLogin(false);
  engine::RefPtr<TaskTableCell> cell(cellOf(kTaskActionDailyAttendance, 800));
  hall->taskTableCellDidGetAward(cell.get());
  hall->taskTableCellDidToDo(cell.get());
  // The button stays enabled because the claim was turned away before it was marked as made.
  EXPECT_TRUE(cell->getGetAwardBTN()->isEnabled());
  EXPECT_TRUE(eventLabels("check_in").empty());
  EXPECT_NE(guideOn(hall, 101), nullptr);
  // A cell without a task does nothing either.
  UserDataManager::sharedManager()->setIsLogin(true);
  // With the login back, the missing task is the only thing left to stop the claim.
  engine::RefPtr<TaskTableCell> empty(TaskTableCell::create(160, 210));
  hall->taskTableCellDidGetAward(empty.get());
  // The count covers the whole test, so it also shows that the 800 gold of the refused claim was
  // not reported.
  EXPECT_EQ(bridge.count("bonus"), 0);
}

}  // namespace
