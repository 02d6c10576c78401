/*
 * Tests the strip that shows a player's name, gold, title and vouchers and, for the own player at
 * an online table, a blood bar with a treasure box. Table type and the own-player flag given at
 * creation decide which parts exist, so absent parts are checked as null. Later changes come
 * through resetData, updateBlood and updateGold. Numbers can change at once while bar and text
 * follow after a delay, so the tests step the driver before they read what is drawn.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/PlayerData.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "table/SeatProfileLayer.h"
#include "ui/KyProfileDelegate.h"

namespace {

// Counts avatar taps and box taps apart, so a tap sent to the wrong handler shows up.
struct StripDelegate : KyProfileDelegate {
  int edits = 0;
  int boxes = 0;
  void profileDidClickedEdit(KyProfileLayer*) override { ++edits; }
  void profileDidClickedTreature(KyProfileLayer*) override { ++boxes; }
};

class SeatProfileLayerTest : public TableWidgetTest {
 protected:
  // The uid is the same for each call, so two players from here differ for the strip in their
  // other fields. Without a title the achievement name is left unset, which leads to the default
  // title.
  static PlayerData* player(int blood = 0, long long gold = 12345, const char* title = nullptr) {
    PlayerData* data = PlayerData::create();
    data->setUid(engine::String::create("7"));
    data->setName(engine::String::create("阿福"));
    data->setGold(gold);
    data->setVoucher(20);
    data->setRedBlood(blood);
    data->setBlueBlood(3);
    if (title) data->setAchievementName(engine::String::create(title));
    return data;
  }
  // Creates the strip without a player and fills it afterwards, so the first data passes through
  // resetData; with no data the strip stays empty and hidden.
  SeatProfileLayer* strip(HallType type, bool isSelf, PlayerData* data = nullptr) {
    SeatProfileLayer* made = SeatProfileLayer::create(nullptr, type, isSelf, false);
    EXPECT_NE(made, nullptr);
    made->setDelegate(&delegate);
    scene->addChild(made);
    if (data) made->resetData(data);
    return made;
  }
  // Particle systems among the bar's children.
  static int sparkles(SeatProfileLayer* layer) {
    int count = 0;
    for (engine::Node* child : layer->getBloodGroup()->getChildren()) {
      count += engine::as<engine::ParticleSystem>(child) ? 1 : 0;
    }
    return count;
  }
  StripDelegate delegate;
};

TEST_F(SeatProfileLayerTest, AnEmptyStripIsHiddenAndAPlayerShowsIt) {
  SeatProfileLayer* layer = strip(kHallTypeOnline, false);
  EXPECT_FALSE(layer->isVisible());
  layer->resetData(player());
  EXPECT_TRUE(layer->isVisible());
  EXPECT_EQ(layer->getName()->getString(), "阿福");
  EXPECT_EQ(layer->getGold()->getString(), "12345");
  EXPECT_GT(layer->getGold()->getPositionX(), layer->getName()->getPositionX());
  // The strip ends 3 points past the dealer mark, so its width depends on where the parts before
  // the mark end.
  EXPECT_FLOAT_EQ(layer->getContentSize().width, layer->getDealer()->getPositionX() +
                                                     layer->getDealer()->getContentSize().width + 3);
  layer->resetData(nullptr);
  EXPECT_FALSE(layer->isVisible());
}

TEST_F(SeatProfileLayerTest, TheSamePlayerWithTheSameGoldChangesNothing) {
  // The same object is changed in place. Uid and gold are as before, so the second reset is
  // skipped as a whole: the blood stays 10 although the data now says 40.
  PlayerData* data = player(10);
  SeatProfileLayer* layer = strip(kHallTypeOnline, true, data);
  const engine::Vec2 goldAt = layer->getGold()->getPosition();
  data->setVoucher(99999);
  data->setRedBlood(40);
  data->setAchievementName(engine::String::create("一个很长很长的称号"));
  layer->resetData(data);
  EXPECT_EQ(layer->getBloodInt(), 10);
  EXPECT_EQ(layer->getGold()->getPosition(), goldAt);
  EXPECT_NE(layer->getTitle()->getString(), "称号:一个很长很长的称号");
}

TEST_F(SeatProfileLayerTest, TheBarFillIsAtLeast56PointsAndHiddenAtZero) {
  SeatProfileLayer* layer = strip(kHallTypeOnline, true, player(0));
  // A full bar is 854 - 230 = 624 points wide and stands for 50 blood.
  const float full = layer->getBloodWidth();
  EXPECT_FLOAT_EQ(full, 854 - 230);
  struct Case {
    int blood;
    float width;
    bool visible;
  } cases[] = {{1, 56, true}, {4, 56, true}, {25, full / 2, true}, {49, full * 49 / 50, true},
               {0, 0, false}};
  // One point of blood is 624 / 50 = 12.48 points wide: 1 gives 12.48 and 4 gives 49.92, both
  // lifted to 56, while 25 gives 312 and 49 gives 611.52. Zero is not lifted; it is hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blood);
    layer->updateBlood(c.blood, 0);
    // The number is taken over at once, before any time passes; the drawn width waits for the step
    // below.
    EXPECT_EQ(layer->getBloodInt(), c.blood);
    driver->stepSeconds(1.1f);  // written after the delay and one second
    EXPECT_FLOAT_EQ(layer->getBlood()->getContentSize().width, c.width);
    EXPECT_EQ(layer->getBlood()->isVisible(), c.visible);
    EXPECT_EQ(layer->getBloodProgress()->getString(), std::to_string(c.blood) + "/50");
  }
  // No value here reached 50, so no endless sparkle was made.
  EXPECT_EQ(layer->getSystem(), nullptr);
}

TEST_F(SeatProfileLayerTest, AFullBarSwapsTheBoxesAndKeepsOneEndlessSparkle) {
  SeatProfileLayer* layer = strip(kHallTypeOnline, true, player(30));
  EXPECT_TRUE(layer->getBox1()->isVisible());
  EXPECT_FALSE(layer->getBox2()->isVisible());

  layer->updateBlood(50, 0);
  EXPECT_FALSE(layer->getBox1()->isVisible());
  EXPECT_TRUE(layer->getBox2()->isVisible());
  ASSERT_NE(layer->getSystem(), nullptr);
  // A duration of -1 means that the system never ends by itself.
  EXPECT_FLOAT_EQ(layer->getSystem()->getConfig().duration, -1);
  // Long enough for the short bursts to run out and leave the tree, so that one system remains to
  // be counted.
  driver->stepSeconds(5.0f);
  EXPECT_EQ(sparkles(layer), 1) << "the one-second bursts of the rises are gone, the endless stays";
  EXPECT_EQ(layer->getSystem()->getParent(), layer->getBloodGroup());
  EXPECT_TRUE(layer->getBloodFrame()->isVisible());
  EXPECT_FLOAT_EQ(layer->getBloodFrame()->getContentSize().width, layer->getBloodWidth() + 14);

  layer->updateBlood(50, 0);  // the same value: nothing new
  EXPECT_EQ(sparkles(layer), 1);

  layer->updateBlood(20, 0);
  EXPECT_TRUE(layer->getBox1()->isVisible());
  EXPECT_FALSE(layer->getBox2()->isVisible());
  // At zero both the pointer and the child must be gone; a pointer left behind would refer to a
  // removed system.
  layer->updateBlood(0, 0);
  EXPECT_EQ(layer->getSystem(), nullptr);
  EXPECT_EQ(sparkles(layer), 0);
}

TEST_F(SeatProfileLayerTest, ARiseBelowFullSparklesOnceForAShortWhile) {
  SeatProfileLayer* layer = strip(kHallTypeOnline, true, player(10));
  // Filling from empty to 10 is a rise too and makes its own burst, which would spoil the count
  // below.
  driver->stepSeconds(2.1f);  // the burst of the first fill is over
  ASSERT_EQ(sparkles(layer), 0);
  layer->updateBlood(20, 0);
  EXPECT_EQ(sparkles(layer), 1);
  EXPECT_EQ(layer->getSystem(), nullptr);
  driver->stepSeconds(2.1f);
  EXPECT_EQ(sparkles(layer), 0);
}

TEST_F(SeatProfileLayerTest, TheOpponentsStripHasNoBarAndIgnoresBlood) {
  SeatProfileLayer* layer = strip(kHallTypeOnline, false, player(10));
  EXPECT_EQ(layer->getBlood(), nullptr);
  EXPECT_EQ(layer->getBox1(), nullptr);
  // Compared with the value before, not with 10, as the point is that the call changes nothing on
  // a strip without a bar.
  const int before = layer->getBloodInt();
  layer->updateBlood(30, 0);
  EXPECT_EQ(layer->getBloodInt(), before);
}

TEST_F(SeatProfileLayerTest, ABuiltFullBarPulsesItsBoxAndSparklesForEver) {
  // Here the player goes straight into create, so the full state must come from building and not
  // from a later update.
  SeatProfileLayer* layer = SeatProfileLayer::create(player(50), kHallTypeOnline, true, true);
  scene->addChild(layer);
  ASSERT_NE(layer->getSystem(), nullptr);
  // The particles live in proportion to the bar: 624 / 480 × 2.2 = 2.86 s.
  EXPECT_FLOAT_EQ(layer->getSystem()->getConfig().life, layer->getBloodWidth() / 480 * 2.2f);
  EXPECT_TRUE(layer->getBox2()->isVisible());
  EXPECT_TRUE(layer->getDealer()->isVisible());
  driver->stepSeconds(0.5f);
  EXPECT_NEAR(layer->getBox2()->getScale(), 1.2f, 0.01f);
}

TEST_F(SeatProfileLayerTest, TitlesVouchersAndTheCoinFollowTheTable) {
  // These strips never join a scene; what is checked exists as soon as create returns. The default
  // title has a space after the colon, a title of the player's own has none.
  SeatProfileLayer* online = SeatProfileLayer::create(player(), kHallTypeOnline, false, false);
  ASSERT_NE(online->getTitle(), nullptr);
  EXPECT_EQ(online->getTitle()->getString(), "称号: 雀坛新星");
  EXPECT_NE(online->getVoucher(), nullptr);

  SeatProfileLayer* alone = SeatProfileLayer::create(player(), kHallTypeAlone, false, false);
  EXPECT_EQ(alone->getTitle(), nullptr);
  EXPECT_EQ(alone->getVoucher(), nullptr);
  ASSERT_NE(alone->getGoldIcon(), nullptr);
  EXPECT_FLOAT_EQ(alone->getGoldIcon()->getScale(), 0.6f);

  // The own player at a tournament gets neither bar nor vouchers, and the strip has the fixed
  // width 854 - 80 = 774.
  SeatProfileLayer* race = SeatProfileLayer::create(player(0, 5, "雀圣"), kHallTypeRace, true,
                                                    false);
  EXPECT_EQ(race->getTitle()->getString(), "称号:雀圣");
  EXPECT_EQ(race->getVoucher(), nullptr);
  EXPECT_EQ(race->getBlood(), nullptr);
  EXPECT_FLOAT_EQ(race->getContentSize().width, 854 - 80);
}

TEST_F(SeatProfileLayerTest, GoldIsWrittenAfterTheDelay) {
  SeatProfileLayer* layer = strip(kHallTypeOnline, true, player(0, 500));
  // At 1.2 s the old gold must still stand, at 1.4 s the new one. 123456 is written as 12
  // ten-thousands and 3 thousands, and the remaining 456 is dropped.
  layer->updateGold(123456, 1.3f);
  driver->stepSeconds(1.2f);
  EXPECT_EQ(layer->getGold()->getString(), "500");
  driver->stepSeconds(0.2f);
  EXPECT_EQ(layer->getGold()->getString(), "12万3千");
}

TEST_F(SeatProfileLayerTest, TheAvatarAndTheBoxesReportToTheDelegate) {
  SeatProfileLayer* layer = strip(kHallTypeOnline, true, player(10));
  driver->tapNode(layer->getIconLayer());
  EXPECT_EQ(delegate.edits, 1);
  // The first box is the visible one at 10 blood; the second takes its place at 50.
  driver->tapNode(layer->getBox1());
  EXPECT_EQ(delegate.boxes, 1);
}

}  // namespace
