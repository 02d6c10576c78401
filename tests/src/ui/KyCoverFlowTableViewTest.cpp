/*
 * Tests a carousel whose cells form a ring that is turned by swipes, drags and taps. One owner
 * object serves as data source and delegate: it hands out the cells and writes selections and
 * changes of the centre as strings. Touches are given relative to the carousel's node through
 * at(), and expected places are multiples of s(), the distance between neighbours. A release
 * changes the centre index at once, while the cells take a moment longer to reach their places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyCoverFlowTableView.h"

namespace {

// Cells of one sprite each; records what the carousel reports.
class RecordingCarouselOwner : public KyCoverFlowTableViewDataSource,
                               public KyCoverFlowTableViewDelegate {
 public:
  engine::Node* coverFlowTableCellAtIndex(KyCoverFlowTableView*, unsigned) override {
    engine::Node* cell = engine::Node::create();
    cell->setContentSize({200, 200});
    // The sprite must be the first child, because opacityOf() reads the dimming from it and not
    // from the cell.
    cell->addChild(engine::Sprite::create());
    return cell;
  }
  unsigned numberOfCellsInCoverFlowTableView(KyCoverFlowTableView*) override { return cells; }
  engine::Size coverFlowTableCellSize(KyCoverFlowTableView*) override { return cellSize; }
  void coverFlowTableDidSelectedCell(KyCoverFlowTableView*, unsigned index) override {
    events.push_back("selected " + std::to_string(index));
  }
  void coverFlowTableDidChangeCenterCell(KyCoverFlowTableView*, unsigned index) override {
    events.push_back("centre " + std::to_string(index));
  }

  // A test that needs other values sets them before show(), which creates the carousel with this
  // owner.
  unsigned cells = 3;
  engine::Size cellSize{200, 200};
  std::vector<std::string> events;
};

class KyCoverFlowTableViewTest : public test_support::InterfaceKitFixture {
 protected:
  KyCoverFlowTableView* show() {
    // The owner goes in twice, here as data source and below as delegate; without the second call
    // no event would be recorded.
    view_ = KyCoverFlowTableView::create(&owner_, {854, 300});
    EXPECT_NE(view_, nullptr);
    view_->setKyDelegate(&owner_);
    view_->setAnchorPoint({0, 0});
    view_->setPosition(0, 0);
    scene()->addChild(view_);
    driver().step();
    return view_;
  }
  // A point given in the carousel node's coordinates, in the world.
  engine::Vec2 at(float x, float y = 0) const {
    return view_->getNode()->convertToWorldSpace({x, y});
  }
  engine::Node* cell(int index) const {
    return engine::as<engine::Node>(view_->getCells()->objectAtIndex(std::size_t(index)));
  }
  // Needs a cell with at least one child, since front() on an empty list is undefined.
  static std::uint8_t opacityOf(engine::Node* cell) {
    return cell->getChildren().front()->getOpacity();
  }
  float s() const { return view_->getSpacing(); }

  RecordingCarouselOwner owner_;
  KyCoverFlowTableView* view_ = nullptr;
};

TEST_F(KyCoverFlowTableViewTest, ThreeCellsAfterAReloadStandAroundTheThirdOne) {
  show();
  // The spacing is 0.35 of the view's width, 0.35 × 854 = 298.9.
  EXPECT_FLOAT_EQ(s(), float(0.35 * 854));
  // The centre is the last of the three cells, so the ring wraps at once: cell 0 follows it on the
  // right and cell 1 stands on the left.
  EXPECT_EQ(view_->getCentreIndex(), 2);
  EXPECT_EQ(view_->getSelectedCell(), cell(2));
  EXPECT_EQ(view_->dIndexWithIndex(0), 1);
  EXPECT_EQ(view_->dIndexWithIndex(1), -1);
  EXPECT_EQ(view_->dIndexWithIndex(2), 0);
  EXPECT_EQ(cell(0)->getPosition(), engine::Vec2(s(), 0));
  EXPECT_EQ(cell(1)->getPosition(), engine::Vec2(-s(), 0));
  EXPECT_EQ(cell(2)->getPosition(), engine::Vec2(0, 0));
  EXPECT_FLOAT_EQ(cell(0)->getScale(), 0.7f);
  EXPECT_FLOAT_EQ(cell(2)->getScale(), 1.0f);
  EXPECT_EQ(opacityOf(cell(0)), 105);
  EXPECT_EQ(opacityOf(cell(1)), 105);
  EXPECT_EQ(opacityOf(cell(2)), 255);
  // The z-order is minus twice the number of places from the centre: 0, -2 and, on a ring of four,
  // -4. Nearer cells are thus drawn over farther ones.
  EXPECT_EQ(cell(2)->getZOrder(), 0);
  EXPECT_EQ(cell(1)->getZOrder(), -2);
  ASSERT_NE(view_->getParticle(), nullptr);
  EXPECT_EQ(view_->getParticle()->getPosition(), engine::Vec2(0, -120));
}

TEST_F(KyCoverFlowTableViewTest, OnAnEvenRingTheCellOppositeTheCentreIsOnTheLeft) {
  owner_.cells = 4;
  show();
  // Centre 2: cell 0 is two places away on both sides.
  EXPECT_EQ(view_->dIndexWithIndex(0), -2);
  EXPECT_EQ(view_->dIndexWithIndex(3), 1);
  EXPECT_EQ(cell(0)->getZOrder(), -4);
  // A position is rounded to the nearest place: 0.6 of a spacing already counts as one place to
  // the right, cell 3, while 0.4 still belongs to the centre, cell 2.
  EXPECT_EQ(view_->cellIndexWithPosition({-2 * s(), 0}), 0);
  EXPECT_EQ(view_->cellIndexWithPosition({s() * 0.6f, 0}), 3);
  EXPECT_EQ(view_->cellIndexWithPosition({s() * 0.4f, 0}), 2);
  EXPECT_EQ(view_->cellIndexWithPosition({-s() * 0.6f, 0}), 1);
}

TEST_F(KyCoverFlowTableViewTest, SwipesTurnTheRingByOneCellAndWrap) {
  show();
  // A swipe of 6 points is just long enough to turn the ring. Leftwards the index goes up, and
  // from 2 it wraps to 0.
  driver().drag(at(0), at(-6), 1);  // left: from the last cell to 0
  EXPECT_EQ(view_->getCentreIndex(), 0);
  driver().drag(at(0), at(6), 1);  // right: from 0 to the last cell
  EXPECT_EQ(view_->getCentreIndex(), 2);
  // A longer swipe still turns by a single cell, from 2 to 1.
  driver().drag(at(0), at(40), 3);
  EXPECT_EQ(view_->getCentreIndex(), 1);
  EXPECT_EQ(owner_.events, (std::vector<std::string>{"centre 0", "centre 2", "centre 1"}));
  // The turn takes about 0.1 s, so positions are read only after 0.15 s.
  driver().stepSeconds(0.15f);
  EXPECT_EQ(cell(1)->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(view_->getSelectedCell(), cell(1));
}

TEST_F(KyCoverFlowTableViewTest, ATouchEndingExactlyFivePointsAwayOnlyResettlesTheRing) {
  show();
  // Five points is neither gesture: a swipe needs more, as the 6 points in the test above, and a
  // tap would have recorded "selected 2".
  driver().drag(at(0), at(5), 1);
  EXPECT_EQ(view_->getCentreIndex(), 2);
  EXPECT_TRUE(owner_.events.empty());
  EXPECT_FLOAT_EQ(cell(2)->getScale(), 1.0f);  // the pressed feedback is undone
}

TEST_F(KyCoverFlowTableViewTest, ATapOnTheCentreSelectsItAndOneOnASideCellBringsItToTheCentre) {
  show();
  driver().touchDown(at(0));
  EXPECT_FLOAT_EQ(cell(2)->getScale(), 1.05f);  // pressed
  driver().touchUp(at(0));
  EXPECT_EQ(owner_.events, std::vector<std::string>{"selected 2"});
  EXPECT_FLOAT_EQ(cell(2)->getScale(), 1.0f);
  EXPECT_EQ(cell(2)->getPosition(), engine::Vec2(0, 0));

  // The cell one spacing to the left is cell 1. A tap there turns the ring, and the last event is
  // a change of centre, not a selection.
  driver().tap(at(-s()));
  EXPECT_EQ(owner_.events.back(), "centre 1");
  driver().step(3);  // under way over 0.1 s
  EXPECT_GT(cell(1)->getPositionX(), -s());
  EXPECT_LT(cell(1)->getPositionX(), 0);
  driver().stepSeconds(0.1f);
  EXPECT_EQ(cell(1)->getPosition(), engine::Vec2(0, 0));
  // The two cells have swapped their looks: the new centre is opaque and the old one is dimmed to
  // 105.
  EXPECT_EQ(opacityOf(cell(1)), 255);
  EXPECT_EQ(opacityOf(cell(2)), 105);
  EXPECT_EQ(view_->getParticle()->getPosition(), engine::Vec2(0, -120));
}

TEST_F(KyCoverFlowTableViewTest, ATouchAboveTheBandIsNotTaken) {
  show();
  driver().tap(at(-s(), 140));
  // The band ends between 138 and 139 above the node's origin. A drag of 50 would turn the ring if
  // it were taken, so the silence comes from the height alone.
  driver().drag(at(0, 139), at(-50, 139), 2);
  EXPECT_TRUE(owner_.events.empty());
  EXPECT_EQ(view_->getCentreIndex(), 2);
  driver().tap(at(-s(), 138));
  EXPECT_EQ(owner_.events, std::vector<std::string>{"centre 1"});
}

TEST_F(KyCoverFlowTableViewTest, AZeroCellSizeLeavesTheCarouselEmptyAndDeaf) {
  owner_.cellSize = {0, 0};
  show();
  // The cell array is null here, not empty, so the cell() helper must not be used in this state.
  EXPECT_EQ(view_->getCells(), nullptr);
  EXPECT_EQ(view_->getSelectedCell(), nullptr);
  driver().tap(at(0));
  driver().drag(at(0), at(60), 2);
  EXPECT_TRUE(owner_.events.empty());
}

TEST_F(KyCoverFlowTableViewTest, NoCellsAtAllTakeNoTouch) {
  owner_.cells = 0;
  show();
  EXPECT_EQ(view_->getCount(), 0);
  driver().tap(at(0));
  driver().drag(at(0), at(-60), 2);
  EXPECT_TRUE(owner_.events.empty());
}

TEST_F(KyCoverFlowTableViewTest,
       DraggingHalfASpacingSendsTheRightCellBackSmallAndDimThroughTheMiddle) {
  show();
  driver().touchDown(at(0));
  driver().touchMove(at(s() / 2));
  EXPECT_TRUE(view_->isDraggingRing());
  EXPECT_NEAR(cell(2)->getPositionX(), s() / 2, 0.01f);   // the centre follows the finger
  EXPECT_NEAR(cell(1)->getPositionX(), -s() / 2, 0.01f);  // the left one comes in
  // The right cell has to take the free place on the left, so it moves against the finger and
  // twice as fast: from s by 2 × s / 2 to 0.
  EXPECT_NEAR(cell(0)->getPositionX(), 0, 0.01f);         // the right one crosses behind
  // Halfway across, the cell is smaller and dimmer than at either side, 0.4 against 0.7 and 55
  // against 105, which keeps the crossing behind the centre unobtrusive.
  EXPECT_NEAR(cell(0)->getScale(), 0.4f, 0.01f);
  EXPECT_NEAR(opacityOf(cell(0)), 55, 1);
  EXPECT_EQ(cell(0)->getZOrder(), -2);  // z-orders stay while dragging
  EXPECT_NEAR(view_->getParticle()->getPositionX(), s() / 2, 0.01f);
  driver().touchUp(at(s() / 2));
  EXPECT_EQ(owner_.events, std::vector<std::string>{"centre 1"});
}

TEST_F(KyCoverFlowTableViewTest, ADragBeyondOneSpacingFreezesTheRingAndTheReleaseStillTurnsIt) {
  show();
  driver().touchDown(at(0));
  driver().touchMove(at(100));
  float frozen = cell(2)->getPositionX();
  EXPECT_NEAR(frozen, 100, 0.01f);
  // A move of more than one spacing is not applied, so the cells stay where the last accepted
  // move, 100, left them. The release is still measured from the touch's start, and so it turns
  // the ring to the right.
  driver().touchMove(at(s() + 20));
  EXPECT_EQ(cell(2)->getPositionX(), frozen);
  driver().touchUp(at(s() + 20));
  EXPECT_EQ(owner_.events, std::vector<std::string>{"centre 1"});
}

TEST_F(KyCoverFlowTableViewTest, OnALargerRingTheDragOpacitiesStayWithinRange) {
  owner_.cells = 5;
  show();
  driver().touchDown(at(0));
  // The sum in the next comment comes to about 321. Stored in eight bits without a limit it would
  // wrap to 321 - 256 = 65 and the cell would turn dark instead of opaque.
  driver().touchMove(at(100));
  // Cell 0, two places left, would reach 155 + 100 × 498 / 299, more than 255.
  EXPECT_EQ(opacityOf(cell(0)), 255);
  for (int i = 0; i < 5; ++i) EXPECT_LE(opacityOf(cell(i)), 255);
  // A cancelled touch ends the drag but does not move the cells back.
  driver().touchCancel();
  EXPECT_FALSE(view_->isDraggingRing());
  EXPECT_NEAR(cell(2)->getPositionX(), 100, 0.01f);  // kept until the next layout
}

}  // namespace
