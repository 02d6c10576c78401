/*
 * Checks the race standings popup on an 800 × 480 screen: its geometry, the colours of its lines,
 * its updates and its closing. Data reaches it through RaceDataManager: a test stores the
 * standings and the player's own rank there, then posts kDidGetRaceRankingList, and the popup
 * redraws from the manager. The values must be stored before the post. The same cell type draws a
 * list line and the player's own line, the latter in darker colours.
 */
#include <gtest/gtest.h>

#include "data/RaceDataManager.h"
#include "data/RankingData.h"
#include "engine/base/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/testing/NodeFinder.h"
#include "features/RankingLayer.h"
#include "features/RankingTableCell.h"
#include "tests/support/InterfaceKitFixture.h"

namespace {

class RankingLayerTest : public test_support::InterfaceKitFixture {
 protected:
  RankingLayerTest() : InterfaceKitFixture({800, 480}) {}

  static RankingData* entry(int place, const char* name, long long score) {
    RankingData* data = RankingData::create(engine::Dictionary::create());
    data->setNickName(engine::String::create(name));
    data->setRanking(place);
    data->setScore(score);
    return data;
  }

  static engine::Array* standings() {
    engine::Array* list = engine::Array::create();
    list->addObject(entry(1, "东风", 900));
    list->addObject(entry(2, "南风", 700));
    list->addObject(entry(3, "西风", 500));
    list->addObject(entry(4, "北风", 300));
    return list;
  }
};

TEST_F(RankingLayerTest, At800PointsTheListIs550WideFrom125WithItsHeaders) {
  // 550 and two margins of 125 make up 800. The width is no fixed share of the screen: 420 of 600
  // is 70 percent, but 70 percent of 800 would be 560.
  EXPECT_FLOAT_EQ(RankingLayer::listWidth(800), 550);
  EXPECT_FLOAT_EQ(RankingLayer::listLeft(800), 125);
  EXPECT_FLOAT_EQ(RankingLayer::listWidth(600), 420);
  RankingLayer* popup = RankingLayer::create();
  scene()->addChild(popup, 15);
  struct Header {
    const char* text;
    float x;
  };
  for (Header h : {Header{"名次", 158}, {"昵称", 356}, {"比赛积分", 598}}) {
    engine::Node* label = engine::NodeFinder::findByText(popup, h.text);
    ASSERT_NE(label, nullptr) << h.text;
    EXPECT_FLOAT_EQ(label->getPositionX(), h.x) << h.text;
    EXPECT_FLOAT_EQ(label->getPositionY(), 420) << h.text;
  }
  EXPECT_FLOAT_EQ(popup->getTableView()->getPositionX(), 125);
  EXPECT_FLOAT_EQ(popup->getTableView()->getContentSize().height, 300);
}

TEST_F(RankingLayerTest, PlacesAreColouredBlueOrangeYellowThenGoldBrown) {
  EXPECT_EQ(RankingTableCell::colourOfPlace(1), (engine::Color3B{0, 187, 255}));
  EXPECT_EQ(RankingTableCell::colourOfPlace(2), (engine::Color3B{255, 102, 0}));
  EXPECT_EQ(RankingTableCell::colourOfPlace(3), (engine::Color3B{255, 241, 0}));
  EXPECT_EQ(RankingTableCell::colourOfPlace(4), (engine::Color3B{187, 165, 90}));
  RankingTableCell* line = RankingTableCell::create(550);
  line->resetData(entry(2, "南风", 700));
  EXPECT_EQ(line->getRanking()->getString(), "2");
  EXPECT_EQ(line->getScore()->getString(), "700");
  EXPECT_EQ(line->getNickName()->getColor(), (engine::Color3B{255, 102, 0}));
  // Counted from the line's own left edge: 231 + 125, the list's left, is 356, where the nickname
  // header stands.
  EXPECT_FLOAT_EQ(line->getNickName()->getPositionX(), 231);
}

TEST_F(RankingLayerTest, WithoutStandingsTheOwnLineKeepsItsPlaceholders) {
  RankingLayer* popup = RankingLayer::create();
  scene()->addChild(popup, 15);
  // No rank has been stored yet, so the own line shows its placeholders and the list is empty.
  EXPECT_EQ(popup->getSelfCell()->getRanking()->getString(), "??");
  EXPECT_EQ(popup->getSelfCell()->getNickName()->getString(), "????");
  EXPECT_EQ(popup->getTableView()->numberOfCellsInTableView(popup->getTableView()->getTable()), 0u);
}

TEST_F(RankingLayerTest, EachArrivalRedrawsTheListAndTheDarkOwnLine) {
  RankingLayer* popup = RankingLayer::create();
  scene()->addChild(popup, 15);
  RaceDataManager* race = RaceDataManager::sharedManager();
  race->setRankings(standings());
  race->setSelfRank(entry(1, "东风", 900));
  engine::NotificationCenter::getInstance()->postNotification(
      RaceDataManager::kDidGetRaceRankingList);
  EXPECT_EQ(popup->getTableView()->getTable()->getNumberOfCells(), 4u);
  RankingTableCell* own = popup->getSelfCell();
  EXPECT_EQ(own->getRanking()->getString(), "1");
  // The player is first here, yet the place is not blue: the own line does not use the colours of
  // places.
  EXPECT_EQ(own->getRanking()->getColor(), (engine::Color3B{28, 28, 28}));
  EXPECT_EQ(own->getScore()->getColor(), (engine::Color3B{187, 165, 90}));
  // A second arrival shows that the popup keeps listening and refills the same cell, since own is
  // not fetched again.
  race->setSelfRank(entry(3, "东风", 950));
  engine::NotificationCenter::getInstance()->postNotification(
      RaceDataManager::kDidGetRaceRankingList);
  EXPECT_EQ(own->getRanking()->getString(), "3");
  EXPECT_EQ(own->getScore()->getString(), "950");
}

TEST_F(RankingLayerTest, TheCloseButtonRemovesThePopup) {
  // The reference keeps the popup alive after its removal, so that its parent can still be read.
  engine::RefPtr<RankingLayer> popup = RankingLayer::create();
  scene()->addChild(popup, 15);
  // The point is (685, 445): 10 to the right of the list's edge at 675 and 35 below the top.
  driver().tap({800.0f / 2 + 550.0f / 2 + 10, 480 - 35});
  EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
