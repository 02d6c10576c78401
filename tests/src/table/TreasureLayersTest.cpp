/*
 * Drives the prize list popup and the box draw through simulated time and taps, then reads the
 * results from their cells, labels and recorded bridge calls. The prize and prizes helpers make
 * the input for both halves. A draw begins when open() hands over the goods, and its tests depend
 * on one timeline from there: boxes close, shuffle, become tappable by 4.05 seconds, and after a
 * countdown the first one is taken automatically. The draw ID, not the tapped box, decides which
 * prize is won; the other boxes are filled from the prizes that remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "TableTestSupport.h"
#include "data/TreatureInfoData.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/MenuItemSprite.h"
#include "table/DrawTreatureCell.h"
#include "table/DrawTreatureLayer.h"
#include "table/TreatureGoodsCell.h"
#include "table/TreatureInfoLayer.h"
#include "tests/support/RecordingAppMiddleLayer.h"

namespace {

// Only the id goes through the record, as a string; the other values are set directly. A null name
// leaves the item without a name, which is a case the text has to handle.
ItemData* prize(int id, const char* name, int type = 3, std::int64_t gold = 0, float rmb = 0,
                int voucher = 0, int days = 0) {
  auto* record = engine::Dictionary::create();
  record->setObject(engine::String::create(std::to_string(id)), "id");
  ItemData* item = ItemData::create(record);
  if (name) item->setName(engine::String::create(name));
  item->setType(type);
  item->setGold(gold);
  item->setRmb(rmb);
  item->setVoucher(voucher);
  item->setRemainDay(days);
  return item;
}

engine::Array* prizes(std::initializer_list<ItemData*> items) {
  auto* list = engine::Array::create();
  for (ItemData* item : items) list->addObject(item);
  return list;
}

class TreasureTest : public TableWidgetTest {};

// The prize list.

TEST_F(TreasureTest, APrizeReadsItsNameDaysAndTheFirstValueThatApplies) {
  struct Case {
    ItemData* item;
    const char* text;
  };
  // The rows fix the precedence of the values: money first, then vouchers, then gold. The phone
  // has all three and shows money, cut from 1999.9 to 1999, while the first row's 0.5 is passed
  // over in favour of gold. 1500000 gold is shortened to 150 units of ten thousand, and the type 1
  // item shows its 7 days instead of a value.
  const Case cases[] = {
      {prize(1, "金币礼包", 3, 2000, 0.5f, 0), "金币礼包\n(价值2000金币)"},
      {prize(2, "话费", 3, 2000, 0, 5), "话费\n(价值5兑换券)"},
      {prize(3, "手机", 3, 100, 1999.9f, 8), "手机\n(价值1999元)"},
      {prize(4, "会员", 1, 0, 0, 0, 7), "会员/7天"},
      {prize(5, "大礼", 3, 1500000), "大礼\n(价值150万金币)"},
      {prize(6, nullptr), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TreatureGoodsCell::prizeText(c.item), c.text);
  // The second argument is what a nameless prize reads as; without it the text is empty.
  EXPECT_EQ(TreatureGoodsCell::prizeText(prize(7, nullptr), " "), " ");
}

TEST_F(TreasureTest, AHallTypeWithoutBoxesShowsTheFrameAndTheTextOnly) {
  // The popup is still created when there is nothing to list. With no tabs there is no menu
  // either, and -1 stands for no selection.
  TreatureInfoLayer* layer = TreatureInfoLayer::create(9);
  ASSERT_NE(layer, nullptr);
  scene->addChild(layer, 15);
  EXPECT_EQ(layer->getMenu(), nullptr);
  EXPECT_EQ(layer->getSelectedIndex(), -1);
  EXPECT_EQ(layer->getTable()->getNumberOfCells(), 0u);
  EXPECT_NE(layer->getDescribe()->getPlainString().find("当血槽充满时"), std::string::npos);
}

TEST_F(TreasureTest, ThePackagedBoxesGiveOneTabEachAndTheRoomsBoxIsPreselected) {
  TreatureInfoLayer* layer = TreatureInfoLayer::create(1);
  ASSERT_NE(layer, nullptr);
  scene->addChild(layer, 15);
  ASSERT_EQ(layer->getItems()->count(), 3u);
  EXPECT_EQ(layer->getSelectedIndex(), 0);
  layer->selectWithRoom("1", "77");
  EXPECT_EQ(layer->getSelectedIndex(), 0) << "a room without a box keeps the first tab";
  // The match is by room, so the selection jumps to the third tab, and the checks below make sure
  // that the first tab is released at the same time.
  layer->selectWithRoom("1", "10");
  EXPECT_EQ(layer->getSelectedIndex(), 2);
  auto* tab = engine::as<engine::MenuItemSprite>(layer->getItems()->objectAtIndex(2));
  EXPECT_TRUE(tab->isSelected());
  EXPECT_FALSE(engine::as<engine::MenuItem>(layer->getItems()->objectAtIndex(0))->isSelected());
  // A row holds two prizes and an odd one out gets its own row, so the count is halved rounding
  // up: 5 prizes give (5 + 1) / 2 = 3 rows.
  EXPECT_EQ(layer->getTable()->getNumberOfCells(), (layer->getGoods()->count() + 1) / 2);
  // A tap on the first tab goes back to it.
  driver->step();
  ASSERT_TRUE(driver->tapNode(engine::as<engine::Node>(layer->getItems()->objectAtIndex(0))));
  EXPECT_EQ(layer->getSelectedIndex(), 0);
}

TEST_F(TreasureTest, FivePrizesGiveThreeRowsTheLastWithItsLeftPrizeOnly) {
  // Type 9 brings no boxes of its own, so the tab and the prizes seen below can only come from the
  // box installed by this test.
  TreatureInfoLayer* layer = TreatureInfoLayer::create(9);
  scene->addChild(layer, 15);
  auto* box = TreatureInfoData::create(engine::Dictionary::create());
  ASSERT_NE(box, nullptr);
  box->setTitle(engine::String::create("宝"));
  box->setTreatures(
      prizes({prize(1, "a"), prize(2, "b"), prize(3, "c"), prize(4, "d"), prize(5, "e")}));
  // The box is added after the list has been handed over, so the popup shows it only once
  // reloadData has rebuilt the tabs and the table.
  layer->setDataSource(prizes({}));
  layer->getDataSource()->addObject(box);
  layer->reloadData();
  ASSERT_EQ(layer->getTable()->getNumberOfCells(), 3u);
  auto* last = dynamic_cast<TreatureGoodsCell*>(layer->getTable()->cellAtIndex(2));
  ASSERT_NE(last, nullptr);
  // Rows 0 and 1 use up prizes 1 to 4, which leaves prize 5 on the left of row 2. The right half
  // has no data and must hide its icon.
  EXPECT_EQ(last->getData1()->getId(), 5);
  EXPECT_EQ(last->getData2(), nullptr);
  EXPECT_TRUE(last->getTitle1()->isVisible());
  EXPECT_FALSE(last->getIcon2()->isVisible());
  EXPECT_EQ(last->getTitle1()->getString(), "e");
  // A one-character title still makes an 88-point tab.
  auto* tab = engine::as<engine::Node>(layer->getItems()->objectAtIndex(0));
  EXPECT_FLOAT_EQ(tab->getContentSize().width, 88);
  EXPECT_FLOAT_EQ(tab->getContentSize().height, 43);
}

TEST_F(TreasureTest, TheCloseButtonRemovesThePopup) {
  TreatureInfoLayer* layer = TreatureInfoLayer::create(1);
  // The extra reference keeps the popup alive after it leaves the scene, so that its parent can
  // still be read.
  engine::RefPtr<TreatureInfoLayer> keep(layer);
  scene->addChild(layer, 15);
  driver->step();
  driver->tap({0.95f * 854, 480 - 80});
  EXPECT_EQ(layer->getParent(), nullptr);
}

// The draw.

class DrawTreatureTest : public TreasureTest {
 protected:
  // The recording bridge is installed before a test opens a layer, so no call the draw makes can
  // be missed.
  void SetUp() override {
    TreasureTest::SetUp();
    bridge.install();
  }

  // Opens a draw and starts its clock, so the times in the tests count from this call. The three
  // targets are distinct points that tell apart where a prize flies. EXPECT_NE is used since a
  // fatal assertion needs a function returning void.
  DrawTreatureLayer* open(engine::Array* goods, const char* drawID) {
    DrawTreatureLayer* layer = DrawTreatureLayer::create();
    EXPECT_NE(layer, nullptr);
    layer->headTarget = {40, 30};
    layer->goldTarget = {200, 20};
    layer->voucherTarget = {300, 20};
    scene->addChild(layer, 15);
    layer->setGoodsAndDrawID(goods, engine::String::create(drawID));
    return layer;
  }
  // The index is used as it is, and the items are taken to be draw cells without a check.
  static DrawTreatureCell* box(DrawTreatureLayer* layer, int i) {
    return static_cast<DrawTreatureCell*>(layer->getItems()->objectAtIndex(i));
  }

  // Keeps the calls made to the app, so that tests can count them and read their arguments.
  RecordingAppMiddleLayer bridge;
};

TEST_F(DrawTreatureTest, BoxesCloseAndShuffleThenCountFiveAndTakeTheFirstAtSixSeconds) {
  DrawTreatureLayer* layer =
      open(prizes({prize(11, "a"), prize(12, "b", 6, 3000), prize(13, "c"), prize(14, "d")}), "12");
  ASSERT_EQ(layer->getItems()->count(), 4u);
  EXPECT_FALSE(layer->getMenu()->isEnabled());
  // The position is noted before anything moves, as the shuffle must bring the box back to exactly
  // this place.
  const engine::Vec2 home = box(layer, 3)->getPosition();
  EXPECT_EQ(box(layer, 3)->getBackground1()->getOpacity(), 255);
  driver->stepSeconds(2.25f);
  EXPECT_EQ(box(layer, 3)->getBackground1()->getOpacity(), 0);
  EXPECT_EQ(box(layer, 3)->getBackground2()->getOpacity(), 255);
  EXPECT_FALSE(box(layer, 3)->getName()->isVisible());
  // The shuffle: every box to the row's centre in 0.5 s and back in 0.5 s.
  driver->stepSeconds(0.5f);
  // Box positions are relative to the menu, whose origin is the centre of the row. At 2.75 seconds
  // the box must have covered more than half the way there.
  EXPECT_LT(box(layer, 3)->getPosition().distance({0, 0}), home.distance({0, 0}) / 2);
  driver->stepSeconds(0.6f);
  EXPECT_EQ(box(layer, 3)->getPosition(), home);
  // A tap before the boxes are tappable picks nothing.
  layer->itemOnClick(box(layer, 1));
  EXPECT_FALSE(box(layer, 1)->getIsSelected());

  driver->stepSeconds(0.7f);  // 4.05 s
  EXPECT_TRUE(layer->getMenu()->isEnabled());
  EXPECT_EQ(layer->getRemainTime()->getString(), "5");
  // The label goes from 4 at 5.05 seconds to 0 at 9.05. Zero stays up for a full second, so
  // nothing has been taken or reported when the loop ends.
  for (const char* shown : {"4", "3", "2", "1", "0"}) {
    driver->stepSeconds(1.0f);
    EXPECT_EQ(layer->getRemainTime()->getString(), shown);
  }
  EXPECT_EQ(bridge.count("onEvent"), 0);
  driver->stepSeconds(1.0f);  // 10.05 s: the first box is taken
  EXPECT_TRUE(box(layer, 0)->getIsSelected());
  EXPECT_FALSE(layer->getRemainTime()->isVisible());
  // Prize 12 was second in the list but lands in the first box, because the draw ID picks the
  // prize.
  EXPECT_EQ(box(layer, 0)->getData()->getId(), 12);
  EXPECT_EQ(layer->getResultInfo()->getString(), "恭喜您获得 [color=ffee0022][b]b[/b][/color] ");
  ASSERT_EQ(bridge.count("onEvent"), 1);
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "2player_openbox");
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "b");
  ASSERT_EQ(bridge.count("bonus"), 1);
  // Every other box opens with one of the other prizes.
  std::multiset<int> dealt;
  // The order of the remaining prizes is not fixed, so they are compared as a multiset, which
  // would also reveal a prize dealt twice or the won one dealt again.
  for (int i = 1; i < 4; ++i) dealt.insert(box(layer, i)->getData()->getId());
  EXPECT_EQ(dealt, (std::multiset<int>{11, 13, 14}));
  driver->stepSeconds(0.3f);
  // The boxes that were not picked open to a dimmed picture, at 160 instead of 255.
  EXPECT_EQ(box(layer, 1)->getBackground1()->getOpacity(), 160);
  EXPECT_TRUE(box(layer, 1)->getName()->isVisible());
  EXPECT_EQ(box(layer, 0)->getName()->getColor(), engine::Color3B(255, 102, 0));
}

TEST_F(DrawTreatureTest, APickedGoldPrizeFliesToTheGoldAndASecondTapDoesNothing) {
  DrawTreatureLayer* layer = open(prizes({prize(11, "a"), prize(12, "b", 6, 3000)}), "12");
  driver->stepSeconds(4.05f);
  // The count is taken just before the tap, so one extra child is the flying prize and a return to
  // this number means it has been removed.
  const std::size_t before = layer->getChildrenCount();
  ASSERT_TRUE(driver->tapNode(box(layer, 1)));
  EXPECT_TRUE(box(layer, 1)->getIsSelected());
  ASSERT_EQ(layer->getChildrenCount(), before + 1);
  engine::Node* flying = layer->getChildren().back();
  // The flight is a child of the layer while the box is a child of the menu, so the start point is
  // the sum of both positions.
  EXPECT_EQ(flying->getPosition(), layer->getMenu()->getPosition() + box(layer, 1)->getPosition());
  // At 0.48 seconds the prize is nearly there and has shrunk; by 0.53 it is gone.
  driver->stepSeconds(0.48f);
  EXPECT_LT(flying->getPosition().distance(layer->goldTarget), 25);
  EXPECT_LT(flying->getScale(), 0.35f);
  driver->stepSeconds(0.05f);
  EXPECT_EQ(layer->getChildrenCount(), before);
  EXPECT_EQ(layer->targetForItemType(10), layer->voucherTarget);
  EXPECT_EQ(layer->targetForItemType(3), layer->headTarget);

  // The pick is final: a later click on another box neither selects it nor reports a second event.
  layer->itemOnClick(box(layer, 0));
  EXPECT_FALSE(box(layer, 0)->getIsSelected());
  EXPECT_EQ(bridge.count("onEvent"), 1);
}

TEST_F(DrawTreatureTest, ADrawIDOfNoPrizeLeavesThePickedBoxClosedAndSendsNothing) {
  DrawTreatureLayer* layer = open(prizes({prize(11, "a"), prize(12, "b"), prize(13, "c")}), "99");
  driver->stepSeconds(4.05f);
  // With no prize to match the ID, the picked box has nothing to show. It stays closed and
  // unselected, and the result text remains a blank.
  layer->selectWithIndex(2);
  driver->stepSeconds(0.5f);
  EXPECT_FALSE(box(layer, 2)->getIsSelected());
  EXPECT_EQ(box(layer, 2)->getBackground2()->getOpacity(), 255);
  EXPECT_EQ(layer->getResultInfo()->getString(), " ");
  EXPECT_EQ(bridge.count("onEvent"), 0);
  // Two other boxes for three prizes: the first two are dealt out.
  std::set<int> dealt{box(layer, 0)->getData()->getId(), box(layer, 1)->getData()->getId()};
  // Either box may have either prize, hence the set. Prize 13 is left over because only two boxes
  // remain.
  EXPECT_EQ(dealt, (std::set<int>{11, 12}));
  EXPECT_EQ(box(layer, 0)->getBackground1()->getOpacity(), 160);
}

TEST_F(DrawTreatureTest, TwoPrizesOfTheChosenIDOpenThePickedBoxOnceAndDealTheOther) {
  DrawTreatureLayer* layer =
      open(prizes({prize(12, "first"), prize(12, "twin"), prize(13, "c")}), "12");
  driver->stepSeconds(4.05f);
  const std::size_t before = layer->getChildrenCount();
  // Both 12s match the draw ID, but only the first in the list is won. Its twin is treated like
  // any other prize and goes to an unpicked box.
  layer->selectWithIndex(1);
  EXPECT_EQ(layer->getChildrenCount(), before + 1) << "one prize flight";
  EXPECT_EQ(box(layer, 1)->getData()->getName()->getString(), "first");
  std::set<std::string> dealt{box(layer, 0)->getData()->getName()->getString(),
                              box(layer, 2)->getData()->getName()->getString()};
  EXPECT_EQ(dealt, (std::set<std::string>{"twin", "c"}));
  EXPECT_FALSE(box(layer, 0)->getIsSelected());
  EXPECT_FALSE(box(layer, 2)->getIsSelected());
  EXPECT_EQ(bridge.count("onEvent"), 1);
}

TEST_F(DrawTreatureTest, LeavingDuringTheCountdownStopsEveryPendingStep) {
  DrawTreatureLayer* layer = open(prizes({prize(11, "a"), prize(12, "b")}), "12");
  // The test reads the boxes after the layer has left the scene, so it holds a reference of its
  // own.
  engine::RefPtr<DrawTreatureLayer> keep(layer);
  driver->stepSeconds(5.05f);
  layer->removeFromParent();
  // This carries the clock to 13.05 seconds, well past the 10.05 at which the first box would have
  // been taken.
  driver->stepSeconds(8.0f);
  EXPECT_FALSE(box(layer, 0)->getIsSelected());
  EXPECT_EQ(bridge.count("onEvent"), 0);
}

TEST_F(DrawTreatureTest, FourBoxesOnAFourEightyScreenStandThreePointTwoApart) {
  // The old driver is destroyed first; assigning the new one directly would construct it while the
  // old one still existed. The scene is replaced too, as the new driver needs one to run before
  // open() adds the layer.
  driver.reset();
  driver = std::make_unique<engine::TestDriver>(engine::Size{480, 480});
  scene = engine::Scene::create();
  driver->run(scene);
  DrawTreatureLayer* layer =
      open(prizes({prize(1, "a"), prize(2, "b"), prize(3, "c"), prize(4, "d")}), "1");
  // Taking the box width of 104 from the distance between neighbours leaves the gap, so the boxes
  // stand 107.2 apart from centre to centre.
  const float gap = box(layer, 1)->getPositionX() - box(layer, 0)->getPositionX() - 104;
  EXPECT_NEAR(gap, 3.2f, 1e-3f);
  EXPECT_EQ(layer->getMenu()->getPosition(), engine::Vec2(240, 200));
}

}  // namespace
