/*
 * Scores a fixed thirteen-tile hand through the real scorer and compares the results with what the
 * waiting-tile panel displays, then checks how a static hand is laid out. The panel tests share
 * one path: table() builds the seat, expectedFans() asks the scorer for the answer on a second
 * table, and the static helpers read labels, frame and mark back from the panel's direct children.
 * Expected fans are therefore computed, while counts, odds and positions are literal numbers tied
 * to the tiles listed in table(). The hand tests need no table and use playerTiles() instead.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/PlayerData.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "game/ActionData.h"
#include "game/CalculateFan.h"
#include "game/SeatTaskData.h"
#include "game/SettlementData.h"
#include "table/HandLayer.h"
#include "table/MeldLayer.h"
#include "table/TileMenuItem.h"
#include "table/TingLayer.h"
#include "tests/support/TableBuilder.h"
#include "ui/KyAlertView.h"

namespace {

// A waits on 10 and 12 (two pairs): 1-9 of characters, East East, West West.
class TingLayerTest : public TableWidgetTest {
 protected:
  // The tiles are chosen together: changing the hand or the wall also changes the counts and
  // percentages expected below. withItem turns the fan and odds hints on, redouble is a number of
  // doublings (1 gives twice the fans), and a taskAward above 0 becomes a task factor.
  SeatData* table(bool withItem, int redouble = 0, int taskAward = 0) {
    TableBuilder builder;
    builder.a.hand = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 12, 12};
    builder.b.hand = {1, 1, 2, 3, 5, 5, 6, 7, 8, 14, 14, 15, 15};
    builder.wall = {10, 3, 5, 7};  // one East left unseen, no West
    builder.eachPoint = 10;
    SeatData* seat = builder.build();
    seat->getA()->setStartHintTingAndPoint(withItem);
    seat->getATiles()->setRedouble(redouble);
    if (taskAward > 0) {
      // The task record carries its numbers as strings, the award included. The status is set as
      // well as the task, so that the factor takes part in the score.
      auto* task = engine::Dictionary::create();
      task->setObject(engine::String::create("4"), "action");
      task->setObject(engine::String::createWithFormat("%d", taskAward), "redouble");
      seat->setTaskData(SeatTaskData::create(task));
      seat->getATiles()->setTaskStatus(true);
    }
    return seat;
  }
  // The scorer's own answer for a win on the tile, on a fresh table.
  int expectedFans(bool withItem, int redouble, int code) {
    // A separate table is built because setLastAction changes the seat; the seat under test stays
    // without a winning action. The task award is left at its default of 0, so a test that wants
    // the task factor multiplies it in itself.
    SeatData* seat = table(withItem, redouble);
    engine::Array* cards = tiles({code});
    seat->setLastAction(ActionData::create(seat->getA()->getUid(), kActionTypeChowWin, cards));
    SettlementData* result = CalculateFan::calculateWithSeatData(seat);
    // The score is the product of points, doublings and mission factor. A hand the scorer rejects
    // counts as 0, which is why the tests first assert that the result is above 0: two zeros would
    // otherwise agree and prove nothing.
    return result ? result->getAllPoint() * result->getDoubleTimes() * result->getMissionReward()
                  : 0;
  }
  // Collects label strings in child order, so the comparisons below fix the order of the labels as
  // well as their wording. Labels nested deeper than the direct children are not found.
  static std::vector<std::string> texts(engine::Node* cell) {
    std::vector<std::string> found;
    for (engine::Node* child : cell->getChildren()) {
      if (auto* label = engine::as<engine::Label>(child)) found.push_back(label->getString());
    }
    return found;
  }
  // Returns the first nine-slice sprite among the direct children, or nullptr when there is none.
  static engine::Scale9Sprite* frameOf(TingLayer* layer) {
    for (engine::Node* child : layer->getChildren()) {
      if (auto* frame = engine::as<engine::Scale9Sprite>(child)) return frame;
    }
    return nullptr;
  }
  // Compares the displayed sprite frame rather than a node name or tag, so the check holds only
  // while the mark is a direct child sprite showing exactly this frame.
  static bool hasMark(engine::Node* cell) {
    auto* mark = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("hupaibuneng.png");
    for (engine::Node* child : cell->getChildren()) {
      auto* sprite = engine::as<engine::Sprite>(child);
      if (sprite && sprite->isFrameDisplayed(mark)) return true;
    }
    return false;
  }
};

TEST_F(TingLayerTest, TheTingPanelShowsFansCountsAndOddsFromTheScorer) {
  // The order of the tiles passed in is the order of the waits: index 0 is the East (10) and index
  // 1 the West (12).
  TingLayer* panel = TingLayer::create(tiles({10, 12}), table(true, 1), true);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->getWaits().size(), 2u);
  const int fansEast = expectedFans(true, 1, 10);
  const int fansWest = expectedFans(true, 1, 12);
  ASSERT_GT(fansEast, 0);
  EXPECT_EQ(panel->getWaits()[0].fans, fansEast);
  EXPECT_EQ(panel->getWaits()[1].fans, fansWest);
  EXPECT_EQ(fansEast % 2, 0) << "one redouble doubles the fans";

  // One East lies in the four-tile wall, so the odds are 1 / 4 = 25%.
  EXPECT_EQ(texts(panel->getCells()[0]),
            (std::vector<std::string>{"1张", std::to_string(fansEast) + "番", "25%"}));
  // All four Wests are in sight: none left, the cannot-win mark, odds of 0%.
  EXPECT_EQ(texts(panel->getCells()[1]),
            (std::vector<std::string>{"0张", std::to_string(fansWest) + "番", "0%"}));
  EXPECT_TRUE(hasMark(panel->getCells()[1]));
  EXPECT_FALSE(hasMark(panel->getCells()[0]));

  // Two waits: 2 × 65 + 30 wide, 74 + 110 high, lowered by 10.
  EXPECT_EQ(panel->getFrameSize(), engine::Size(160, 184));
  EXPECT_EQ(frameOf(panel)->getPosition(), engine::Vec2(0, -10));
  // The frame is centred on the panel, so its left edge is at -80. The two cells then come out at
  // -32.5 and 32.5, symmetric about the middle, with 65 between them.
  EXPECT_FLOAT_EQ(panel->getCells()[0]->getPositionX(), -80 + 20 + 27.5f);
  EXPECT_FLOAT_EQ(panel->getCells()[1]->getPositionX(), -80 + 20 + 27.5f + 65);
}

TEST_F(TingLayerTest, FansCountTheDoublingAndTheTaskFactor) {
  const int plain = expectedFans(true, 0, 10);
  ASSERT_GT(plain, 0);
  // One redouble gives a factor of 2 and the task award a factor of 3, so a hand worth 8 plain
  // fans would have to show 48. The plain value comes from a table with neither factor.
  TingLayer* panel = TingLayer::create(tiles({10}), table(true, 1, 3), false);
  ASSERT_EQ(panel->getWaits().size(), 1u);
  EXPECT_EQ(panel->getWaits()[0].fans, plain * 2 * 3);
}

TEST_F(TingLayerTest, ThePreviewShowsOnlyTheTilesAndTheFansWithTheItem) {
  // The last argument false selects the preview: with the item a cell has just the fan label,
  // without the tile count and the odds that the full panel adds.
  TingLayer* withItem = TingLayer::create(tiles({10}), table(true), false);
  EXPECT_EQ(texts(withItem->getCells()[0]),
            (std::vector<std::string>{std::to_string(expectedFans(true, 0, 10)) + "番"}));
  // One wait: 95 wide, 74 + 70 high, raised by 10.
  EXPECT_EQ(withItem->getFrameSize(), engine::Size(95, 144));
  EXPECT_EQ(frameOf(withItem)->getPosition(), engine::Vec2(0, 10));

  TingLayer* without = TingLayer::create(tiles({10}), table(false), false);
  // The cell itself still exists without the item; it merely carries no label.
  EXPECT_TRUE(texts(without->getCells()[0]).empty());
}

TEST_F(TingLayerTest, WithoutTheItemNoFansOrOddsAndThePanelHoldsTheHint) {
  TingLayer* panel = TingLayer::create(tiles({10}), table(false), true);
  EXPECT_EQ(texts(panel->getCells()[0]), (std::vector<std::string>{"1张"}));
  // The hint is looked up by type among the direct children, as the panel is only asked for its
  // children here.
  engine::RichLabel* hint = nullptr;
  for (engine::Node* child : panel->getChildren()) {
    if (auto* label = engine::as<engine::RichLabel>(child)) hint = label;
  }
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getPlainString(), "拥有雀神秘籍可以查看各个待胡牌的番数和自摸概率");
  EXPECT_EQ(hint->getPosition(), engine::Vec2(0, 57));
  const float width = hint->getContentSize().width;
  // This guards the next check: the hint must be wider than the 95 points that one wait needs (65
  // + 30), otherwise the width would not come from the hint at all.
  EXPECT_GT(width + 20, 95);
  EXPECT_FLOAT_EQ(panel->getFrameSize().width, width + 20);
  EXPECT_FLOAT_EQ(panel->getFrameSize().height, 74 + 90);
  EXPECT_EQ(frameOf(panel)->getPosition(), engine::Vec2(0, 0));
}

TEST_F(TingLayerTest, TappingTheItemsNameExplainsWhereToGetIt) {
  TingLayer* panel = TingLayer::create(tiles({10, 12}), table(false), true);
  // The panel is placed at the middle of the 854 by 480 screen and one frame is run before the
  // tap, so that the scene is up to date when the touch arrives.
  panel->setPosition(427, 240);
  scene->addChild(panel);
  driver->step();
  engine::RichLabel* hint = nullptr;
  for (engine::Node* child : panel->getChildren()) {
    if (auto* label = engine::as<engine::RichLabel>(child)) hint = label;
  }
  // The words 雀神秘籍 are the third to sixth of 22 characters.
  const float character = hint->getContentSize().width / 22;
  // The hint is centred on x = 0, so a negative offset of seven characters reaches back into the
  // item's name. The driver taps in world coordinates, hence the conversion from the panel's
  // space.
  driver->tap(panel->convertToWorldSpace({-character * 7, hint->getPositionY()}));
  driver->step();
  KyAlertView* notice = nullptr;
  for (engine::Node* child : panel->getChildren()) {
    if (auto* alert = engine::as<KyAlertView>(child)) notice = alert;
  }
  // The alert is added to the panel itself, not to the scene, so its position has to be converted
  // before it can be compared with the screen's centre.
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getZOrder(), 20);
  EXPECT_EQ(notice->getButtons()->count(), 0u);
  EXPECT_NE(notice->getCancelBTN(), nullptr);
  EXPECT_EQ(panel->convertToWorldSpace(notice->getPosition()), engine::Vec2(427, 240));
}

TEST_F(TingLayerTest, AWaitThatScoresNothingGetsNoCellButKeepsItsWidth) {
  // 16 does not complete the hand: only the East has a cell.
  TingLayer* panel = TingLayer::create(tiles({16, 10}), table(true), true);
  ASSERT_EQ(panel->getWaits().size(), 1u);
  EXPECT_EQ(panel->getWaits()[0].code, 10);
  // The East is second in the list but takes the first slot, since the rejected tile does not use
  // one up. The frame is still sized for both tiles passed in: 2 × 65 + 30 = 160.
  EXPECT_FLOAT_EQ(panel->getCells()[0]->getPositionX(), -80 + 20 + 27.5f);
  EXPECT_EQ(panel->getFrameSize().width, 160);
}

TEST_F(TingLayerTest, NoWaitsOrNoPlayerGiveNoPanel) {
  // A null list and an empty list are both refused, so callers of create must be ready for
  // nullptr.
  EXPECT_EQ(TingLayer::create(nullptr, table(true), true), nullptr);
  EXPECT_EQ(TingLayer::create(engine::Array::create(), table(true), true), nullptr);
  SeatData* empty = table(true);
  empty->setA(nullptr);
  EXPECT_EQ(TingLayer::create(tiles({10}), empty, true), nullptr);
}

class HandLayerTest : public TableWidgetTest {};

TEST_F(HandLayerTest, ARevealedHandReadsLeftToRightWithTheDrawnTileApart) {
  engine::Array* melds = engine::Array::create();
  melds->addObject(Meld::create(kMeldTypeConcealedKong, MahjongTile::creat(14)));
  HandLayer* hand =
      HandLayer::create(playerTiles("1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, {}, melds), true);
  ASSERT_NE(hand, nullptr);
  engine::Array* items = hand->getHandTiles();
  ASSERT_EQ(items->count(), 11u);
  auto at = [&](std::size_t i) { return engine::as<TileMenuItem>(items->objectAtIndex(i)); };
  // Ten hand tiles take 560 points, 56 each, and a further 10 separate them from the drawn tile at
  // 362. The first tile is thus at -208.
  EXPECT_FLOAT_EQ(at(0)->getPositionX(), 362 - 10 - 560);
  EXPECT_FLOAT_EQ(at(10)->getPositionX(), 362);
  EXPECT_EQ(at(10)->getData()->getTile(), 11);
  EXPECT_EQ(at(0)->getBGType(), kTileBGTypeFront);
  EXPECT_EQ(hand->getMenu()->getTouchPriority(), 0);
  MeldLayer* kong = nullptr;
  for (engine::Node* child : hand->getChildren()) {
    if (auto* meld = engine::as<MeldLayer>(child)) kong = meld;
  }
  ASSERT_NE(kong, nullptr);
  // The meld sits left of the hand's first tile at -208, scaled down.
  EXPECT_EQ(kong->getPosition(), engine::Vec2(-316, 0));
  EXPECT_FLOAT_EQ(kong->getScale(), 0.85f);
  EXPECT_EQ(kong->getZOrder(), 2);
  // Revealed: the concealed kong shows its top tile.
  auto* top = engine::as<TileMenuItem>(kong->getMenu()->getChildren()[3]);
  EXPECT_EQ(top->getBGType(), kTileBGTypeFlipped);
}

TEST_F(HandLayerTest, AnotherPlayersHiddenHandMirrorsAndShowsBacks) {
  HandLayer* hand = HandLayer::create(playerTiles("1", {1, 2, 3}, 4), false);
  engine::Array* items = hand->getHandTiles();
  auto at = [&](std::size_t i) { return engine::as<TileMenuItem>(items->objectAtIndex(i)); };
  // The signs are turned round compared with the revealed hand: the drawn tile is the outermost at
  // -362, and its neighbour is 10 + 56 = 66 points further in, at -296.
  EXPECT_FLOAT_EQ(at(0)->getPositionX(), -296);
  EXPECT_FLOAT_EQ(at(3)->getPositionX(), -362);
  EXPECT_EQ(at(0)->getBGType(), kTileBGTypeBack);
  // Showing backs does not disable the tiles.
  EXPECT_TRUE(at(0)->isEnabled());
  EXPECT_EQ(HandLayer::create(nullptr, true), nullptr);
}

TEST_F(HandLayerTest, ATapOnTheStaticHandOnlyClicks) {
  HandLayer* hand = HandLayer::create(playerTiles("1", {1, 2, 3}, 4), true);
  hand->setPosition(427, 240);
  scene->addChild(hand);
  driver->step();
  ASSERT_TRUE(driver->tapNode(engine::as<engine::Node>(hand->getHandTiles()->objectAtIndex(0))));
  EXPECT_EQ(clicks(), 1);
}

}  // namespace
