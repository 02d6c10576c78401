/*
 * Checks the player card of the table: its win rate, the texts and badge it fills in, its bounce
 * when shown, and the prop icons it greys out. Helpers build players and props in memory, and a
 * profile answer is imitated by posting the profile notification with a player as its object. The
 * card takes such an answer when the uid matches the player it already shows, so the tests call
 * resetData before they post. Prop icons also need the prop list to be set first.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/SpriteFrameCache.h"
#include "table/SeatPlayerDetailLayer.h"
#include "ui/KyImageLayer.h"

namespace {

class SeatPlayerDetailLayerTest : public TableWidgetTest {
 protected:
  // The gold is past 32 bits on purpose, so a card that narrowed it would show another number. The
  // VIP flag follows from the level: 5 sets it, 0 clears it.
  static PlayerData* player(const char* uid, int wins, int losses, int draws, int vip = 0) {
    PlayerData* data = PlayerData::create();
    data->setUid(engine::String::create(uid));
    data->setName(engine::String::create("阿福"));
    data->setWinGamesCount(wins);
    data->setLoseGamesCount(losses);
    data->setDrawGamesCount(draws);
    data->setVipLevel(vip);
    data->setIsVIP(vip > 0);
    data->setGold(123456789012LL);
    data->setVoucher(7);
    return data;
  }
  // The one text serves as both name and title, and the fields are strings, the type included.
  static ItemData* prop(const char* name) {
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create(name), "name");
    record->setObject(engine::String::create(name), "title");
    record->setObject(engine::String::create("3"), "type");
    return ItemData::create(record);
  }
  SeatPlayerDetailLayer* card() {
    SeatPlayerDetailLayer* made = SeatPlayerDetailLayer::create();
    scene->addChild(made);
    return made;
  }
};

TEST(SeatPlayerDetailRate, WinsTimesHundredOverAllGamesAndZeroWithoutWins) {
  EXPECT_EQ(SeatPlayerDetailLayer::winRate(3, 1, 0), 75);
  EXPECT_EQ(SeatPlayerDetailLayer::winRate(0, 5, 5), 0);
  // 100 / 3 is cut down to 33, not rounded.
  EXPECT_EQ(SeatPlayerDetailLayer::winRate(1, 2, 0), 33);
  // No games at all must give 0 and not divide by zero.
  EXPECT_EQ(SeatPlayerDetailLayer::winRate(0, 0, 0), 0);
  // Both 2,000,000,000 × 100 and the sum of 4,000,000,000 overflow a 32-bit int, so the arithmetic
  // has to be wider than its arguments.
  EXPECT_EQ(SeatPlayerDetailLayer::winRate(2000000000, 2000000000, 0), 50);
}

TEST_F(SeatPlayerDetailLayerTest, TheCardShowsTheRecord) {
  SeatPlayerDetailLayer* layer = card();
  // Scale 0 is the hidden state a new card starts in.
  EXPECT_FLOAT_EQ(layer->getScale(), 0);
  layer->resetData(player("1234", 3, 1, 0, 5));
  EXPECT_EQ(layer->getNickName()->getString(), "阿福");
  EXPECT_EQ(layer->getNickName()->getColor(), engine::Color3B(238, 0, 102));
  EXPECT_EQ(layer->getWinPer()->getString(), "胜率：75%(3胜1败0平)");
  EXPECT_EQ(layer->getAchievementName()->getString(), "雀坛新星");
  EXPECT_EQ(layer->getGold()->getString(), "123456789012");
  EXPECT_EQ(layer->getVoucher()->getString(), "7");
  ASSERT_NE(layer->getVipIcon(), nullptr);
  EXPECT_TRUE(layer->getVipIcon()->isFrameDisplayed(
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("vip.png")));

  engine::Sprite* oldBadge = layer->getVipIcon();
  // The extra reference keeps the badge alive after the card drops it; without it, reading its
  // parent below could touch a freed object.
  oldBadge->retain();
  layer->resetData(player("1235", 0, 2, 2, 0));
  EXPECT_EQ(layer->getVipIcon(), nullptr);
  EXPECT_EQ(oldBadge->getParent(), nullptr);
  oldBadge->release();
  EXPECT_EQ(layer->getWinPer()->getString(), "胜率：0%(0胜2败2平)");
}

TEST_F(SeatPlayerDetailLayerTest, ShowBouncesOnlyFromHiddenAndHideOnlyFromShown) {
  SeatPlayerDetailLayer* layer = card();
  // Hiding a card that is already hidden must start no action, so the scale is still 0 after 0.2
  // s.
  layer->hide();
  driver->stepSeconds(0.2f);
  EXPECT_FLOAT_EQ(layer->getScale(), 0);
  layer->show();
  driver->stepSeconds(0.1f);
  // The bounce overshoots to 1.1 at 0.1 s and settles at 1 by 0.2 s.
  EXPECT_NEAR(layer->getScale(), 1.1f, 0.01f);
  driver->stepSeconds(0.1f);
  EXPECT_FLOAT_EQ(layer->getScale(), 1);
  layer->show();
  // One frame gives a wrongly started bounce the chance to move the scale away from 1.
  driver->step();
  EXPECT_FLOAT_EQ(layer->getScale(), 1) << "no bounce at full size";
}

TEST_F(SeatPlayerDetailLayerTest, OnlyAProfileOfTheShownUidRefillsTheCard) {
  SeatPlayerDetailLayer* layer = card();
  layer->setProList(engine::Array::create());
  layer->getProList()->addObject(prop("雀神秘籍"));
  layer->getProList()->addObject(prop("记牌器"));
  layer->resetData(player("100001", 1, 0, 0));

  // Nine wins without a loss are 100% as well, so it is the count of wins in the text that tells
  // the two players apart.
  PlayerData* stranger = player("100002", 9, 0, 0);
  engine::NotificationCenter::getInstance()->postNotification(UserDataManager::kDidGetProfile,
                                                              stranger);
  EXPECT_EQ(layer->getWinPer()->getString(), "胜率：100%(1胜0败0平)");

  PlayerData* answer = player("100001", 4, 4, 0);
  auto* goods = engine::Array::create();
  // The answer owns the second prop of the list and not the first.
  goods->addObject(prop("记牌器"));
  answer->setGoodsList(goods);
  engine::NotificationCenter::getInstance()->postNotification(UserDataManager::kDidGetProfile,
                                                              answer);
  EXPECT_EQ(layer->getData(), answer);
  EXPECT_EQ(layer->getWinPer()->getString(), "胜率：50%(4胜4败0平)");
  // The icons follow the prop list, not the goods owned: two props give two icons, the missing one
  // grey, the second 90 points along.
  ASSERT_EQ(layer->getGoodsNode()->getChildrenCount(), 2u);
  auto* first = engine::as<KyImageLayer>(layer->getGoodsNode()->getChildren()[0]);
  auto* second = engine::as<KyImageLayer>(layer->getGoodsNode()->getChildren()[1]);
  EXPECT_TRUE(first->isGrey());
  EXPECT_FALSE(second->isGrey());
  EXPECT_FLOAT_EQ(second->getPositionX(), 90);
}

TEST_F(SeatPlayerDetailLayerTest, TheComputerOwnsOnlyTheSecretBook) {
  // The uid "0" marks the computer, which has no goods list here and still owns the one book.
  PlayerData* computer = player("0", 0, 0, 0);
  EXPECT_TRUE(SeatPlayerDetailLayer::owns(computer, prop("雀神秘籍")));
  EXPECT_FALSE(SeatPlayerDetailLayer::owns(computer, prop("记牌器")));
  PlayerData* person = player("100001", 0, 0, 0);
  EXPECT_FALSE(SeatPlayerDetailLayer::owns(person, prop("雀神秘籍"))) << "no goods list";
}

}  // namespace
