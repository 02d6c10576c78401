/*
 * Checks the bar of offered moves, the drawing of melds and the chooser between melds, by exact
 * layout numbers and by taps sent through the test driver. One delegate object listens to both the
 * bar and the chooser and keeps what it was told, so a test taps a node and then reads the record.
 * The widgets have to be in the scene before they are tapped; layout checks on a lone meld work
 * without it.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "engine/base/Integer.h"
#include "engine/scene/Scale9Sprite.h"
#include "table/ActionItem.h"
#include "table/MeldItem.h"
#include "table/MeldLayer.h"
#include "table/MeldMenu.h"
#include "table/SeatActionMenuLayer.h"

namespace {

// The order of the codes is kept, and it decides the order of the buttons. As the tests use them,
// 3 is chow, 4 pong, 5 kong, 11 ting and 12 pass.
engine::Array* actions(std::initializer_list<int> types) {
  auto* list = engine::Array::create();
  for (int type : types) list->addObject(engine::Integer::create(type));
  return list;
}

// heard grows by one word per call, so it shows both the order and any double report. chosen is a
// plain pointer to the last meld picked and stays null until a pick happens.
struct MenuDelegate : SeatActionMenuDelegate, MeldMenuDelegate {
  std::vector<std::string> heard;
  Meld* chosen = nullptr;
  void seatActionMenuDidSelectedChow(SeatActionMenuLayer*) override { heard.push_back("chow"); }
  void seatActionMenuDidSelectedPong(SeatActionMenuLayer*) override { heard.push_back("pong"); }
  void seatActionMenuDidSelectedKong(SeatActionMenuLayer*) override { heard.push_back("kong"); }
  void seatActionMenuDidSelectedTing(SeatActionMenuLayer*) override { heard.push_back("ting"); }
  void seatActionMenuDidSelectedPass(SeatActionMenuLayer*) override { heard.push_back("pass"); }
  void meldMenuDidSelectedMeldData(MeldMenu*, Meld* meld) override { chosen = meld; }
};

class ActionMenuTest : public TableWidgetTest {
 protected:
  // Puts the bar into the scene with the delegate set, but without buttons laid out: the caller
  // still has to pass the moves to updateWithActions.
  SeatActionMenuLayer* bar() {
    SeatActionMenuLayer* layer = SeatActionMenuLayer::create();
    layer->setPosition(800, 200);
    layer->setDelegate(&delegate);
    scene->addChild(layer);
    return layer;
  }
  MenuDelegate delegate;
};

// Buttons are 80 points apart, starting at -86: pass -86, ting -166, kong -246, pong -326, chow
// -406. The background grows by the same step, 5 * 80 + 14 = 414, and its anchor at the right edge
// makes it grow to the left.
TEST_F(ActionMenuTest, TheOfferedMovesLineUpFromTheRightInTheGivenOrder) {
  SeatActionMenuLayer* layer = bar();
  layer->updateWithActions(actions({12, 11, 5, 4, 3}));
  EXPECT_EQ(layer->getPassBTN()->getPosition(), engine::Vec2(-86, 3));
  EXPECT_EQ(layer->getTingBTN()->getPosition(), engine::Vec2(-166, 3));
  EXPECT_EQ(layer->getChowBTN()->getPosition(), engine::Vec2(-406, 3));
  EXPECT_EQ(layer->getBackground()->getContentSize(), engine::Size(414, 53));
  EXPECT_EQ(layer->getBackground()->getAnchorPoint(), engine::Vec2(1, 0.5f));
  EXPECT_EQ(layer->getPassBTN()->getContentSize(), engine::Size(77, 37));
}

TEST_F(ActionMenuTest, OnlyPassGivesOneButtonOnA94PointBar) {
  SeatActionMenuLayer* layer = bar();
  layer->updateWithActions(actions({12, 4, 3}));
  // The second update replaces the first, so pong and chow have to disappear again. The codes 99
  // and 1 have no button and take no room, which leaves a width of 80 + 14 = 94.
  layer->updateWithActions(actions({12, 99, 1}));
  EXPECT_TRUE(layer->getPassBTN()->isVisible());
  for (ActionItem* hidden :
       {layer->getChowBTN(), layer->getPongBTN(), layer->getKongBTN(), layer->getTingBTN()}) {
    EXPECT_FALSE(hidden->isVisible()) << hidden->getType();
  }
  EXPECT_EQ(layer->getBackground()->getContentSize(), engine::Size(94, 53));
  // A hidden button takes no taps: where pong stood, nothing answers.
  driver->tap(layer->convertToWorldSpace({-166 + 38, 3}));
  // The tap went to x = -166 + 38, the middle of the 77-wide place that pong held after the first
  // update. The single click counted below therefore belongs to pass.
  EXPECT_TRUE(delegate.heard.empty());
  driver->tapNode(layer->getPassBTN());
  EXPECT_EQ(delegate.heard, (std::vector<std::string>{"pass"}));
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ActionMenuTest, EachButtonCallsItsOwnOperation) {
  SeatActionMenuLayer* layer = bar();
  layer->updateWithActions(actions({12, 11, 5, 4, 3}));
  // Taps in an order unlike that on the bar, so a delegate call tied to position instead of to the
  // button would show.
  for (ActionItem* button : {layer->getChowBTN(), layer->getPongBTN(), layer->getKongBTN(),
                             layer->getTingBTN(), layer->getPassBTN()}) {
    driver->tapNode(button);
  }
  EXPECT_EQ(delegate.heard, (std::vector<std::string>{"chow", "pong", "kong", "ting", "pass"}));
}

TEST_F(ActionMenuTest, AMoveWithoutAnIconShowsOnlyTheBackground) {
  EXPECT_STREQ(ActionItem::iconFrameName(kActionTypeChow), "cz_chi.png");
  EXPECT_STREQ(ActionItem::iconFrameName(kActionTypePass), "cz_qi.png");
  EXPECT_EQ(ActionItem::iconFrameName(kActionTypeDraw), nullptr);
  // One child is the background alone; a move with an icon has two.
  EXPECT_EQ(ActionItem::create(kActionTypeDraw)->getChildrenCount(), 1u);
  EXPECT_EQ(ActionItem::create(kActionTypePong)->getChildrenCount(), 2u);
}

// The backgrounds of the three lower tiles and of a kong's fourth.
struct MeldLook {
  std::vector<TileBGType> lower;
  TileBGType fourth;  // 0: no fourth tile
  std::vector<int> codes;
};

// Reads the look from the menu's children by position: the first three are the lower tiles and a
// further one is the kong's fourth, which sits raised at (82.5, 52). With three children, fourth
// keeps its starting 0.
MeldLook lookOf(MeldLayer* layer) {
  MeldLook look{{}, TileBGType(0), {}};
  const auto& items = layer->getMenu()->getChildren();
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* item = engine::as<TileMenuItem>(items[i]);
    look.codes.push_back(item->getData()->getTile());
    if (i < 3) {
      look.lower.push_back(item->getBGType());
    } else {
      look.fourth = item->getBGType();
      EXPECT_EQ(item->getPosition(), engine::Vec2(82.5f, 52));
    }
  }
  return look;
}

// Lying melds use the flipped look and standing ones the front. A concealed kong hides its three
// lower tiles, as concealed when lying and as back when standing, and the top flag alone decides
// whether its fourth tile shows its face.
TEST_F(ActionMenuTest, MeldLooksFollowTheirKindAndSide) {
  const TileBGType F = kTileBGTypeFront, B = kTileBGTypeBack, L = kTileBGTypeFlipped,
                   C = kTileBGTypeConcealed, none = TileBGType(0);
  struct Case {
    MeldType type;
    bool lying, top;
    std::vector<TileBGType> lower;
    TileBGType fourth;
    std::vector<int> codes;
  } cases[] = {
      {kMeldTypeChow, true, false, {L, L, L}, none, {4, 5, 6}},
      {kMeldTypePong, false, true, {F, F, F}, none, {5, 5, 5}},
      {kMeldTypeExposedKong, true, false, {L, L, L}, L, {5, 5, 5, 5}},
      {kMeldTypeExposedKong, false, false, {F, F, F}, F, {5, 5, 5, 5}},
      {kMeldTypeConcealedKong, true, true, {C, C, C}, L, {5, 5, 5, 5}},
      {kMeldTypeConcealedKong, true, false, {C, C, C}, C, {5, 5, 5, 5}},
      {kMeldTypeConcealedKong, false, true, {B, B, B}, F, {5, 5, 5, 5}},
      {kMeldTypeConcealedKong, false, false, {B, B, B}, B, {5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " lying " << c.lying << " top " << c.top);
    // A chow needs two tiles to fix its run, so it has its own factory: 5 and 4 give the codes 4,
    // 5, 6. The other kinds repeat the one tile.
    Meld* meld = c.type == kMeldTypeChow
                     ? Meld::createWithChow(MahjongTile::creat(5), MahjongTile::creat(4))
                     : Meld::create(c.type, MahjongTile::creat(5));
    MeldLayer* layer = MeldLayer::create(meld, c.lying, c.top);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), engine::Size(165, 74));
    EXPECT_FALSE(layer->getMenu()->isTouchEnabled());
    MeldLook look = lookOf(layer);
    EXPECT_EQ(look.lower, c.lower);
    EXPECT_EQ(look.fourth, c.fourth);
    EXPECT_EQ(look.codes, c.codes);
  }
  // Without a meld no layer is made, so a caller has to check the result.
  EXPECT_EQ(MeldLayer::create(nullptr, true, true), nullptr);
}

// The numbers follow from the meld size of 165 by 74: two items 165 apart stand at -82.5 and 82.5,
// each drawn at 165 * 0.8 = 132 wide, and the frame is 2 * 165 + 20 = 350 by 74 + 20 = 94.
TEST_F(ActionMenuTest, TheChooserOfTwoChowsIsFramed350By94) {
  engine::Array* melds = engine::Array::create();
  melds->addObject(Meld::createWithChow(MahjongTile::creat(4), MahjongTile::creat(5)));
  melds->addObject(Meld::createWithChow(MahjongTile::creat(6), MahjongTile::creat(5)));
  MeldMenu* chooser = MeldMenu::create(melds);
  ASSERT_NE(chooser, nullptr);
  chooser->setPosition(427, 240);
  chooser->setDelegate(&delegate);
  scene->addChild(chooser);
  EXPECT_EQ(chooser->getMenu()->getTouchPriority(), -130);
  const auto& items = chooser->getMenu()->getChildren();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->getPosition(), engine::Vec2(-82.5f, 0));
  EXPECT_EQ(items[1]->getPosition(), engine::Vec2(82.5f, 0));
  EXPECT_FLOAT_EQ(items[0]->getScale(), 0.8f);
  EXPECT_FLOAT_EQ(items[0]->boundingBox().size.width, 132);
  // The frame has no getter in use here, so it is found by its type among the children.
  engine::Scale9Sprite* frame = nullptr;
  for (engine::Node* child : chooser->getChildren()) {
    if (auto* nine = engine::as<engine::Scale9Sprite>(child)) frame = nine;
  }
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getContentSize(), engine::Size(350, 94));
  EXPECT_EQ(frame->getZOrder(), 0);

  driver->tapNode(items[1]);
  ASSERT_NE(delegate.chosen, nullptr);
  // 6 is the first tile given to the second chow; the first chow was made from 4, so the value
  // tells the two apart.
  EXPECT_EQ(delegate.chosen->keyCode(), 6);
  EXPECT_EQ(MeldMenu::create(engine::Array::create()), nullptr);
  EXPECT_EQ(MeldMenu::create(nullptr), nullptr);
}

TEST_F(ActionMenuTest, TheChooserIsAskedBeforeTheHandRow) {
  // A chooser over the hand at -130 takes the tap the hand (-1) would get.
  engine::Array* melds = engine::Array::create();
  melds->addObject(Meld::create(kMeldTypeConcealedKong, MahjongTile::creat(9)));
  MeldMenu* chooser = MeldMenu::create(melds);
  chooser->setPosition(100, 105);
  chooser->setDelegate(&delegate);
  // Stands in for the hand: one item of 854 by 480 at priority -1 that would answer a tap at the
  // chooser's place if the chooser let it through.
  auto* under = engine::Menu::create();
  under->setTouchPriority(-1);
  under->setPosition(0, 0);
  bool handTapped = false;
  auto* item = KyMenuItem::create();
  item->setCallback([&](engine::Ref*) { handTapped = true; });
  item->setContentSize({854, 480});
  item->setPosition(427, 240);
  under->addChild(item);
  scene->addChild(under);
  scene->addChild(chooser);
  driver->step();
  driver->tapNode(chooser->getMenu()->getChildren()[0]);
  EXPECT_NE(delegate.chosen, nullptr);
  EXPECT_FALSE(handTapped);
  // The candidate shows the kong lying, its top tile face up.
  auto* candidate = engine::as<MeldItem>(chooser->getMenu()->getChildren()[0]);
  EXPECT_EQ(candidate->getContentSize(), engine::Size(165, 74));
  // Flipped on the fourth tile matches a lying concealed kong with the top flag set; without the
  // flag it would be concealed like the other three.
  EXPECT_EQ(lookOf(candidate->getLayer()).fourth, kTileBGTypeFlipped);
}

}  // namespace
