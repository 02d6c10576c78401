// The daily task popup headless on a 16:9 and a 4:3 screen: the panel and
// its columns, the rows of the attendance tasks, their buttons and badges,
// and the shell's announcement poll.
#include "features/EverydayTaskCell.h"
#include "features/EverydayTaskLayer.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "ui/KyImageLayer.h"

namespace {

// Keeps the two kinds of press in separate lists, so a button wired to the wrong callback shows
// up. The pointers do not keep the cells alive and are good only while the popup is.
class RecordingTaskDelegate : public TaskTableCellDelegate {
 public:
  void taskTableCellDidToDo(TaskTableCell* cell) override { toDo.push_back(cell); }
  void taskTableCellDidGetAward(TaskTableCell* cell) override { awards.push_back(cell); }
  std::vector<TaskTableCell*> toDo;
  std::vector<TaskTableCell*> awards;
};

// A screen width and the panel width expected on it; the height is 480 in both cases.
struct Screen {
  float width;
  float panel;
};

class EverydayTaskLayerTest : public FeatureSceneTest,
                              public ::testing::WithParamInterface<Screen> {
 protected:
  // The test parameter is already set when the fixture is constructed, so the base class can get
  // the screen size from it.
  EverydayTaskLayerTest() : FeatureSceneTest({GetParam().width, 480}) {}

  // Opens the popup as the lobby does: centred, delegate, reload, z 8.
  EverydayTaskLayer* openPopup() {
    scene = engine::Scene::create();
    driver->run(scene);
    driver->step();
    EverydayTaskLayer* popup = EverydayTaskLayer::create();
    if (!popup) return nullptr;
    popup->setPosition(KyScene::visibleCentre());
    // The delegate has to be in place before the reload, since the cells take it over from the
    // popup when they are made.
    popup->setDelegate(&delegate);
    popup->getTable()->reloadData();
    scene->addChild(popup, 8);
    driver->step();
    return popup;
  }

  // Replaces the task list for the popups opened afterwards; call it before openPopup(), which
  // builds its columns from the list loaded at that time.
  void useAttendance(const std::string& json) {
    folder.write("config_normal/attendance_config.json", json);
    TaskDataManager::sharedManager()->reloadAttendanceConfig();
  }

  // Collects the cells on screen from left to right. The table has no cell for a column out of
  // view, so six entries still give four cells.
  static std::vector<EverydayTaskCell*> rows(EverydayTaskLayer* popup) {
    std::vector<EverydayTaskCell*> shown;
    for (unsigned i = 0; i < popup->getTable()->getNumberOfCells(); ++i) {
      if (auto* cell = engine::as<EverydayTaskCell>(popup->getTable()->cellAtIndex(i))) {
        shown.push_back(cell);
      }
    }
    return shown;
  }

  // Numbers are written as JSON strings. An empty action, icon or tips asks for the default title,
  // the default icon and no badge.
  static std::string entry(int id, int buttonType, const std::string& action,
                           const std::string& icon, const std::string& tips) {
    return "{\"id\": \"" + std::to_string(id) + "\", \"name\": \"任务" + std::to_string(id) +
           "\", \"desc\": \"说明\", \"btn_type\": \"" + std::to_string(buttonType) +
           "\", \"action_str\": \"" + action + "\", \"iconName\": \"" + icon + "\", \"tips\": \"" +
           tips + "\", \"action\": \"12\"}";
  }

  engine::Scene* scene = nullptr;
  RecordingTaskDelegate delegate;
};

TEST_P(EverydayTaskLayerTest, ThePanelAndItsFourColumnsFitTheScreen) {
  EverydayTaskLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  const float panel = GetParam().panel;
  EXPECT_EQ(popup->getPanelWidth(), panel);
  EXPECT_EQ(EverydayTaskLayer::panelWidthFor(GetParam().width), panel);
  EXPECT_EQ(popup->getPanelHeight(), 430);
  EXPECT_EQ(popup->getContentSize(), engine::Size(GetParam().width, 480));
  // Positions count from the popup's centre. For a panel of 700 the table is 660 wide and starts
  // at -330, 20 points inside the left edge, with columns of 165; for 600 it is 560 wide from
  // -280, with columns of 140.
  EXPECT_EQ(popup->getTable()->getViewSize(), engine::Size(panel - 40, 210));
  EXPECT_EQ(popup->getTable()->getPosition(), engine::Vec2(-panel / 2 + 20, -70));
  EXPECT_EQ(popup->getTable()->getTouchPriority(), -131);
  EXPECT_EQ(popup->getCancelBTN()->getPosition(), engine::Vec2(panel / 2 - 15, 205));
  // The notice area is narrower than the table: 622 points from -311 on the wide panel, 522 from
  // -261 on the other.
  EXPECT_EQ(popup->getScrollView()->getViewSize(), engine::Size(panel - 78, 80));
  EXPECT_EQ(popup->getScrollView()->getPosition(), engine::Vec2(-(panel - 78) / 2, -170));
  // The packaged list has five entries: four columns of a quarter each.
  std::vector<EverydayTaskCell*> shown = rows(popup);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(popup->tableCellSizeForIndex(popup->getTable(), 0),
            engine::Size((panel - 40) / 4, 210));
  EXPECT_EQ(shown[0]->getDelegate(), &delegate);
  const float column = (panel - 40) / 4;
  EXPECT_EQ(shown[0]->getToDoBTN()->getPosition(), engine::Vec2(column / 2, 20));
  EXPECT_EQ(shown[0]->getTip()->getPosition(), engine::Vec2(column / 2 + 55, 40));
}

TEST_P(EverydayTaskLayerTest, SixEntriesShowFourAndThreeLeaveASlotEmpty) {
  std::string six = "[";
  // The comma goes in front of every entry but the first, which keeps the array valid JSON.
  for (int i = 1; i <= 6; ++i) six += (i > 1 ? "," : "") + entry(i, 1, "", "", "");
  useAttendance(six + "]");
  EverydayTaskLayer* popup = openPopup();
  EXPECT_EQ(rows(popup).size(), 4u);
  // The first popup leaves the scene before the list under it is replaced.
  popup->removeFromParent();

  useAttendance("[" + entry(1, 1, "", "", "") + "," + entry(2, 1, "", "", "") + "," +
                entry(3, 1, "", "", "") + "]");
  popup = openPopup();
  EXPECT_EQ(rows(popup).size(), 3u);
}

TEST_P(EverydayTaskLayerTest, EachRowShowsItsButtonIconAndBadge) {
  // Row 1 uses the defaults throughout, row 2 has its own icon and badge, and rows 3 and 4 have
  // their own titles, so each default is checked beside an exception.
  useAttendance("[" + entry(1, 1, "", "", "") + "," + entry(2, 0, "", "everyday_sign.png", "3") +
                "," + entry(3, 2, "去看看", "", "") + "," + entry(4, 1, "马上领", "", "") + "]");
  EverydayTaskLayer* popup = openPopup();
  std::vector<EverydayTaskCell*> shown = rows(popup);
  ASSERT_EQ(shown.size(), 4u);
  struct Expected {
    bool claim;
    const char* title;
    const char* icon;
    bool badge;
  };
  // Type 1 shows the claim button, types 0 and 2 the to-do button. Without an action text the
  // title depends on the button: "领取奖励" for a claim, "挑战任务" for a task.
  const Expected expected[] = {{true, "领取奖励", "ico_zhuihun.png", false},
                               {false, "挑战任务", "everyday_sign.png", true},
                               {false, "去看看", "ico_zhuihun.png", false},
                               {true, "马上领", "ico_zhuihun.png", false}};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EverydayTaskCell* row = shown[i];
    KyControlButton* visible = expected[i].claim ? row->getGetAwardBTN() : row->getToDoBTN();
    KyControlButton* hidden = expected[i].claim ? row->getToDoBTN() : row->getGetAwardBTN();
    EXPECT_TRUE(visible->isVisible());
    EXPECT_TRUE(visible->isEnabled());
    EXPECT_FALSE(hidden->isVisible());
    // Being invisible is not enough; the unused button must be disabled as well.
    EXPECT_FALSE(hidden->isEnabled());
    EXPECT_EQ(visible->getTitleForState(engine::ControlState::kNormal), expected[i].title);
    engine::Sprite* image = row->getIconLayer()->getImage();
    ASSERT_NE(image, nullptr);
    // Comparing the frame objects works because the cache hands out the same object for the same
    // name.
    EXPECT_EQ(image->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(expected[i].icon));
    EXPECT_EQ(row->getTip()->isVisible(), expected[i].badge);
    EXPECT_EQ(row->getTipBackground()->isVisible(), expected[i].badge);
    EXPECT_EQ(row->getName()->getString(), "任务" + std::to_string(i + 1));
    EXPECT_EQ(row->getDescribe()->getString(), "说明");
  }
  EXPECT_EQ(shown[1]->getTip()->getString(), "3");

  // These are real taps through the driver, so they also show that nothing covers the buttons. A
  // claim locks its button at once, which keeps a second tap from asking twice.
  ASSERT_TRUE(driver->tapNode(shown[0]->getGetAwardBTN()));
  ASSERT_EQ(delegate.awards.size(), 1u);
  EXPECT_EQ(delegate.awards[0], shown[0]);
  EXPECT_FALSE(shown[0]->getGetAwardBTN()->isEnabled());
  ASSERT_TRUE(driver->tapNode(shown[1]->getToDoBTN()));
  ASSERT_EQ(delegate.toDo.size(), 1u);
}

TEST_P(EverydayTaskLayerTest, AnAnnouncementThereAtOnceIsShownWithoutAPoll) {
  // The answer is set before the popup opens, because the first question is asked during opening.
  bridge.answers.announcement = "今日公告：比赛场开放";
  EverydayTaskLayer* popup = openPopup();
  EXPECT_EQ(popup->getNotice()->getString(), "今日公告：比赛场开放");
  EXPECT_FALSE(popup->isScheduled(&EverydayTaskLayer::updateTip));
  const float height = popup->getNotice()->getContentSize().height;
  // The offset is the view's 80 points less the label's height: a label 120 high gives -40, one 30
  // high gives 50.
  EXPECT_EQ(popup->getScrollView()->getContentOffset(), engine::Vec2(0, 80 - height));
  // Its left middle at the content's origin.
  EXPECT_EQ(popup->getNotice()->getAnchorPoint(), engine::Vec2(0, 0.5f));
  EXPECT_EQ(popup->getNotice()->getPosition(), engine::Vec2(0, 0));
}

TEST_P(EverydayTaskLayerTest, TheNoticeWaitsForTheShellAndStopsAskingOnceItHasIt) {
  EverydayTaskLayer* popup = openPopup();
  EXPECT_EQ(popup->getNotice()->getString(), EverydayTaskLayer::kWaitingText);
  EXPECT_TRUE(popup->isScheduled(&EverydayTaskLayer::updateTip));
  driver->stepSeconds(3.0f);
  EXPECT_EQ(popup->getNotice()->getString(), EverydayTaskLayer::kWaitingText);
  // Remembered to show that a text arriving late does not move the notice.
  const engine::Vec2 offset = popup->getScrollView()->getContentOffset();

  bridge.answers.announcement = "新版本上线";
  // A little over a second is enough for one more poll.
  driver->stepSeconds(1.1f);
  EXPECT_EQ(popup->getNotice()->getString(), "新版本上线");
  EXPECT_FALSE(popup->isScheduled(&EverydayTaskLayer::updateTip));
  EXPECT_EQ(popup->getScrollView()->getContentOffset(), offset);
  // A different answer is offered after the poll has ended; if the popup still asked, the label
  // would change within these two seconds.
  bridge.answers.announcement = "再一条";
  driver->stepSeconds(2.0f);
  EXPECT_EQ(popup->getNotice()->getString(), "新版本上线");
}

TEST_P(EverydayTaskLayerTest, TheCloseButtonRemovesThePopup) {
  EverydayTaskLayer* popup = openPopup();
  // Removal from the scene can drop the last other reference, so this one keeps the popup alive
  // for the checks after the tap.
  engine::RefPtr<EverydayTaskLayer> keep(popup);
  driver->stepSeconds(0.2f);
  ASSERT_TRUE(driver->tapNode(popup->getCancelBTN()));
  EXPECT_EQ(popup->getParent(), nullptr);
  // A timer may stay registered on a node that has left the scene; what must not happen is that it
  // is registered and the node still runs.
  EXPECT_FALSE(popup->isScheduled(&EverydayTaskLayer::updateTip) && popup->isRunning());
}

// Each test above runs once per screen.
INSTANTIATE_TEST_SUITE_P(Widths, EverydayTaskLayerTest,
                         ::testing::Values(Screen{854, 700}, Screen{640, 600}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           // The cast drops the decimals: a float would print with a point, which
                           // is not allowed in a test name. The result is "854PointsWide" or
                           // "640PointsWide".
                           return std::to_string(int(info.param.width)) + "PointsWide";
                         });

}  // namespace
