#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/TableView.h"
#include "engine/testing/EngineSingletons.h"

namespace engine {
namespace {

// Rows of given heights, every cell tagged "row"; records the callbacks.
class Rows : public TableViewDataSource, public TableViewDelegate {
 public:
  std::vector<float> heights;
  std::vector<std::string> events;
  unsigned made = 0;

  Size tableCellSizeForIndex(TableView*, unsigned idx) override { return {200, heights[idx]}; }
  TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
    TableViewCell* cell = table->dequeueCell("row");
    if (!cell) {
      cell = TableViewCell::create();
      cell->setReuseIdentifier("row");
      ++made;
    }
    return cell;
  }
  unsigned numberOfCellsInTableView(TableView*) override { return unsigned(heights.size()); }
  void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
  void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
  int scrolls = 0;
  void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
  void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }

 private:
  void note(const char* what, TableViewCell* cell) {
    events.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
  }
};

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = Node::create();
    root_->retain();
    root_->onEnter();
  }
  void TearDown() override {
    root_->onExit();
    root_->release();
    TouchDispatcher::getInstance().removeAllHandlers();
    EngineSingletons::releaseAll();
  }
  TableView* makeTable(TableViewFillOrder order) {
    TableView* table = TableView::create(&rows_, {200, 100});
    table->setVerticalFillOrder(order);
    table->setTableDelegate(&rows_);
    table->setPosition(0, 0);
    root_->addChild(table);
    return table;
  }

  Node* root_ = nullptr;
  Rows rows_;
};

TEST_F(TableViewTest, TopDownRowsSitBelowTheSumOfTheHeightsAboveThem) {
  rows_.heights = {30, 50, 40, 60};
  TableView* table = makeTable(TableViewFillOrder::kTopDown);
  EXPECT_EQ(table->getContentSize(), (Size{200, 180}));
  EXPECT_EQ(table->offsetFromIndex(0), (Vec2{0, 150}));
  EXPECT_EQ(table->offsetFromIndex(1), (Vec2{0, 100}));
  EXPECT_EQ(table->offsetFromIndex(3), (Vec2{0, 0}));
  // The first load shows the top: rows 0 to 2 meet the 100-point view.
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, -80}));
  EXPECT_NE(table->cellAtIndex(0), nullptr);
  EXPECT_NE(table->cellAtIndex(2), nullptr);
  EXPECT_EQ(table->cellAtIndex(3), nullptr);
}

TEST_F(TableViewTest, BottomUpAndHorizontalRowsStartAtTheOrigin) {
  rows_.heights = {30, 50, 40};
  TableView* table = makeTable(TableViewFillOrder::kBottomUp);
  EXPECT_EQ(table->offsetFromIndex(0), (Vec2{0, 0}));
  EXPECT_EQ(table->offsetFromIndex(2), (Vec2{0, 80}));
  table->setDirection(ScrollViewDirection::kHorizontal);
  EXPECT_EQ(table->getContentSize(), (Size{600, 100}));
  EXPECT_EQ(table->offsetFromIndex(2), (Vec2{400, 0}));
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(TableViewTest, ScrollingRecyclesCellsThatCarryTheirNewIndex) {
  rows_.heights = std::vector<float>(50, 20);
  TableView* table = makeTable(TableViewFillOrder::kTopDown);
  unsigned made = rows_.made;
  EXPECT_LE(made, 6u);
  table->setContentOffset({0, -500});
  EXPECT_EQ(rows_.made, made);                       // all reused
  table->setViewSize({200, 40});                     // fewer rows shown: cells wait for reuse
  EXPECT_EQ(table->dequeueCell("header"), nullptr);  // only "row" cells wait
  EXPECT_NE(table->dequeueCell("row"), nullptr);
  table->setViewSize({200, 100});
  table->setContentOffset({0, -500});
  TableViewCell* cell = table->cellAtIndex(22);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getIdx(), 22u);
  EXPECT_EQ(cell->getPosition(), table->offsetFromIndex(22));
}

TEST_F(TableViewTest, ReloadKeepsTheOffsetInsideShrunkenBounds) {
  rows_.heights = std::vector<float>(10, 20);
  TableView* table = makeTable(TableViewFillOrder::kTopDown);
  table->setContentOffset({0, -20});
  table->reloadData();
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, -20}));
  rows_.heights = {20, 20};
  table->reloadData();
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, 60}));
  EXPECT_EQ(table->getContainer()->getChildrenCount(), 2u);
  rows_.heights.clear();
  table->reloadData();
  EXPECT_EQ(table->getContainer()->getChildrenCount(), 0u);
}

TEST_F(TableViewTest, TapTouchesTheRowAndDragOnlyHighlightsIt) {
  rows_.heights = std::vector<float>(10, 20);
  makeTable(TableViewFillOrder::kTopDown);
  // Top-down from the top: y 80..100 of the view is row 0, 60..80 row 1.
  TouchDispatcher::getInstance().touchBegan(1, {50, 70});
  TouchDispatcher::getInstance().touchMoved(1, {52, 71});
  TouchDispatcher::getInstance().touchEnded(1, {52, 71});
  EXPECT_EQ(rows_.events, (std::vector<std::string>{"highlight 1", "unhighlight 1", "touched 1"}));
  rows_.events.clear();
  TouchDispatcher::getInstance().touchBegan(1, {50, 90});
  TouchDispatcher::getInstance().touchMoved(1, {50, 60});
  TouchDispatcher::getInstance().touchEnded(1, {50, 40});
  EXPECT_EQ(rows_.events, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));
}

TEST_F(TableViewTest, ViewSizeChangesShowMoreRowsAndScrollsAreReported) {
  rows_.heights = std::vector<float>(20, 20);
  TableView* table = makeTable(TableViewFillOrder::kTopDown);
  EXPECT_EQ(table->getContainer()->getChildrenCount(), 5u);
  table->setViewSize({200, 200});
  EXPECT_EQ(table->getContainer()->getChildrenCount(), 10u);
  int before = rows_.scrolls;
  table->setContentOffset({0, -100});
  EXPECT_EQ(rows_.scrolls, before + 1);
  table->setTouchPriority(-132);
  EXPECT_EQ(table->getTouchPriority(), -132);
}

}  // namespace
}  // namespace engine
