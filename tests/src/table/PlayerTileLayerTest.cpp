/*
 * Checks where a player's mahjong tiles are placed on the table and how that picture changes as
 * tiles are drawn, tapped and discarded. The layout tests call a pure calculation with a visible
 * size and a hand count. The layer tests build a model with playerTiles, hand it to a live layer
 * through resetData, then either tap tiles through the driver or call draw and discard directly. A
 * tap passes through the recording delegate, whose answer decides whether the tile leaves the
 * hand. Animations advance when the driver steps time, so position checks after a move depend on
 * the seconds stepped before them.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/SettingDataManager.h"
#include "engine/base/IntDictionary.h"
#include "game/SeatDataManager.h"
#include "table/PlayerTileLayer.h"
#include "table/PlayerTileLayout.h"
#include "table/TileMenuItem.h"

namespace {

// Each code is its index plus one, and the tests lean on that: the item at index 4 is the tile
// with code 5. A drawn 16 sorts after all of these, so it stays last once it joins the row.
const std::vector<int> kThirteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Stands in for the table's decision. The single answer field serves both the ordinary question
// and the ting question, while separate counters show which of the two the layer asked.
struct RecordingDelegate : PlayerTileLayerDelegate {
  bool answer = true;
  int tileQuestions = 0;
  int tingQuestions = 0;
  int clicks = 0;
  void playerTileLayerDidClick(PlayerTileLayer*) override { ++clicks; }
  bool playerTileLayerDidSelectedTile(PlayerTileLayer*, TileMenuItem*) override {
    ++tileQuestions;
    return answer;
  }
  bool playerTileLayerDidSelectedTingTile(PlayerTileLayer*, TileMenuItem*) override {
    ++tingQuestions;
    return answer;
  }
};

class PlayerTileLayerTest : public TableWidgetTest {
 protected:
  // Builds a layer for one side and fills it before the delegate is attached. The scene holds the
  // layer, so the returned raw pointer is good for as long as the layer stays in the scene.
  PlayerTileLayer* layerFor(bool isSelf, PlayerTiles* tiles) {
    PlayerTileLayer* layer = PlayerTileLayer::create(isSelf);
    scene->addChild(layer);
    layer->resetData(tiles);
    layer->setDelegate(&delegate);
    return layer;
  }
  // The index follows hand or discard order. In a hand with a drawn tile, that tile has the
  // highest index.
  static TileMenuItem* item(engine::Array* items, std::size_t index) {
    return engine::as<TileMenuItem>(items->objectAtIndex(index));
  }
  static std::vector<float> xs(engine::Array* items) {
    std::vector<float> result;
    for (engine::Ref* object : *items)
      result.push_back(engine::as<TileMenuItem>(object)->getPositionX());
    return result;
  }
  // A node's position is expressed in its parent's space, so the parent does the conversion. This
  // lets tiles under differently scaled parents be compared.
  static engine::Vec2 worldOf(engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }
  RecordingDelegate delegate;
};

TEST(PlayerTileLayout, SlotsFollowTheTileAndTheVisibleSize) {
  // The slot x values are in the row's own units, measured from its centre, while rowX, rowY and
  // discardY style positions are on the screen. That is why the slots at width 640 equal those at
  // 854: only the row's scale shrinks, to 640 / 854.
  struct Case {
    bool isSelf;
    float width;
    int hand;
    // The own hand is anchored at its right end, beside the drawn tile: the last slot is 303 and
    // the first is 303 - 56 * (hand - 1), so 10 tiles start at 303 - 504 = -201. The opponent's is
    // anchored at its first slot, -303, so 4 tiles end at -303 + 168 = -135. Neighbouring melds
    // are 168 apart, the width of three tile steps.
    float firstX, lastX, drawX, meldX, secondMeldX, rowY, rowScale, discardY, discardScale;
  } cases[] = {
      {true, 854, 13, -369, 303, 369, -323, -155, 105, 1.0f, 193, 0.6f},
      {true, 854, 10, -201, 303, 369, -323, -155, 105, 1.0f, 193, 0.6f},
      {true, 854, 1, 303, 303, 369, -323, -155, 105, 1.0f, 193, 0.6f},
      {true, 640, 13, -369, 303, 369, -323, -155, 105, 640 / 854.0f, 193, 0.5f},
      {false, 854, 13, -303, 369, -369, 323, 155, 395, 0.6f, 267, 0.6f},
      {false, 854, 4, -303, -135, -369, 323, 155, 395, 0.6f, 267, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.isSelf ? "own " : "opponent ") << c.width << " " << c.hand);
    PlayerTileLayout layout = PlayerTileLayout::forSide(c.isSelf, {c.width, 480}, c.hand);
    EXPECT_FLOAT_EQ(layout.rowWidth, 794);
    EXPECT_FLOAT_EQ(layout.tileStep, 56);
    EXPECT_FLOAT_EQ(layout.handSlot(0).x, c.firstX);
    // With a hand of 1 this asks for slot 0 again, so firstX and lastX must agree in that case.
    EXPECT_FLOAT_EQ(layout.handSlot(c.hand - 1).x, c.lastX);
    EXPECT_FLOAT_EQ(layout.drawPosition.x, c.drawX);
    EXPECT_FLOAT_EQ(layout.meldSlot(0).x, c.meldX);
    EXPECT_FLOAT_EQ(layout.meldSlot(1).x, c.secondMeldX);
    EXPECT_FLOAT_EQ(layout.rowPosition.x, c.width / 2);
    EXPECT_FLOAT_EQ(layout.rowPosition.y, c.rowY);
    EXPECT_FLOAT_EQ(layout.rowScale, c.rowScale);
    EXPECT_FLOAT_EQ(layout.discardPosition.x, c.width / 2 - 13.75f);
    EXPECT_FLOAT_EQ(layout.discardPosition.y, c.discardY);
    EXPECT_FLOAT_EQ(layout.discardScale, c.discardScale);
  }
}

TEST(PlayerTileLayout, TheThirteenthDiscardStartsASecondRow) {
  // Twelve discards fill a row. Index 25 is column 25 % 12 = 1 of row 25 / 12 = 2, which gives x =
  // -308 + 56 = -252 and y = -2 * 65 = -130. The opponent's grid negates x, y and the z order, so
  // index 13 lies at (252, 65) with z -13.
  struct Case {
    bool isSelf;
    int index;
    float x, y;
    int z;
  } cases[] = {
      {true, 0, -308, 0, 0},      {true, 11, 308, 0, 11},    {true, 12, -308, -65, 12},
      {true, 25, -252, -130, 25}, {false, 0, 308, 0, 0},     {false, 11, -308, 0, -11},
      {false, 12, 308, 65, -12},  {false, 13, 252, 65, -13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.isSelf ? "own " : "opponent ") << c.index);
    PlayerTileLayout layout = PlayerTileLayout::forSide(c.isSelf, {854, 480}, 13);
    EXPECT_FLOAT_EQ(layout.discardSlot(c.index).x, c.x);
    EXPECT_FLOAT_EQ(layout.discardSlot(c.index).y, c.y);
    EXPECT_EQ(layout.discardZOrder(c.index), c.z);
  }
}

TEST_F(PlayerTileLayerTest, ThirteenTilesWithoutADrawnTileLeaveTheDrawnSlotEmpty) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen));
  ASSERT_EQ(layer->getHandTiles()->count(), 13u);
  EXPECT_EQ(layer->getDrawItem(), nullptr);
  std::vector<float> expected;
  // These are whole numbers that a float holds exactly, so the vectors can be compared without a
  // tolerance.
  for (int i = 0; i < 13; ++i) expected.push_back(-369 + 56.0f * float(i));
  EXPECT_EQ(xs(layer->getHandTiles()), expected);
  EXPECT_EQ(layer->getHandRow()->getPosition(), engine::Vec2(427, 105));
  EXPECT_TRUE(layer->getHandMenu()->isTouchEnabled());
  // The ting catcher uses -2, and the pair of values matters: the catcher has to get a touch
  // before this menu does.
  EXPECT_EQ(layer->getHandMenu()->getTouchPriority(), -1);
}

TEST_F(PlayerTileLayerTest, TheDrawnTileFillsItsSlotAndComesLast) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16));
  ASSERT_EQ(layer->getHandTiles()->count(), 14u);
  ASSERT_NE(layer->getDrawItem(), nullptr);
  // The drawn tile is a member of the hand array as well as being held as the draw item, so the
  // count is 14 and both routes lead to the same object.
  EXPECT_EQ(item(layer->getHandTiles(), 13), layer->getDrawItem());
  EXPECT_EQ(layer->getDrawItem()->getPosition(), engine::Vec2(369, 0));
  EXPECT_EQ(layer->getDrawItem()->getData()->getTile(), 16);
  // The first tile stays at -369 as it does without a drawn tile: the row's origin is worked out
  // from the 13 resting tiles, not from 14.
  EXPECT_FLOAT_EQ(item(layer->getHandTiles(), 0)->getPositionX(), -369);
  EXPECT_EQ(item(layer->getHandTiles(), 0)->getBGType(), kTileBGTypeFront);
}

TEST_F(PlayerTileLayerTest, TheOpponentMirrorsTheRowFaceDownAndTakesNoTouches) {
  PlayerTileLayer* layer = layerFor(false, playerTiles("1", kThirteen, 16));
  EXPECT_FALSE(layer->getFaceUp());
  EXPECT_EQ(layer->getDrawItem()->getPosition(), engine::Vec2(-369, 0));
  EXPECT_FLOAT_EQ(item(layer->getHandTiles(), 0)->getPositionX(), -303);
  EXPECT_FLOAT_EQ(item(layer->getHandTiles(), 12)->getPositionX(), 369);
  EXPECT_EQ(item(layer->getHandTiles(), 0)->getBGType(), kTileBGTypeBack);
  // The item itself stays enabled, which keeps it undimmed. Touches are blocked at the menu
  // instead.
  EXPECT_TRUE(item(layer->getHandTiles(), 0)->isEnabled());
  EXPECT_FALSE(layer->getHandMenu()->isTouchEnabled());
  EXPECT_FLOAT_EQ(layer->getHandRow()->getScale(), 0.6f);
  EXPECT_EQ(layer->getHandRow()->getPosition(), engine::Vec2(427, 395));

  // The switch lives in a shared manager, and the layer takes up the new value when it is reset
  // with data.
  SeatDataManager::sharedManager()->setShowBTiles(true);
  layer->resetData(playerTiles("1", kThirteen, 16));
  EXPECT_TRUE(layer->getFaceUp());
  EXPECT_EQ(item(layer->getHandTiles(), 0)->getBGType(), kTileBGTypeFront);
}

TEST_F(PlayerTileLayerTest, DiscardsLieFlippedInTheGridWithLaterTilesOnTop) {
  // Thirteen discards are the smallest number that reaches the second row, so the last one checks
  // the wrap.
  std::vector<int> discards = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  for (bool isSelf : {true, false}) {
    SCOPED_TRACE(isSelf ? "own" : "opponent");
    PlayerTileLayer* layer =
        layerFor(isSelf, playerTiles(isSelf ? "0" : "1", kThirteen, 0, discards));
    engine::Array* out = layer->getOutTiles();
    ASSERT_EQ(out->count(), 13u);
    TileMenuItem* thirteenth = item(out, 12);
    EXPECT_EQ(thirteenth->getBGType(), kTileBGTypeFlipped);
    EXPECT_EQ(thirteenth->getPosition(), engine::Vec2(isSelf ? -308 : 308, isSelf ? -65 : 65));
    // In both grids the row lower on the screen has the higher z order. The own second row goes
    // down to y = -65 with z 12, while the opponent's goes up to y = 65 with z -12, behind the
    // first.
    EXPECT_EQ(thirteenth->getZOrder(), isSelf ? 12 : -12);
    EXPECT_EQ(item(out, 1)->getZOrder(), isSelf ? 1 : -1);
    EXPECT_FALSE(layer->getOutMenu()->isTouchEnabled());
    EXPECT_FLOAT_EQ(layer->getDiscardNode()->getPositionY(), isSelf ? 193 : 267);
    EXPECT_EQ(layer->getHandMenu()->getZOrder(), 0);
  }
}

TEST_F(PlayerTileLayerTest, MeldsSitBesideTheHandAboveIt) {
  engine::Array* melds = engine::Array::create();
  melds->addObject(Meld::create(kMeldTypePong, MahjongTile::creat(14)));
  melds->addObject(Meld::createWithChow(MahjongTile::creat(5), MahjongTile::creat(4)));
  // Two melds go with seven hand tiles. That hand starts at 303 - 6 * 56 = -33, which leaves the
  // left part of the row to the melds.
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", {1, 2, 3, 4, 5, 6, 7}, 0, {}, melds));
  ASSERT_EQ(layer->getMelds()->count(), 2u);
  auto* first = engine::as<engine::Node>(layer->getMelds()->objectAtIndex(0));
  auto* second = engine::as<engine::Node>(layer->getMelds()->objectAtIndex(1));
  EXPECT_EQ(first->getPosition(), engine::Vec2(-323, 0));
  EXPECT_EQ(second->getPosition(), engine::Vec2(-155, 0));
  EXPECT_FLOAT_EQ(first->getScale(), 0.85f);
  EXPECT_EQ(first->getZOrder(), 2);
  // Being a child of the row, a meld also takes the row's scale on top of its own 0.85.
  EXPECT_EQ(first->getParent(), layer->getHandRow());
}

TEST_F(PlayerTileLayerTest, ATapBeforeAnyTileIsDrawnDoesNothing) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen));
  TileMenuItem* first = item(layer->getHandTiles(), 0);
  // The tile is enabled, so the tap is not lost to a disabled item. It is the absence of a drawn
  // tile that stops the layer before it asks the delegate.
  ASSERT_TRUE(first->isEnabled());
  driver->tapNode(first);
  driver->stepSeconds(0.5f);
  EXPECT_EQ(delegate.tileQuestions, 0);
  EXPECT_EQ(layer->getHandTiles()->count(), 13u);
  EXPECT_EQ(layer->getOutTiles()->count(), 0u);
}

TEST_F(PlayerTileLayerTest, ARefusedTapKeepsTheTileInTheHand) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16));
  // The delegate is asked once and its refusal must leave the whole state alone: hand, discards
  // and drawn tile.
  delegate.answer = false;
  driver->tapNode(item(layer->getHandTiles(), 3));
  EXPECT_EQ(delegate.tileQuestions, 1);
  EXPECT_EQ(layer->getHandTiles()->count(), 14u);
  EXPECT_EQ(layer->getOutTiles()->count(), 0u);
  EXPECT_NE(layer->getDrawItem(), nullptr);
}

TEST_F(PlayerTileLayerTest, TheDiscardFlightStartsAtTheTappedTile) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16, {9, 9}));
  // The row and the grid have different scales (1 and 0.6): the start must
  // be carried through world space.
  // Held here: the row lets it go once it has flown.
  engine::RefPtr<TileMenuItem> tapped = item(layer->getHandTiles(), 4);
  const engine::Vec2 tappedAt = worldOf(tapped);
  driver->tapNode(tapped);
  // The flying tile is already listed in the discards when the tap returns; the animation moves it
  // but does not decide its membership.
  ASSERT_EQ(layer->getOutTiles()->count(), 3u);
  TileMenuItem* flying = item(layer->getOutTiles(), 2);
  EXPECT_EQ(flying->getData()->getTile(), 5);
  EXPECT_NEAR(worldOf(flying).x, tappedAt.x, 0.01);
  EXPECT_NEAR(worldOf(flying).y, tappedAt.y, 0.01);
  // The drawn 16 has lost its special role and now counts among the 13 resting tiles, although the
  // tile that left was the 5.
  EXPECT_EQ(layer->getDrawItem(), nullptr);
  EXPECT_EQ(layer->getHandTiles()->count(), 13u);

  // 1200 points a second, then at rest in its slot.
  const engine::Vec2 target(-308 + 2 * 56, 0);
  // Distance and speed are in the grid's own units. The start is about (-219, -147) there and the
  // target is (-196, 0), so the flight covers about 148 units and takes roughly 0.12 s.
  float seconds = flying->getPosition().distance(target) / 1200;
  driver->stepSeconds(seconds + 0.05f);
  EXPECT_NEAR(flying->getPositionX(), target.x, 0.01);
  EXPECT_NEAR(flying->getPositionY(), target.y, 0.01);
  EXPECT_EQ(tapped->getParent(), nullptr) << "the tapped tile leaves the row";
}

TEST_F(PlayerTileLayerTest, TouchesComeBackWhenTheDrawnTileHasArcedIntoItsSlot) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16));
  TileMenuItem* drawn = layer->getDrawItem();
  driver->tapNode(item(layer->getHandTiles(), 0));  // the 1 leaves; 16 goes to the end
  // The row is locked while its tiles move, so a second tap cannot pick a tile in mid-flight.
  EXPECT_FALSE(layer->getHandMenu()->isTouchEnabled());
  // The row keeps the origin of its last reset (13 tiles from -369): the 16
  // goes last, to 303, 66 points from its slot at 369, after a 0.3-s wait.
  const engine::Vec2 slot(303, 0);
  EXPECT_EQ(item(layer->getHandTiles(), 12), drawn);
  float wait = 0.3f + 66.0f / 1200;
  // The other tiles each move one step left: 56 / 1200 s after 0.1 s.
  wait = std::max(wait, 56.0f / 1200);
  // The drawn tile is the slowest: 0.3 + 66 / 1200 = 0.355 s. The row is still locked at 0.305 s
  // and must be open at 0.405 s.
  driver->stepSeconds(wait - 0.05f);
  EXPECT_FALSE(layer->getHandMenu()->isTouchEnabled());
  driver->stepSeconds(0.1f);
  EXPECT_TRUE(layer->getHandMenu()->isTouchEnabled());
  EXPECT_NEAR(drawn->getPositionX(), slot.x, 0.01);
  EXPECT_NEAR(item(layer->getHandTiles(), 0)->getPositionX(), -369, 0.01);
}

// A discard made for the player (time-out or hosting) while a finger rests
// on a hand tile: the re-sort turns the row's touches off under the finger,
// and once they are back the next tap is taken.
TEST_F(PlayerTileLayerTest, ADiscardMadeForThePlayerUnderARestingFingerLeavesTheRowTappable) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16));
  TileMenuItem* pressed = item(layer->getHandTiles(), 2);
  // The finger goes down and stays down, so the menu has a selected item when the discard below
  // switches its touches off.
  driver->touchDown(driver->centreOf(pressed));
  // The model is updated first and the layer is told second, the same order as in the opponent
  // tests.
  layer->getData()->setDiscardTiles(tiles({16}));
  layer->discard(MahjongTile::creat(16));
  driver->touchUp(driver->centreOf(pressed));
  EXPECT_EQ(delegate.tileQuestions, 0) << "the lifted finger taps nothing";
  driver->stepSeconds(1.0f);
  ASSERT_TRUE(layer->getHandMenu()->isTouchEnabled());
  EXPECT_NEAR(pressed->getPositionY(), 0, 0.01) << "the tile is back in its row";
  TileMenuItem* next = item(layer->getHandTiles(), 5);
  driver->touchDown(driver->centreOf(next));
  // Selection on touch down proves that the menu accepts a new touch and is not still tied to the
  // interrupted one.
  EXPECT_EQ(layer->getHandMenu()->getSelectedItem(), next);
  driver->touchUp(driver->centreOf(next));
}

TEST_F(PlayerTileLayerTest, AFaceDownRowReSortsAtOnce) {
  PlayerTileLayer* layer = layerFor(false, playerTiles("1", kThirteen, 16));
  layer->getData()->setDiscardTiles(tiles({1}));  // the model has recorded the discard
  layer->discard(MahjongTile::creat(1));
  EXPECT_TRUE(layer->getHandMenu()->isTouchEnabled() == false);
  // No time is stepped between the discard and these checks, so the tiles must already be in their
  // slots. The former drawn tile has crossed from -369 to the last slot, -303 + 12 * 56 = 369.
  EXPECT_FLOAT_EQ(item(layer->getHandTiles(), 0)->getPositionX(), -303);
  EXPECT_FLOAT_EQ(item(layer->getHandTiles(), 12)->getPositionX(), 369);
  // The face-down discard is placed in its slot without flying.
  ASSERT_EQ(layer->getOutTiles()->count(), 1u);
  EXPECT_EQ(item(layer->getOutTiles(), 0)->getPosition(), engine::Vec2(308, 0));
  EXPECT_EQ(item(layer->getOutTiles(), 0)->getNumberOfRunningActions(), 0u);
}

TEST_F(PlayerTileLayerTest, AnOpponentDiscardTheModelHasNotRecordedIsNotDrawn) {
  PlayerTileLayer* layer = layerFor(false, playerTiles("1", kThirteen, 16, {7}));
  // The model still lists just the 7, so the layer draws no second discard and keeps the drawn
  // tile.
  layer->discard(MahjongTile::creat(16));
  EXPECT_EQ(layer->getOutTiles()->count(), 1u);
  EXPECT_NE(layer->getDrawItem(), nullptr);

  // This appends to the array the layer's own data holds, after which the same call goes through.
  layer->getData()->getDiscardTiles()->addObject(MahjongTile::creat(16));
  layer->discard(MahjongTile::creat(16));
  EXPECT_EQ(layer->getOutTiles()->count(), 2u);
  EXPECT_EQ(layer->getDrawItem(), nullptr);
  // Without a drawn tile a second report finds nothing to discard.
  layer->discard(MahjongTile::creat(5));
  EXPECT_EQ(layer->getOutTiles()->count(), 2u);
}

TEST_F(PlayerTileLayerTest, ModelDiscardsPickTheDrawnTileFirstThenTheFirstOfItsCode) {
  // The drawn tile has the same code as two tiles in the hand, so identity, not code, tells which
  // one was taken. The own side's discards go through here without the model's discard list being
  // updated.
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", {3, 3, 5, 6}, 3));
  TileMenuItem* drawn = layer->getDrawItem();
  layer->discard(MahjongTile::creat(3));
  EXPECT_EQ(layer->getHandTiles()->indexOfObject(drawn), engine::Array::npos);

  layer->draw(MahjongTile::creat(9));
  // After the first discard the hand is 3, 3, 5, 6 and the new 9 follows it, so index 3 is the 6.
  // The drawn 9 does not match, and the search falls back to the hand.
  TileMenuItem* firstSix = item(layer->getHandTiles(), 3);
  ASSERT_EQ(firstSix->getData()->getTile(), 6);
  layer->discard(MahjongTile::creat(6));
  EXPECT_EQ(layer->getHandTiles()->indexOfObject(firstSix), engine::Array::npos);
  layer->draw(MahjongTile::creat(9));
  layer->discard(MahjongTile::creat(12));  // not in the hand
  EXPECT_NE(layer->getDrawItem(), nullptr);
}

TEST_F(PlayerTileLayerTest, ADrawnTileDropsWithOneBounce) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen));
  layer->draw(MahjongTile::creat(8));
  TileMenuItem* drawn = layer->getDrawItem();
  ASSERT_NE(drawn, nullptr);
  // The tile starts 20 above its slot, rises to 40 by 0.1 s, reaches the row at 0.3 s, bounces to
  // 10 by 0.5 s and is at rest by 0.75 s. The tolerance of 0.5 covers sampling near the turning
  // points.
  EXPECT_EQ(drawn->getPosition(), engine::Vec2(369, 20));
  driver->stepSeconds(0.1f);
  EXPECT_NEAR(drawn->getPositionY(), 40, 0.5);
  driver->stepSeconds(0.2f);
  EXPECT_NEAR(drawn->getPositionY(), 0, 0.5);
  driver->stepSeconds(0.2f);
  EXPECT_NEAR(drawn->getPositionY(), 10, 0.5);
  driver->stepSeconds(0.25f);
  EXPECT_EQ(drawn->getPosition(), engine::Vec2(369, 0));
  // A second draw before the discard changes nothing.
  layer->draw(MahjongTile::creat(9));
  EXPECT_EQ(layer->getDrawItem(), drawn);
  EXPECT_EQ(layer->getHandTiles()->count(), 14u);
}

TEST_F(PlayerTileLayerTest, TheDiscardIsSpokenOnlyWithReadOutOnAndAnEffectName) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16));
  driver->tapNode(item(layer->getHandTiles(), 0));
  std::vector<std::string> played = effects();
  ASSERT_FALSE(played.empty());
  EXPECT_NE(played.back().find("tile_1w.mp3"), std::string::npos) << played.back();

  // Earlier sounds are dropped so that the loop below sees those of the next discard alone. Other
  // effects may still play, hence the search for the tile_ name rather than a check for silence.
  audio->clearCalls();
  SettingDataManager::sharedManager()->setReadTileStatus(false);
  layer->resetData(playerTiles("0", kThirteen, 16));
  driver->stepSeconds(0.1f);
  driver->tapNode(item(layer->getHandTiles(), 0));
  for (const std::string& path : effects())
    EXPECT_EQ(path.find("tile_"), std::string::npos) << path;

  audio->clearCalls();
  SettingDataManager::sharedManager()->setReadTileStatus(true);
  PlayerTiles* silent = playerTiles("0", kThirteen, 16);
  // A null effect name must silence the tile without stopping the discard, which is why the count
  // is checked as well.
  engine::as<MahjongTile>(silent->getHandTiles()->objectAtIndex(0))->setEffectName(nullptr);
  layer->resetData(silent);
  driver->stepSeconds(0.1f);
  driver->tapNode(item(layer->getHandTiles(), 0));
  EXPECT_EQ(layer->getOutTiles()->count(), 1u);
  for (const std::string& path : effects())
    EXPECT_EQ(path.find("tile_"), std::string::npos) << path;
}

TEST_F(PlayerTileLayerTest, ClaimedAndTingDiscardsAreDimmedWhereverTheyAreDrawn) {
  // Both statuses are tried with both face-up looks, because the dimming comes from the tile's
  // status and not from where it is shown.
  for (MahjongTileStatus status : {kTileStatusClaimed, kTileStatusTingDiscard}) {
    MahjongTile* tile = MahjongTile::creat(4);
    tile->setStatus(status);
    for (TileBGType type : {kTileBGTypeFront, kTileBGTypeFlipped}) {
      TileMenuItem* shown = TileMenuItem::create(tile, type);
      EXPECT_FALSE(shown->isEnabled());
      EXPECT_EQ(shown->getBackground()->getColor(), (engine::Color3B{166, 166, 166}));
    }
  }
  PlayerTiles* own = playerTiles("0", kThirteen, 0, {2, 4});
  engine::as<MahjongTile>(own->getDiscardTiles()->objectAtIndex(1))->setStatus(kTileStatusClaimed);
  PlayerTileLayer* layer = layerFor(true, own);
  EXPECT_TRUE(item(layer->getOutTiles(), 0)->isEnabled());
  EXPECT_FALSE(item(layer->getOutTiles(), 1)->isEnabled());
}

TEST_F(PlayerTileLayerTest, TileLooksPlaceTheFaceWhereTheBackgroundShowsIt) {
  // A type of 0 gets the same look as the front type. The flipped look turns the background upside
  // down with a scale of -1 and mirrors the face about the centre height of 37, so 31 becomes 43.
  struct Case {
    TileBGType type;
    const char* background;
    float faceY;  // 0: no face
    float backgroundScaleY;
  } cases[] = {
      {TileBGType(0), "majiang_01.png", 31, 1},
      {kTileBGTypeFront, "majiang_01.png", 31, 1},
      {kTileBGTypeBack, "majiang_02.png", 0, 1},
      {kTileBGTypeFlipped, "majiang_01.png", 43, -1},
      {kTileBGTypeConcealed, "majiang_angang.png", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TileMenuItem* shown = TileMenuItem::create(MahjongTile::creat(10), c.type);
    EXPECT_EQ(shown->getContentSize(), TileMenuItem::size());
    auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(
        shown->getBackground()->isFrameDisplayed(cache->getSpriteFrameByName(c.background)));
    EXPECT_EQ(shown->getBackground()->getPosition(), engine::Vec2(27.5f, 37));
    EXPECT_FLOAT_EQ(shown->getBackground()->getScaleY(), c.backgroundScaleY);
    if (c.faceY == 0) {
      EXPECT_EQ(shown->getFace(), nullptr);
    } else {
      ASSERT_NE(shown->getFace(), nullptr);
      EXPECT_EQ(shown->getFace()->getPosition(), engine::Vec2(27.5f, c.faceY));
      EXPECT_TRUE(shown->getFace()->isFrameDisplayed(cache->getSpriteFrameByName("dong.png")));
    }
  }
}

TEST_F(PlayerTileLayerTest, APressedTileStandsTwentyPointsHigher) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16));
  // The recorder would answer true and turn the lifted finger into a discard. Without it the same
  // tile can be followed up and back down.
  layer->setDelegate(nullptr);
  TileMenuItem* pressed = item(layer->getHandTiles(), 2);
  driver->touchDown(driver->centreOf(pressed));
  driver->stepSeconds(0.15f);
  EXPECT_NEAR(pressed->getPositionY(), 20, 0.01);
  driver->touchUp(driver->centreOf(pressed));
  driver->stepSeconds(0.15f);
  EXPECT_NEAR(pressed->getPositionY(), 0, 0.01);
}

TEST_F(PlayerTileLayerTest, ATingHandIsDimmedAndItsCatcherReportsTaps) {
  PlayerTiles* own = playerTiles("0", kThirteen, 16);
  // The flag is set before the layer is built, because resetData is what dims the hand and adds
  // the catcher.
  own->setIsTing(true);
  PlayerTileLayer* layer = layerFor(true, own);
  for (engine::Ref* object : *layer->getHandTiles()) {
    EXPECT_FALSE(engine::as<TileMenuItem>(object)->isEnabled());
  }
  ASSERT_NE(layer->getTingItem(), nullptr);
  EXPECT_EQ(layer->getTingItem()->getContentSize(), engine::Size(794, 74));
  auto* catcherMenu = engine::as<engine::Menu>(layer->getTingItem()->getParent());
  EXPECT_EQ(catcherMenu->getTouchPriority(), -2);
  // The tap is aimed at a hand tile but lands on the catcher covering the row, so it is reported
  // as a click on the layer and no tile question is asked.
  driver->tapNode(item(layer->getHandTiles(), 5));
  EXPECT_EQ(delegate.clicks, 1);
  EXPECT_EQ(delegate.tileQuestions, 0);

  // The opponent's ting hand keeps its tiles undimmed and has no catcher.
  PlayerTiles* other = playerTiles("1", kThirteen, 16);
  other->setIsTing(true);
  PlayerTileLayer* opponent = layerFor(false, other);
  EXPECT_TRUE(item(opponent->getHandTiles(), 0)->isEnabled());
  EXPECT_EQ(opponent->getTingItem(), nullptr);
}

TEST_F(PlayerTileLayerTest, ChoosingTheTingDiscardEnablesOnlyItsCandidates) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen, 16));
  // The keys are the codes that may be discarded: 3 and 16 become the enabled tiles. The drawn
  // tile can be a candidate like any other.
  auto* map = engine::IntDictionary::create();
  map->setObject(tiles({9}), 3);
  map->setObject(tiles({2}), 16);
  layer->shouldTing(map);
  EXPECT_TRUE(layer->getTingChoosing());
  std::vector<int> enabled;
  for (engine::Ref* object : *layer->getHandTiles()) {
    auto* each = engine::as<TileMenuItem>(object);
    if (each->isEnabled()) enabled.push_back(each->getData()->getTile());
  }
  EXPECT_EQ(enabled, (std::vector<int>{3, 16}));

  // Index 2 is the 3, a candidate. While choosing is on, the tap goes to the ting question, and an
  // accepted answer both ends the choice and discards the tile.
  driver->tapNode(item(layer->getHandTiles(), 2));
  EXPECT_EQ(delegate.tingQuestions, 1);
  EXPECT_EQ(delegate.tileQuestions, 0);
  EXPECT_FALSE(layer->getTingChoosing());
  EXPECT_EQ(layer->getChosenTingItem(), nullptr);
  ASSERT_EQ(layer->getOutTiles()->count(), 1u);
  EXPECT_EQ(item(layer->getOutTiles(), 0)->getData()->getTile(), 3);

  // A null map lifts the dimming left over from the choice, so the remaining tiles can be used
  // again.
  layer->ting(nullptr);
  for (engine::Ref* object : *layer->getHandTiles()) {
    EXPECT_TRUE(engine::as<TileMenuItem>(object)->isEnabled());
  }
}

TEST_F(PlayerTileLayerTest, AnEmptyOrMissingHandLeavesTheLayerEmpty) {
  PlayerTileLayer* layer = layerFor(true, playerTiles("0", kThirteen));
  // The layer was filled first, so this shows that a null model removes the old nodes as well as
  // the arrays.
  layer->resetData(nullptr);
  EXPECT_EQ(layer->getHandTiles(), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  layer->resetData(playerTiles("0", {}));
  // A model with no hand tiles is not kept: the data stays null, and the draw and discard that
  // follow must do nothing.
  EXPECT_EQ(layer->getData(), nullptr);
  layer->draw(MahjongTile::creat(3));
  layer->discard(MahjongTile::creat(3));
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
