/*
 * Checks MahjongLayer against tables made with TableBuilder: one seat goes both to the shared
 * SeatDataManager and to the layer, and taps then turn into actions. Claim and pass taps reach the
 * manager, which applies them and posts the kDid names that the recorder counts. Discards go to
 * the delegate, which here merely stores them, so the model does not move on and the layer stays
 * busy. Moves made at the table are played by calling actionWithData directly. The claim bar has
 * to slide in before it can be tapped, which areaFor waits for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "data/HallData.h"
#include "engine/base/IntDictionary.h"
#include "engine/scene/Label.h"
#include "game/ActionData.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/ActionItem.h"
#include "table/ChowAnimate.h"
#include "table/MahjongLayer.h"
#include "table/MeldItem.h"
#include "table/MeldMenu.h"
#include "table/PongAnimate.h"
#include "table/SeatActionMenuLayer.h"
#include "table/TileMenuItem.h"
#include "table/TingAnimate.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TableBuilder.h"

namespace {

// Stores what the layer reports, in order. It belongs to the fixture, so its lists go on growing
// when one test builds several layers, and such tests compare against an earlier size.
struct AreaDelegate : MahjongLayerDelegate {
  std::vector<ActionData*> done;
  std::vector<std::pair<SeatAnimateType, bool>> played;
  int dealt = 0;
  void mahjongLayerDidDoneAction(MahjongLayer*, ActionData* action) override {
    // The reference taken here keeps the action alive after the callback returns; the destructor
    // gives back one reference for each stored entry.
    action->retain();
    done.push_back(action);
  }
  void mahjongLayerDidPlayedAnimate(MahjongLayer*, SeatAnimateType type, bool isSelf) override {
    played.emplace_back(type, isSelf);
  }
  void mahjongLayerDidPlayedStartAnimate(MahjongLayer*) override { ++dealt; }
  ~AreaDelegate() {
    for (ActionData* action : done) action->release();
  }
};

// A single-player table, so that every claim the area sends is applied to
// the model at once and posts its kDid name.
class MahjongLayerTest : public TableWidgetTest {
 protected:
  // The table type is set before a test builds its table, since it decides whether a claim is
  // applied at once. The recorder starts after the base fixture is up.
  void SetUp() override {
    TableWidgetTest::SetUp();
    SeatDataManager::sharedManager()->setType(kHallTypeAlone);
    recorder = NotificationRecorder::create();
    recorder->observe({SeatDataManager::kDidChow, SeatDataManager::kDidPong,
                       SeatDataManager::kDidConcealedKong, SeatDataManager::kDidPongKong,
                       SeatDataManager::kDidChowKong, SeatDataManager::kDidPass,
                       SeatDataManager::kDidTing, SeatDataManager::kDidDiscard});
  }
  // Drops the recorder before the base fixture goes down, the reverse of the order in SetUp.
  void TearDown() override {
    recorder = nullptr;
    TableWidgetTest::TearDown();
  }

  // The manager and the layer share one SeatData, so a claim applied by the manager changes the
  // same model the layer draws from. setData hands over the seat and reloadData brings the view up
  // to date with it. A second call adds another layer to the scene; the tests that loop remove
  // theirs at the end of a round.
  MahjongLayer* areaFor(const TableBuilder& builder) {
    SeatData* seat = builder.build();
    SeatDataManager::sharedManager()->setData(seat);
    MahjongLayer* area = MahjongLayer::create();
    scene->addChild(area);
    area->setDelegate(&delegate);
    area->setData(seat);
    area->reloadData();
    driver->stepSeconds(0.5f);  // the claim bar slides in
    return area;
  }

  // B has just discarded `discard`; A holds `hand`.
  static TableBuilder bDiscarded(std::vector<int> hand, int discard) {
    TableBuilder table;
    table.a.hand = std::move(hand);
    table.b.hand = {1, 1, 2, 2, 5, 5, 6, 6, 8, 8, 15, 15, 16};
    // The discard is given twice, as B's discard pile and as the last move, because a claim is
    // judged on who moved last, how and with which tile.
    table.b.discards = {discard};
    // The wall holds six tiles, a number the wall counter test depends on.
    table.wall = {16, 13, 11, 9, 9, 9};
    table.lastUid = "1";
    table.lastType = kActionTypeDiscard;
    table.lastCards = {discard};
    return table;
  }

  // A has just drawn `drawn`, which is among the 14 of `hand`.
  static TableBuilder aDrew(std::vector<int> hand, int drawn) {
    TableBuilder table;
    table.a.hand = std::move(hand);
    // push marks which of the 14 tiles is the drawn one; it does not add a tile, so the hand
    // passed in must already contain it.
    table.a.push = drawn;
    table.b.hand = {1, 1, 2, 2, 5, 5, 6, 6, 8, 8, 15, 15, 16};
    table.wall = {16, 13, 11, 9, 9, 9};
    table.lastUid = "0";
    table.lastType = kActionTypeDraw;
    table.lastCards = {drawn};
    return table;
  }

  // Returns the visible buttons by name in their order on screen. The x position is the first half
  // of the pair, so the plain sort orders by place and falls back to the name only for equal
  // positions. Expected lists in the tests therefore check the layout as well as the offer.
  static std::vector<std::string> shownButtons(SeatActionMenuLayer* menu) {
    std::vector<std::pair<float, std::string>> shown;
    const std::pair<ActionItem*, const char*> buttons[] = {{menu->getChowBTN(), "chow"},
                                                           {menu->getPongBTN(), "pong"},
                                                           {menu->getKongBTN(), "kong"},
                                                           {menu->getTingBTN(), "ting"},
                                                           {menu->getPassBTN(), "pass"}};
    for (const auto& [button, name] : buttons) {
      if (button->isVisible()) shown.emplace_back(button->getPositionX(), name);
    }
    std::sort(shown.begin(), shown.end());  // left to right
    std::vector<std::string> names;
    for (const auto& entry : shown) names.push_back(entry.second);
    return names;
  }

  // Looks at the drawn tile before the hand row, since it has an item of its own. With duplicates
  // the first match wins, and null means that no item carries the code.
  static TileMenuItem* handItemWithCode(PlayerTileLayer* layer, int code) {
    if (layer->getDrawItem() && layer->getDrawItem()->getData()->getTile() == code) {
      return layer->getDrawItem();
    }
    for (engine::Ref* object : *layer->getHandTiles()) {
      auto* item = engine::as<TileMenuItem>(object);
      if (item->getData()->getTile() == code) return item;
    }
    return nullptr;
  }

  // Counts direct children only; engine::as gives null for a node of another type, which adds 0.
  template <class T>
  int childrenOfKind(engine::Node* parent) const {
    int count = 0;
    for (engine::Node* child : parent->getChildren()) count += engine::as<T>(child) ? 1 : 0;
    return count;
  }

  AreaDelegate delegate;
  engine::RefPtr<NotificationRecorder> recorder;
};

// The drawn 10 stands last, which the opponent test relies on when it removes it with pop_back.
const std::vector<int> kDrewEast = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 12, 14, 10};

TEST_F(MahjongLayerTest, AnAcceptedDiscardTapGoesToTheDelegateAndTheNextTapIsRefused) {
  MahjongLayer* area = areaFor(aDrew(kDrewEast, 10));
  PlayerTileLayer* own = area->getSelfTileLayer();
  ASSERT_NE(own->getDrawItem(), nullptr);

  ASSERT_TRUE(driver->tapNode(own->getDrawItem()));
  // Counted after the first tap, so it is the size that the refused second tap must leave
  // unchanged.
  const std::size_t handBefore = own->getHandTiles()->count();
  ASSERT_EQ(delegate.done.size(), 1u);
  ActionData* sent = delegate.done[0];
  EXPECT_EQ(sent->getType(), kActionTypeDiscard);
  EXPECT_EQ(sent->getID()->getString(), "0");
  ASSERT_EQ(sent->getTiles()->count(), 1u);
  EXPECT_EQ(engine::as<MahjongTile>(sent->getTiles()->objectAtIndex(0))->getTile(), 10);
  // The delegate has stored the action without applying it, so nothing ends the busy state during
  // this test.
  EXPECT_TRUE(area->getBusy());

  // The model has not seen the discard yet: a second tap is refused and the
  // tile stays in the hand.
  driver->stepSeconds(1.0f);
  // The second tile is offered by a direct call, which makes the refusal visible as a return
  // value.
  auto* other = engine::as<TileMenuItem>(own->getHandTiles()->objectAtIndex(0));
  EXPECT_FALSE(area->playerTileLayerDidSelectedTile(own, other));
  EXPECT_EQ(delegate.done.size(), 1u);
  EXPECT_EQ(own->getHandTiles()->count(), handBefore);
  EXPECT_EQ(recorder->count(SeatDataManager::kDidDiscard), 0) << "the area never discards itself";
}

// The refusals of a tap on the own hand, each checked before the next: a
// ting hand toggles its panel only when every earlier check has passed.
TEST_F(MahjongLayerTest, TapRefusalsComeInTheirOrder) {
  struct Case {
    const char* what;
    // Inputs of one row. The rows from "busy before ting" to "not playing" fail one check with a
    // ting hand, so a check that came after the ting test would show up as a toggled panel.
    bool busy, drawn, canDiscard, canWin, playing, ting;
    // Expected results. The "own ting" row toggles the panel and is still not accepted, so no
    // discard is sent.
    bool accepted, panelToggled;
  } cases[] = {
      {"busy", true, true, true, false, true, false, false, false},
      {"busy before ting", true, true, true, false, true, true, false, false},
      {"no drawn tile", false, false, true, false, true, true, false, false},
      {"cannot discard", false, true, false, false, true, true, false, false},
      {"can win", false, true, true, true, true, true, false, false},
      {"not playing", false, true, true, false, false, true, false, false},
      {"own ting", false, true, true, false, true, true, false, true},
      {"plain discard", false, true, true, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh table for each row, because the busy state and the flags set below stay on the layer
    // and its model.
    MahjongLayer* area = areaFor(aDrew(kDrewEast, 10));
    PlayerTileLayer* own = area->getSelfTileLayer();
    PlayerTiles* tiles = own->getData();
    // Fetched while the drawn tile is still set, so the row that clears it still has an item to
    // tap.
    TileMenuItem* item = own->getDrawItem();
    ASSERT_NE(item, nullptr);
    // Busy is reached through a real accepted discard, which needs the flags as built; they are
    // overridden only afterwards.
    if (c.busy) {
      ASSERT_TRUE(area->playerTileLayerDidSelectedTile(own, item));
      ASSERT_TRUE(area->getBusy());
    }
    if (!c.drawn) tiles->setDrawTile(nullptr);
    tiles->setCanDiscard(c.canDiscard);
    tiles->setCanWin(c.canWin);
    area->getData()->setIsPlaying(c.playing);
    tiles->setIsTing(c.ting);
    // Both starting values are read after the preparing discard. In the busy rows that discard has
    // already added one action, so the difference below is 0 when the second tap is refused.
    const bool panelBefore = area->getTingPanelShown();
    const std::size_t doneBefore = delegate.done.size();

    EXPECT_EQ(area->playerTileLayerDidSelectedTile(own, item), c.accepted);
    EXPECT_EQ(delegate.done.size() - doneBefore, c.accepted ? 1u : 0u);
    EXPECT_EQ(area->getTingPanelShown() != panelBefore, c.panelToggled);
    area->removeFromParent();
  }
}

TEST_F(MahjongLayerTest, TheOpponentsTilesAreDiscardedOnlyWhenTheTableHelpsB) {
  TableBuilder table = aDrew(kDrewEast, 10);
  // Turns the table around: B now holds 14 tiles with 13 as the drawn one, and A goes back to 13
  // tiles with no drawn one.
  table.lastUid = "1";
  table.b.hand = {1, 1, 2, 2, 5, 5, 6, 6, 8, 8, 15, 15, 16, 13};
  table.b.push = 13;
  table.a.hand.pop_back();
  table.a.push = 0;
  table.lastCards = {13};
  MahjongLayer* area = areaFor(table);
  PlayerTileLayer* other = area->getOtherTileLayer();
  ASSERT_NE(other->getDrawItem(), nullptr);
  // With discarding allowed, the help flag is all that differs between the two calls below. The
  // refused call must not leave the layer busy, or the second would fail as well.
  other->getData()->setCanDiscard(true);

  EXPECT_FALSE(area->playerTileLayerDidSelectedTile(other, other->getDrawItem()));
  SeatDataManager::sharedManager()->setIsHelpB(true);
  EXPECT_TRUE(area->playerTileLayerDidSelectedTile(other, other->getDrawItem()));
  ASSERT_EQ(delegate.done.size(), 1u);
  // The action carries the id of the seat whose tile was tapped, not that of the player who
  // tapped.
  EXPECT_EQ(delegate.done[0]->getID()->getString(), "1");
}

TEST_F(MahjongLayerTest, TheMenuOffersPassRightmostAndSlidesOutWithNothingToClaim) {
  // B's 3 may be ponged or chowed (1-2-3, 2-3-4).
  MahjongLayer* area = areaFor(bDiscarded({1, 2, 3, 3, 4, 10, 10, 11, 11, 12, 12, 14, 14}, 3));
  SeatActionMenuLayer* menu = area->getActionMenu();
  EXPECT_EQ(shownButtons(menu), (std::vector<std::string>{"chow", "pong", "pass"}));
  EXPECT_GT(menu->getPassBTN()->getPositionX(), menu->getPongBTN()->getPositionX());
  EXPECT_EQ(menu->getPosition(), area->menuShownPlace());
  // The shown place is 30 in from the right edge, at x 824.
  EXPECT_EQ(area->menuShownPlace(), engine::Vec2(854 - 30, 170));

  // Nothing to claim on a 16 held once.
  area->setData(bDiscarded({1, 2, 3, 3, 4, 10, 10, 11, 11, 12, 12, 14, 14}, 16).build());
  area->reloadData();
  // Stops in the middle of the slide to show that the bar moves and does not jump; after 0.3
  // seconds in total it has arrived.
  driver->stepSeconds(0.1f);
  EXPECT_NE(menu->getPositionX(), area->menuShownPlace().x) << "sliding";
  driver->stepSeconds(0.2f);
  // The hidden place is a full screen width beyond the right edge, at x 1708.
  EXPECT_EQ(menu->getPosition(), engine::Vec2(2 * 854, 170));
}

TEST_F(MahjongLayerTest, OneChowGoesOutAtOnceAndSeveralOpenTheChooser) {
  // The hand holds 1 and 2 but neither 4 nor 5, so 1-2-3 is the one way to chow the 3.
  MahjongLayer* area = areaFor(bDiscarded({1, 2, 7, 7, 10, 10, 11, 11, 12, 12, 14, 14, 16}, 3));
  ASSERT_TRUE(area->getCanChow());
  ASSERT_EQ(area->getCanChows()->count(), 1u);
  driver->tapNode(area->getActionMenu()->getChowBTN());
  EXPECT_EQ(recorder->count(SeatDataManager::kDidChow), 1);
  EXPECT_EQ(area->getSelfChowMenu(), nullptr);

  // Sets the counts back, so the chow of the first half cannot satisfy the checks of the second.
  recorder->clear();
  area = areaFor(bDiscarded({1, 2, 4, 5, 10, 10, 11, 11, 12, 12, 14, 14, 16}, 3));
  // With 1, 2, 4 and 5 in the hand the 3 completes 1-2-3, 2-3-4 and 3-4-5.
  ASSERT_EQ(area->getCanChows()->count(), 3u);
  driver->tapNode(area->getActionMenu()->getChowBTN());
  EXPECT_EQ(recorder->count(SeatDataManager::kDidChow), 0);
  ASSERT_NE(area->getSelfChowMenu(), nullptr);
  EXPECT_EQ(area->getSelfChowMenu()->getPosition(), engine::Vec2(427, 184));
  // Opening the chooser narrows the offer: the chow flag stays up while the other claims are
  // withdrawn, and pass remains as the way out.
  EXPECT_EQ(shownButtons(area->getActionMenu()), (std::vector<std::string>{"pass"}));
  EXPECT_TRUE(area->getCanChow());
  EXPECT_FALSE(area->getCanPong() || area->getCanKong() || area->getCanTing());

  // The chooser's second candidate is the chow sent.
  engine::Menu* choices = area->getSelfChowMenu()->getMenu();
  auto* second = engine::as<MeldItem>(choices->getChildren()[1]);
  ASSERT_NE(second, nullptr);
  // Read before the tap, because sending the chow takes the chooser away and its items may go with
  // it.
  const int key = second->getData()->keyCode();
  driver->tapNode(second);
  ASSERT_EQ(recorder->count(SeatDataManager::kDidChow), 1);
  auto* applied = engine::as<ActionData>(recorder->last(SeatDataManager::kDidChow));
  ASSERT_NE(applied, nullptr);
  // The sum of a run divided by 3 is its middle tile, as 2 + 3 + 4 = 9 gives 3, so the check
  // expects keyCode to be the middle code of the chosen run.
  int sum = 0;
  for (engine::Ref* tile : *applied->getTiles()) sum += engine::as<MahjongTile>(tile)->getTile();
  EXPECT_EQ(sum / 3, key);
  EXPECT_EQ(area->getSelfChowMenu(), nullptr);
}

TEST_F(MahjongLayerTest, OneKongGoesOutAtOnceAndTwoOpenTheChooser) {
  // All four 7s are in the hand, the drawn one included, so the kong counts as concealed and is
  // the single candidate.
  MahjongLayer* area = areaFor(aDrew({7, 7, 7, 7, 1, 2, 3, 10, 10, 11, 11, 12, 14, 16}, 7));
  ASSERT_TRUE(area->getCanKong());
  ASSERT_EQ(area->getCanKongs()->count(), 1u);
  driver->tapNode(area->getActionMenu()->getKongBTN());
  EXPECT_EQ(recorder->count(SeatDataManager::kDidConcealedKong), 1);

  recorder->clear();
  // Four 7s and four 9s give two candidates, so the tap opens the chooser and sends nothing yet.
  area = areaFor(aDrew({7, 7, 7, 7, 9, 9, 9, 9, 1, 2, 3, 10, 10, 16}, 9));
  ASSERT_EQ(area->getCanKongs()->count(), 2u);
  driver->tapNode(area->getActionMenu()->getKongBTN());
  EXPECT_EQ(recorder->count(SeatDataManager::kDidConcealedKong), 0);
  ASSERT_NE(area->getSelfKongMenu(), nullptr);
  EXPECT_EQ(shownButtons(area->getActionMenu()), (std::vector<std::string>{"pass"}));
  driver->tapNode(area->getSelfKongMenu()->getMenu()->getChildren()[0]);
  EXPECT_EQ(recorder->count(SeatDataManager::kDidConcealedKong), 1);
}

TEST_F(MahjongLayerTest, PassLeavesTheChooserAndTellsTheTable) {
  // This is the hand with three possible chows, so the tap on chow opens the chooser that pass
  // then has to close.
  MahjongLayer* area = areaFor(bDiscarded({1, 2, 4, 5, 10, 10, 11, 11, 12, 12, 14, 14, 16}, 3));
  driver->tapNode(area->getActionMenu()->getChowBTN());
  ASSERT_NE(area->getSelfChowMenu(), nullptr);
  driver->tapNode(area->getActionMenu()->getPassBTN());
  EXPECT_EQ(area->getSelfChowMenu(), nullptr);
  EXPECT_EQ(recorder->count(SeatDataManager::kDidPass), 1);
  // Gives the bar time to slide out; the chooser is gone and the pass is recorded before this
  // step.
  driver->stepSeconds(0.3f);
  EXPECT_EQ(area->getActionMenu()->getPosition(), area->menuHiddenPlace());
}

// 1-9, East, three Wests and a drawn White: giving up the East waits on
// the White, giving up the White waits on the East.
TEST_F(MahjongLayerTest, TheFirstTingTapPreviewsAndTheSecondOnTheSameTileDeclares) {
  MahjongLayer* area = areaFor(aDrew({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 12, 12, 16}, 16));
  ASSERT_TRUE(area->getCanTing());
  // Maps the code of a tile that may be given up to the array of tiles the hand then waits for.
  engine::IntDictionary* map = area->getCanTings();
  ASSERT_NE(map, nullptr);
  std::vector<std::intptr_t> keys = map->allKeys();
  // Giving up the 10 or the 16 both lead to ting, and the test needs two keys to switch between.
  // It does not depend on their order.
  ASSERT_GE(keys.size(), 2u);
  PlayerTileLayer* own = area->getSelfTileLayer();

  driver->tapNode(area->getActionMenu()->getTingBTN());
  EXPECT_TRUE(area->getChoosingTing());
  EXPECT_EQ(shownButtons(area->getActionMenu()), (std::vector<std::string>{"pass"}));
  // While a ting tile is being chosen, a hand tile is enabled only if its code is a key of the
  // map.
  for (engine::Ref* object : *own->getHandTiles()) {
    auto* item = engine::as<TileMenuItem>(object);
    EXPECT_EQ(item->isEnabled(), map->hasKey(item->getData()->getTile()))
        << item->getData()->getTile();
  }

  TileMenuItem* first = handItemWithCode(own, int(keys[0]));
  TileMenuItem* second = handItemWithCode(own, int(keys[1]));
  ASSERT_TRUE(first && second);
  const std::size_t handBefore = own->getHandTiles()->count();
  // The first tap raises the tile and opens the panel with its waits; no ting is sent and the hand
  // keeps its size.
  driver->tapNode(first);
  driver->stepSeconds(0.2f);
  EXPECT_EQ(area->getChooseTingTile(), first);
  EXPECT_FLOAT_EQ(first->getPositionY(), TileMenuItem::kPressedRise);
  ASSERT_NE(area->getSelfTingLayer(), nullptr);
  EXPECT_TRUE(area->getTingPanelShown());
  std::vector<int> firstWaits;
  for (const TingLayer::Wait& wait : area->getSelfTingLayer()->getWaits()) {
    firstWaits.push_back(wait.code);
  }
  EXPECT_EQ(recorder->count(SeatDataManager::kDidTing), 0);
  EXPECT_EQ(own->getHandTiles()->count(), handBefore);

  // A tap on another candidate moves the preview: the first tile drops back to 0 and the second
  // one rises, still without declaring.
  driver->tapNode(second);
  driver->stepSeconds(0.2f);
  EXPECT_EQ(area->getChooseTingTile(), second);
  EXPECT_FLOAT_EQ(first->getPositionY(), 0);
  EXPECT_FLOAT_EQ(second->getPositionY(), TileMenuItem::kPressedRise);
  auto* secondWaits = engine::as<engine::Array>(map->objectForKey(keys[1]));
  ASSERT_NE(area->getSelfTingLayer(), nullptr);
  // Compares pointers, so the panel must show the very array held in the map and not a copy of it.
  EXPECT_EQ(area->getSelfTingLayer()->getData(), secondWaits);
  EXPECT_EQ(recorder->count(SeatDataManager::kDidTing), 0);

  // This is the third tap of the choice but the second on this tile, and that is what declares the
  // ting.
  driver->tapNode(second);
  EXPECT_EQ(recorder->count(SeatDataManager::kDidTing), 1);
  EXPECT_TRUE(area->getBusy());
  EXPECT_FALSE(area->getTingPanelShown());
  EXPECT_EQ(own->getHandTiles()->count(), handBefore - 1) << "the ting discard left the hand";
}

TEST_F(MahjongLayerTest, ClaimAnimationsLeaveAndTheTingMarkerStays) {
  MahjongLayer* area = areaFor(bDiscarded({1, 2, 3, 3, 4, 10, 10, 11, 11, 12, 12, 14, 14}, 3));
  auto* cards = engine::Array::create();
  cards->addObject(MahjongTile::creat(3));
  // The action is handed straight to the layer, so this exercises the display alone. The animation
  // is a child as soon as the call returns.
  area->actionWithData(ActionData::create(engine::String::create("0"), kActionTypePong, cards));
  EXPECT_EQ(childrenOfKind<PongAnimate>(area), 1);
  driver->stepSeconds(3.0f);
  EXPECT_EQ(childrenOfKind<PongAnimate>(area), 0);
  ASSERT_EQ(delegate.played.size(), 1u);
  // The flag is true because the action's id "0" is the player's own seat.
  EXPECT_EQ(delegate.played[0], std::make_pair(kSeatAnimateTypePong, true));

  area->getData()->getBTiles()->setIsTing(true);  // the model has applied B's ting
  // Ting needs no tiles, so null is accepted here, unlike the pong without tiles that shows
  // nothing in a later test.
  area->actionWithData(ActionData::create(engine::String::create("1"), kActionTypeTing, nullptr));
  ASSERT_NE(area->getOtherTing(), nullptr);
  // The same 3 seconds that removed the pong animation leave the marker in place.
  driver->stepSeconds(3.0f);
  EXPECT_EQ(area->getOtherTing()->getParent(), area);
  EXPECT_TRUE(area->getOtherTing()->isVisible());
}

TEST_F(MahjongLayerTest, AWinOrADrawnGameShowsTheOpponentsHandFaceUp) {
  // The two values select the two endings; kActionTypePass merely picks the drawn game, which is
  // played through flow, and no pass is sent.
  for (ActionType type : {kActionTypeChowWin, kActionTypePass}) {
    // The flag lives in the shared manager and the first round raises it, so it is lowered again
    // before the next layer is built.
    SeatDataManager::sharedManager()->setShowBTiles(false);
    MahjongLayer* area = areaFor(bDiscarded({1, 2, 3, 3, 4, 10, 10, 11, 11, 12, 12, 14, 14}, 3));
    EXPECT_FALSE(area->getOtherTileLayer()->getFaceUp());
    if (type == kActionTypeChowWin) {
      auto* cards = engine::Array::create();
      cards->addObject(MahjongTile::creat(3));
      area->actionWithData(ActionData::create(engine::String::create("0"), type, cards));
    } else {
      area->flow(nullptr);
    }
    EXPECT_TRUE(SeatDataManager::sharedManager()->getShowBTiles());
    EXPECT_TRUE(area->getOtherTileLayer()->getFaceUp());
    area->removeFromParent();
  }
}

TEST_F(MahjongLayerTest, TheWallCounterTurnsRedBelowSixTiles) {
  TableBuilder table = bDiscarded({1, 2, 3, 3, 4, 10, 10, 11, 11, 12, 12, 14, 14}, 3);
  MahjongLayer* area = areaFor(table);
  engine::Label* wall = area->getRemainCount();
  EXPECT_TRUE(wall->isVisible());
  EXPECT_EQ(wall->getString(), "剩 6 张");
  EXPECT_EQ(wall->getColor(), engine::Color3B(187, 165, 90));
  // One tile fewer crosses the limit: six left keep the normal colour and five turn the label red.
  table.wall = {16, 13, 11, 9, 9};
  area->setData(table.build());
  area->reloadData();
  EXPECT_EQ(wall->getString(), "剩 5 张");
  EXPECT_EQ(wall->getColor(), engine::Color3B(238, 0, 102));
  // With no seat there is no wall to count, so reloadData has to cope with null and hide the
  // label.
  area->setData(nullptr);
  area->reloadData();
  EXPECT_FALSE(wall->isVisible());
}

TEST_F(MahjongLayerTest, MovesWithTheWrongNumberOfTilesShowNothing) {
  MahjongLayer* area = areaFor(bDiscarded({1, 2, 3, 3, 4, 10, 10, 11, 11, 12, 12, 14, 14}, 3));
  area->actionWithData(ActionData::create(engine::String::create("0"), kActionTypePong, nullptr));
  area->actionWithData(
      ActionData::create(engine::String::create("0"), kActionTypeChow, tiles({1, 2})));
  // Checked without a driver step, since an animation would be a child at once and would remove
  // itself later, which would let a late check pass wrongly.
  EXPECT_EQ(childrenOfKind<PongAnimate>(area), 0);
  EXPECT_EQ(childrenOfKind<ChowAnimate>(area), 0);
}

TEST_F(MahjongLayerTest, TheDealEndsAfterThreePointSevenSecondsAndTellsTheDelegateOnce) {
  MahjongLayer* area = areaFor(bDiscarded({1, 2, 3, 3, 4, 10, 10, 11, 11, 12, 12, 14, 14}, 3));
  // The own row gets 14 tiles and the other 13, as for the side that moves first.
  area->showDrawTilesAnimate(tiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
                             tiles({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  engine::Node* ownRow = area->getChildByTag(MahjongLayer::kOwnDealTag);
  ASSERT_NE(ownRow, nullptr);
  ASSERT_NE(area->getChildByTag(MahjongLayer::kOtherDealTag), nullptr);
  // The end is bracketed between 3.6 and 3.8 seconds, counted from the call above; the half second
  // spent in areaFor lies before it.
  driver->stepSeconds(3.6f);
  EXPECT_EQ(delegate.dealt, 0);
  driver->stepSeconds(0.2f);
  EXPECT_EQ(delegate.dealt, 1);
  // Both temporary rows must be gone by the time the delegate has been told.
  EXPECT_EQ(area->getChildByTag(MahjongLayer::kOwnDealTag), nullptr);
  EXPECT_EQ(area->getChildByTag(MahjongLayer::kOtherDealTag), nullptr);
}

}  // namespace
