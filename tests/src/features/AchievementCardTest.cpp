/*
 * Fills achievement cards from hand-built records and checks the texts, bar widths, stars and
 * claim button that come out, then the row heights of the list and the size of the profile strip.
 * The fixture is itself the cards' delegate, so a claim made on a card comes back to the test as a
 * counter. The records are passed straight to resetData, with no manager or server between them.
 */
#include <gtest/gtest.h>

#include "data/AchievementData.h"
#include "data/ConditionRewardData.h"
#include "data/PlayerData.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/SpriteFrameCache.h"
#include "features/AchievementProfileLayer.h"
#include "features/AchievementTableCell.h"
#include "features/AchievementTableView.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/AchievementTableCellDelegate.h"

namespace {

class AchievementCardTest : public test_support::InterfaceKitFixture,
                            public AchievementTableCellDelegate {
 protected:
  static constexpr float kWidth = 600;

  // A negative target leaves the condition unset, which is what brings the "?" into the texts; a
  // target of 0 would still create one.
  static AchievementData* record(int level, int progress, long target, long long gold = 500) {
    AchievementData* data = AchievementData::create(engine::Dictionary::create());
    data->setID(engine::String::create("7"));
    data->setName(engine::String::create("连胜王"));
    data->setLevel(level);
    data->setProgress(progress);
    if (target >= 0) {
      ConditionRewardData* condition = ConditionRewardData::create(engine::Dictionary::create());
      condition->setCondition(target);
      condition->setGold(gold);
      data->setCondition(condition);
    }
    return data;
  }

  void achievementTableCellDidGetAward(AchievementTableCell*) override { ++claims; }
  int claims = 0;
};

struct FillCase {
  int level;
  int progress;
  long target;  // -1: no condition
  const char* progressText;
  const char* goldText;
  bool barShown;
  float bar;
};

TEST_F(AchievementCardTest, TheCardFillsFollowTheLevelTheConditionAndTheProgress) {
  // The widest bar is 600 - 250 = 350 points, so 5/10 gives 175. A share of 1/100 would be 3.5
  // points but is held at 28, and 30/10 stops at 350. Without progress the bar keeps the width 28
  // and is hidden instead.
  const float full = kWidth - 250;
  for (FillCase c : {
           FillCase{3, 10, 10, "MAX", "全部获取", true, full},
           FillCase{1, 4, -1, "4/?", "奖励?金币", true, full},
           FillCase{0, 0, 10, "0/10", "奖励500金币", false, 28},
           FillCase{0, 1, 100, "1/100", "奖励500金币", true, 28},
           FillCase{1, 5, 10, "5/10", "奖励500金币", true, full / 2},
           FillCase{2, 30, 10, "30/10", "奖励500金币", true, full},
       }) {
    // A new card for each case keeps the result independent of the fill before it.
    AchievementTableCell* card = AchievementTableCell::create(kWidth, 96);
    card->resetData(record(c.level, c.progress, c.target));
    EXPECT_EQ(card->getProgress()->getString(), c.progressText) << c.level << c.progress;
    EXPECT_EQ(card->getGoldAward()->getString(), c.goldText);
    EXPECT_EQ(card->getProgressTimer()->isVisible(), c.barShown);
    EXPECT_FLOAT_EQ(card->getProgressTimer()->getContentSize().width, c.bar)
        << c.level << " " << c.progress << "/" << c.target;
  }
}

TEST_F(AchievementCardTest, ALevel3CardHasThreeLitStarsAndNoClaimButton) {
  AchievementTableCell* card = AchievementTableCell::create(kWidth, 96);
  card->resetData(record(3, 10, 10));
  EXPECT_FALSE(card->getGetAwardBTN()->isVisible());
  // The frame follows from the level and the star's position alone, so no card is needed: at level
  // 3 stars 1 to 3 are lit, at level 1 star 2 already has the other frame.
  for (int k = 1; k <= 3; ++k)
    EXPECT_STREQ(AchievementTableCell::starFrame(3, k), "chengjiu_star.png");
  EXPECT_STREQ(AchievementTableCell::starFrame(1, 2), "chengjiu_star_02.png");
}

TEST_F(AchievementCardTest, AClaimableCardShowsTheButtonInThePlaceOfItsStars) {
  AchievementTableCell* card = AchievementTableCell::create(kWidth, 96);
  card->setDelegate(this);
  card->resetData(record(1, 10, 10));
  EXPECT_TRUE(card->getGetAwardBTN()->isVisible());
  EXPECT_FALSE(card->getStar1()->isVisible());
  // The handler is called directly, so the card need not be in a running scene, and the null
  // sender must not be used by it.
  card->getAwardOnClick(nullptr, engine::ControlEvent::kTouchUpInside);
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(card->getGetAwardBTN()->isEnabled());
  // With 3 of 10 there is nothing to claim, so the stars keep their place.
  AchievementTableCell* waiting = AchievementTableCell::create(kWidth, 96);
  waiting->resetData(record(1, 3, 10));
  EXPECT_FALSE(waiting->getGetAwardBTN()->isVisible());
  EXPECT_TRUE(waiting->getStar1()->isVisible());
}

TEST_F(AchievementCardTest, TheFirstRowLeaves30PointsAboveItsCard) {
  AchievementTableView* list = AchievementTableView::create({kWidth, 371});
  // 126 is the card's 96 points plus the 30 above it; later rows have the bare 96.
  EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTable(), 0).height, 126);
  EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTable(), 1).height, 96);
}

TEST_F(AchievementCardTest, TheStripIsCentredByItsAnchorAndGrowsWithTheAmounts) {
  // The sheet is loaded first, so that its frames are in the shared cache when the strip is
  // created.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("seat_pack.plist");
  AchievementProfileLayer* strip = AchievementProfileLayer::create();
  float before = strip->getContentSize().width;
  EXPECT_GT(before, 0);
  EXPECT_FLOAT_EQ(strip->getContentSize().height, 0);
  EXPECT_FALSE(strip->isIgnoreAnchorPointForPosition());
  PlayerData* player = PlayerData::create();
  player->setName(engine::String::create("一位名字很长的雀友"));
  player->setGold(123456789);
  player->setVoucher(12);
  strip->resetData(player);
  EXPECT_GT(strip->getContentSize().width, before);
  // Nine digits of gold against two of vouchers; equal widths are accepted too.
  EXPECT_GE(strip->getGoldBG()->getContentSize().width,
            strip->getVoucherBG()->getContentSize().width);
}

}  // namespace
