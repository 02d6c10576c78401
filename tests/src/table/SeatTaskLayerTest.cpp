/*
 * Feeds task records to the task card and checks which tile, text, reward and title picture it
 * shows, then does a short check of the place label. Tasks are built by task() and handed to the
 * one card the fixture keeps on the scene. The card holds state between resetData() calls, so
 * several tests pass two or more tasks in a row to see what is replaced, removed or left alone.
 */
#include <gtest/gtest.h>

#include "engine/base/Dictionary.h"
#include "table/SeatRankingLayer.h"
#include "table/SeatTaskLayer.h"
#include "tests/src/table/TableTestSupport.h"

namespace {

// All four values are stored as strings, the form SeatTaskData::create() is given here. The type
// picks the display: 1 shows a tile, 2 a name and 3 a count.
SeatTaskData* task(int action, int type, const char* value, int award = 2) {
  engine::Dictionary* record = engine::Dictionary::create();
  record->setObject(engine::String::createWithFormat("%d", action), "action");
  record->setObject(engine::String::createWithFormat("%d", type), "type");
  record->setObject(engine::String::create(value), "value");
  record->setObject(engine::String::createWithFormat("%d", award), "redouble");
  return SeatTaskData::create(record);
}

class SeatTaskLayerTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    card = SeatTaskLayer::create();
    // A fatal failure here keeps the test body from running, so the tests can use the card without
    // checking it.
    ASSERT_NE(card, nullptr);
    scene->addChild(card);
  }
  // The frame name of the title picture shown, "" without one.
  std::string titlePicture() const {
    // A title without a picture and a picture without a frame both give "", so a comparison fails
    // instead of following a null pointer.
    engine::Sprite* picture = card->getTitle()->getImage();
    return picture && picture->getSpriteFrame() ? picture->getSpriteFrame()->getName() : "";
  }
  SeatTaskLayer* card = nullptr;
};

TEST_F(SeatTaskLayerTest, ATileTaskShowsTheTileFaceUpAndTheReward) {
  card->resetData(task(2, 1, "5", 3));
  ASSERT_NE(card->getTile(), nullptr);
  EXPECT_EQ(card->getTile()->getData()->getTile(), 5);
  EXPECT_FLOAT_EQ(card->getTile()->getScale(), 0.8f);
  EXPECT_FALSE(card->getDetail()->isVisible());
  EXPECT_EQ(card->getAward()->getString(), "x3");
  EXPECT_EQ(titlePicture(), "renwu_peng.png");
  EXPECT_FLOAT_EQ(card->getTitle()->getPositionY(), 49.5f);
  EXPECT_FLOAT_EQ(card->getAward()->getPositionY(), -50);
}

// The card compares task objects by identity, not by content. Passing the same pointer keeps the
// tile item; an equal task in a new object replaces it and detaches the old one.
TEST_F(SeatTaskLayerTest, TheSameTaskObjectChangesNothingAndANewEqualOneRebuilds) {
  SeatTaskData* first = task(1, 1, "3");
  card->resetData(first);
  TileMenuItem* shown = card->getTile();
  card->resetData(first);
  EXPECT_EQ(card->getTile(), shown);
  card->resetData(task(1, 1, "3"));
  EXPECT_NE(card->getTile(), shown);
  EXPECT_EQ(shown->getParent(), nullptr);
}

TEST_F(SeatTaskLayerTest, AFanTaskAfterATileTaskShowsTheNameAndNoTile) {
  card->resetData(task(4, 1, "7"));
  TileMenuItem* tile = card->getTile();
  ASSERT_NE(tile, nullptr);
  // Going from type 1 to type 2 must take the old tile off the card, or it would stay beside the
  // name. The third task goes back to a tile to check the opposite change.
  card->resetData(task(4, 2, "0"));
  EXPECT_EQ(card->getTile(), nullptr);
  EXPECT_EQ(tile->getParent(), nullptr);
  EXPECT_TRUE(card->getDetail()->isVisible());
  EXPECT_EQ(card->getDetail()->getString(), card->getData()->getPointName()->getString());
  card->resetData(task(4, 1, "9"));
  EXPECT_FALSE(card->getDetail()->isVisible());
  EXPECT_NE(card->getTile(), nullptr);
}

TEST_F(SeatTaskLayerTest, ACountTaskShowsTheRedoublesWanted) {
  card->resetData(task(6, 3, "2"));
  EXPECT_EQ(card->getDetail()->getString(), "2次");
  EXPECT_EQ(titlePicture(), "redouble.png");
}

TEST_F(SeatTaskLayerTest, EveryMoveHasItsPictureAndAWinOnAKongTheWinsPicture) {
  EXPECT_STREQ(SeatTaskLayer::titleFrameFor(1), "renwu_chi.png");
  EXPECT_STREQ(SeatTaskLayer::titleFrameFor(3), "renwu_gang.png");
  EXPECT_STREQ(SeatTaskLayer::titleFrameFor(4), "renwu_hu.png");
  EXPECT_STREQ(SeatTaskLayer::titleFrameFor(5), "renwu_hu.png");
  // An action without a picture gives nullptr, which the card must take as "keep the present
  // picture"; the last check below relies on that.
  EXPECT_EQ(SeatTaskLayer::titleFrameFor(9), nullptr);
  card->resetData(task(5, 3, "1"));
  EXPECT_EQ(titlePicture(), "renwu_hu.png");
  // A move without a picture leaves the last one.
  card->resetData(task(9, 3, "1"));
  EXPECT_EQ(titlePicture(), "renwu_hu.png");
}

TEST_F(SeatTaskLayerTest, ThePlaceLabelShowsThePlaceOverTheTotalInBold) {
  SeatRankingLayer* place = SeatRankingLayer::create();
  ASSERT_NE(place, nullptr);
  scene->addChild(place);
  // The total comes first and the place second, so (12, 3) reads "3/12".
  place->resetData(12, 3);
  EXPECT_EQ(place->getLabel()->getString(), "[b]3/12[/b]");
  EXPECT_FLOAT_EQ(place->getLabel()->getPositionX(), 80);
  // 480 × 0.55 = 264, less 18 gives 246.
  EXPECT_FLOAT_EQ(place->getLabel()->getPositionY(), float(480 * 0.55 - 18));
}

}  // namespace
