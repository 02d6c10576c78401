// A small game flow built only from engine classes and driven headless by the
// test kit: a fade into a list screen, a scroll and a tap in its table, an
// edit, and a slide-in transition out of it, each checked on the tree dump.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/EaseOut.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemFont.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionScene.h"
#include "engine/testing/NodeFinder.h"
#include "engine/testing/TestDriver.h"
#include "engine/testing/TreeDump.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The old scene lifts away upwards and uncovers the new one, which stands
// still underneath: the way the screens' own slide-in works.
class SlideOpenTransition : public TransitionScene {
 public:
  static SlideOpenTransition* create(float duration, Scene* scene) {
    auto* transition = new SlideOpenTransition();
    return finishCreate(transition, transition->initWithDuration(duration, scene));
  }
  void sceneOrder() override { setInSceneOnTop(false); }
  void onEnter() override {
    TransitionScene::onEnter();
    getInScene()->setPosition(0, 0);
    float lift = Director::getInstance()->getWinSize().height - 0.5f;
    getOutScene()->runAction(Sequence::create(
        EaseOut::create(MoveBy::create(getDuration(), {0, lift}), 2.0f),
        CallFunc::create(this, callfuncSelector(&TransitionScene::finish)), nullptr));
  }

 protected:
  SlideOpenTransition() = default;
};

class RowSource : public TableViewDataSource, public TableViewDelegate, public EditBoxDelegate {
 public:
  Size tableCellSizeForIndex(TableView*, unsigned) override { return {300, 40}; }
  unsigned numberOfCellsInTableView(TableView*) override { return 20; }
  TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
    TableViewCell* cell = table->dequeueCell("row");
    if (!cell) {
      cell = TableViewCell::create();
      cell->setReuseIdentifier("row");
      Label* label = Label::create("", "Arial", 20);
      label->setTag(1);
      label->setAnchorPoint({0, 0});
      cell->addChild(label);
    }
    static_cast<Label*>(cell->getChildByTag(1))->setString("row " + std::to_string(idx));
    return cell;
  }
  void tableCellTouched(TableView*, TableViewCell* cell) override {
    touched.push_back(cell->getIdx());
  }
  void editBoxTextChanged(EditBox*, const std::string& text) override { edits.push_back(text); }
  void editBoxReturn(EditBox* box) override { returned = box->getText(); }

  std::vector<unsigned> touched;
  std::vector<std::string> edits;
  std::string returned;
};

std::string sizeOf(const Node* node) {
  char text[64];
  std::snprintf(text, sizeof text, "%gx%g", node->getContentSize().width,
                node->getContentSize().height);
  return text;
}

class SampleSceneTest : public ::testing::Test {
 protected:
  Scene* makeLobby() {
    Scene* lobby = Scene::create();
    lobby->setTag(100);
    lobby->addChild(LayerColor::create({0, 64, 0, 255}), -1);
    Label* title = Label::create("麻将", "Arial", 40);
    title->setPosition(427, 400);
    lobby->addChild(title, 1);
    MenuItemFont* start = MenuItemFont::create("开始");
    start->setCallback([this](Ref* sender) { onStart(sender); });
    start->setTag(101);
    Menu* menu = Menu::create(start, nullptr);
    menu->setPosition(427, 200);
    lobby->addChild(menu, 2);
    return lobby;
  }

  Scene* makeList() {
    Scene* list = Scene::create();
    list->setTag(200);
    TableView* table = TableView::create(&rows, {300, 200});
    table->setTag(201);
    table->setTableDelegate(&rows);
    table->setVerticalFillOrder(TableViewFillOrder::kTopDown);
    table->setPosition(20, 40);
    table->reloadData();
    list->addChild(table);
    EditBox* name = EditBox::create({200, 40});
    name->setTag(202);
    name->setPosition(600, 300);
    name->setPlaceHolder("昵称");
    name->setMaxLength(8);
    name->setDelegate(&rows);
    list->addChild(name);
    ControlButton* next = ControlButton::create("下一页", "Arial", 24);
    next->setTag(203);
    next->setPosition(600, 100);
    next->addHandler(this, ControlEvent::kTouchUpInside, [this](Ref*, ControlEvent) {
      Scene* end = Scene::create();
      end->setTag(300);
      end->addChild(Label::create("完", "Arial", 30));
      Director::getInstance()->replaceScene(SlideOpenTransition::create(1.0f, end));
    });
    list->addChild(next);
    return list;
  }

  void onStart(Ref*) {
    ++starts;
    Director::getInstance()->replaceScene(
        TransitionFade::create(TransitionFade::kDefaultDuration, makeList()));
  }

  TestDriver driver;
  RowSource rows;
  int starts = 0;
};

TEST_F(SampleSceneTest, FadeScrollTapEditAndSlideHeadless) {
  // The lobby, whole.
  driver.run(makeLobby());
  Node* title = driver.findByText("麻将");
  Node* start = driver.findByTag(101);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(driver.dump(),
            "Scene tag=100 pos=(0,0) size=(854x480) anchor=(0.5,0.5) z=0\n"
            "  LayerColor pos=(0,0) size=(854x480) anchor=(0.5,0.5) z=-1 | color=(0,64,0) "
            "opacity=255\n"
            "  Label pos=(427,400) size=(" +
                sizeOf(title) +
                ") anchor=(0.5,0.5) z=1 | \"麻将\"\n"
                "  Menu pos=(427,200) size=(854x480) anchor=(0.5,0.5) z=2\n"
                "    MenuItemFont tag=101 pos=(0,0) size=(" +
                sizeOf(start) +
                ") anchor=(0.5,0.5) z=0 | enabled\n"
                "      Label pos=(0,0) size=(" +
                sizeOf(start) + ") anchor=(0,0) z=0 | \"开始\"\n");

  // Into the list through the fade; touches are ignored meanwhile.
  EXPECT_TRUE(driver.tapText("开始"));
  EXPECT_EQ(starts, 1);
  driver.step();
  ASSERT_TRUE(driver.runningScene()->isTransition());
  EXPECT_THAT(driver.dump(), HasSubstr("TransitionFade"));
  driver.tapNode(start);
  EXPECT_EQ(starts, 1);
  driver.stepSeconds(1.0f);
  driver.step();
  ASSERT_EQ(driver.runningScene()->getTag(), 200);

  // The table starts at its top row. A drag up by 100 points scrolls by the
  // part beyond the drag threshold (the first move of 10 points makes it a
  // drag) and shows rows 2 to 7.
  auto* table = static_cast<TableView*>(driver.findByTag(201));
  std::string dump = driver.dump();
  EXPECT_THAT(dump, HasSubstr("TableView tag=201 pos=(20,40) size=(300x200)"));
  EXPECT_THAT(dump, HasSubstr("offset=(0, -600) content=300x800"));
  EXPECT_THAT(dump, HasSubstr("| \"row 0\""));
  EXPECT_THAT(dump, Not(HasSubstr("\"row 6\"")));
  Vec2 from{170, 100};
  driver.touchDown(from);
  for (int i = 1; i <= 10; ++i) {
    driver.touchMove(from + Vec2(0, 10.0f * i));
    driver.step();
  }
  for (int i = 0; i < 10; ++i) driver.step();  // holds still: nothing left to glide
  driver.touchMove(from + Vec2(0, 100));
  driver.touchUp(from + Vec2(0, 100));
  driver.stepSeconds(2.0f);
  dump = driver.dump();
  EXPECT_THAT(dump, HasSubstr("offset=(0, -510) content=300x800"));
  EXPECT_THAT(dump, Not(HasSubstr("\"row 0\"")));
  EXPECT_THAT(dump, Not(HasSubstr("\"row 1\"")));
  EXPECT_THAT(dump, HasSubstr("| \"row 2\""));
  EXPECT_THAT(dump, HasSubstr("| \"row 7\""));
  EXPECT_TRUE(rows.touched.empty());

  // A tap on a row reports it: row 4 lies at content y 600..640, in view at
  // 90..130 above the table's corner.
  driver.tap({20 + 150, 40 + 120});
  EXPECT_EQ(rows.touched, std::vector<unsigned>{4});
  EXPECT_EQ(table->getContentOffset(), Vec2(0, -510));

  // An edit: focus by a tap, type, delete, return.
  Node* box = driver.findByTag(202);
  EXPECT_THAT(TreeDump::describeNode(box), HasSubstr("text=\"昵称\""));
  driver.tapNode(box);
  EXPECT_TRUE(driver.typeText("张三"));
  EXPECT_TRUE(driver.typeText("!"));
  EXPECT_TRUE(driver.deleteBackward());
  EXPECT_THAT(TreeDump::describeNode(box), HasSubstr("text=\"张三\" editing"));
  EXPECT_TRUE(driver.pressReturn());
  EXPECT_EQ(rows.returned, "张三");
  EXPECT_EQ(rows.edits, (std::vector<std::string>{"张三", "张三!", "张三"}));
  EXPECT_FALSE(driver.typeText("x"));

  // Out through the slide: the list lifts by the window height less half a
  // point while the end screen stands at (0, 0) below it.
  Scene* list = driver.runningScene();
  list->retain();
  EXPECT_TRUE(driver.tapText("下一页"));
  driver.step();
  ASSERT_TRUE(driver.runningScene()->isTransition());
  auto* slide = static_cast<TransitionScene*>(driver.runningScene());
  EXPECT_FALSE(slide->isInSceneOnTop());
  driver.stepSeconds(0.5f);
  EXPECT_GT(list->getPositionY(), 479.5f / 2);  // eased: past half-way at half time
  EXPECT_EQ(slide->getInScene()->getPosition(), Vec2(0, 0));
  driver.stepSeconds(0.5f);
  driver.step();
  EXPECT_FLOAT_EQ(list->getPositionY(), 479.5f);
  list->release();
  ASSERT_EQ(driver.runningScene()->getTag(), 300);
  Node* end = driver.findByText("完");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(driver.dump(),
            "Scene tag=300 pos=(0,0) size=(854x480) anchor=(0.5,0.5) z=0\n"
            "  Label pos=(0,0) size=(" +
                sizeOf(end) + ") anchor=(0.5,0.5) z=0 | \"完\"\n");
}

}  // namespace
}  // namespace engine
