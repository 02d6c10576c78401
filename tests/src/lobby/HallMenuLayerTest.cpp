// The lobby's menus: the bar's spread with the screen width, the reports of
// every button, the fold-out column frame by frame (its background's
// height, the cap, the automatic fold, a reversal in mid-animation) and the
// badges.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "lobby/HallMenuLayer.h"
#include "tests/src/lobby/LobbyTestSupport.h"

namespace {

// Each callback adds its own word to heard in order of arrival, so a test sees which buttons
// reported, in what sequence, and whether one reported twice.
class RecordingMenuOwner : public HallMenuDelegate {
 public:
  void hallMenuDidClickedStore(HallMenuLayer*) override { heard.push_back("store"); }
  void hallMenuDidClickedAchievement(HallMenuLayer*) override { heard.push_back("achievement"); }
  void hallMenuDidClickedTask(HallMenuLayer*) override { heard.push_back("task"); }
  void hallMenuDidClickedExchange(HallMenuLayer*) override { heard.push_back("exchange"); }
  void hallMenuDidClickedRanking(HallMenuLayer*) override { heard.push_back("ranking"); }
  void hallMenuDidClickedSetting(HallMenuLayer*) override { heard.push_back("setting"); }
  void hallMenuDidClickedHelp(HallMenuLayer*) override { heard.push_back("help"); }
  void hallMenuDidClickedStart(HallMenuLayer*) override { heard.push_back("start"); }
  void hallMenuDidClickedMessage(HallMenuLayer*) override { heard.push_back("message"); }
  void hallMenuDidClickedActivity(HallMenuLayer*) override { heard.push_back("activity"); }
  std::vector<std::string> heard;
};

class HallMenuLayerTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("public_pack.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(HallScene::kPackSheet);
  }

  // A menu on a plain scene of a screen that wide.
  HallMenuLayer* showMenu(float width = 854) {
    // A driver keeps the size it was made with, so another width needs a new one. A call with the
    // current width keeps the driver and only runs a new scene on it.
    if (width != driver->designSize().width) {
      // The old driver is destroyed before the new one is constructed. Assigning directly would
      // construct the new one first, and two would exist side by side for a moment.
      driver.reset();
      driver = std::make_unique<engine::TestDriver>(engine::Size{width, 480});
      // The queue drain and both sheets are set up again once the new driver exists and before the
      // menu is built, so that a menu of any width starts from the same state.
      MainThreadPump::installQueueDrain();
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("public_pack.plist");
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(HallScene::kPackSheet);
    }
    engine::Scene* scene = engine::Scene::create();
    HallMenuLayer* menu = HallMenuLayer::create();
    // The owner belongs to the fixture and is shared by the menus a test shows, so heard goes on
    // growing until the test clears it.
    menu->setDelegate(&owner);
    scene->addChild(menu);
    driver->run(scene);
    return menu;
  }

  static float heightOf(HallMenuLayer* menu) {
    return menu->getMoreBackground()->getContentSize().height;
  }

  // Taps a place and not a node. The position follows the screen width: on 854 by 480 it is (799,
  // 438).
  void tapMore() { driver->tap(kHallMorePosition); }

  RecordingMenuOwner owner;
};

TEST_F(HallMenuLayerTest, TheBarSpreadsWithTheScreenWidth) {
  struct Case {
    float width;
    float spread;
  };
  // The three cases lie on one line that rises by an eighth of a point per point of width: from
  // 860 down to 854 the spread loses 6 / 8 = 0.75 and becomes 29.25. There the centre is 427,
  // which puts the achievement button at 427 - 252 - 29.25 = 145.75 and the store at 427 + 160 +
  // 29.25 = 616.25.
  for (const Case& c : {Case{640, 2.5f}, Case{860, 30}, Case{854, 29.25f}}) {
    SCOPED_TRACE(c.width);
    HallMenuLayer* menu = showMenu(c.width);
    EXPECT_FLOAT_EQ(HallMenuLayer::barSpread(c.width), c.spread);
    const float centre = c.width / 2;
    EXPECT_FLOAT_EQ(menu->getAchievementBTN()->getPositionX(), centre - 252 - c.spread);
    EXPECT_FLOAT_EQ(menu->getTaskBTN()->getPositionX(), centre - 152 - c.spread);
    EXPECT_FLOAT_EQ(menu->getStoreBTN()->getPositionX(), centre + 160 + c.spread);
    EXPECT_FLOAT_EQ(menu->getExchangeBTN()->getPositionX(), centre + 260 + c.spread);
    // The start button stays in the centre; the spread moves only its neighbours to the left and
    // right.
    EXPECT_EQ(menu->getStartBTN()->getPosition(), engine::Vec2(centre, 73));
    EXPECT_EQ(kHallMorePosition, engine::Vec2(c.width - 55, 480 - 42));
    EXPECT_EQ(menu->getActivityBTN()->getPosition(), engine::Vec2(c.width - 220, 480 - 42));
  }
}

TEST_F(HallMenuLayerTest, EveryButtonReportsToTheDelegateOnly) {
  HallMenuLayer* menu = showMenu();
  for (const char* caption : {"成 就", "任 务", "商 城", "兑 换"}) {
    EXPECT_TRUE(driver->tapText(caption)) << caption;
  }
  EXPECT_TRUE(driver->tapText("快速联机"));
  driver->tap(menu->getActivityBTN()->getPosition());
  // The column's buttons answer once it is out.
  tapMore();
  // The entries need 0.5 s to arrive. Their positions are read after this wait, so that the taps
  // below land where the buttons have come to rest.
  driver->stepSeconds(0.6f);
  for (KyControlButton* entry :
       {menu->getMessageBTN(), menu->getSettingBTN(), menu->getRankingBTN(), menu->getHelpBTN()}) {
    driver->tap(entry->getPosition());
  }
  EXPECT_EQ(owner.heard,
            (std::vector<std::string>{"achievement", "task", "store", "exchange", "start",
                                      "activity", "message", "setting", "ranking", "help"}));
  // Four captions, the start button, the activity button, the more button and four column entries
  // make 11 clicks. The owner hears ten of them, since the more button has no callback.
  EXPECT_EQ(clicks(), 11) << "every press clicks, the more button's too";

  // Without a delegate nothing is reported and nothing breaks.
  menu->setDelegate(nullptr);
  // Emptied so that the check below sees only what the press without a delegate adds.
  owner.heard.clear();
  EXPECT_TRUE(driver->tapText("商 城"));
  EXPECT_TRUE(owner.heard.empty());
}

TEST_F(HallMenuLayerTest, FoldedColumnHidesItsEntriesAtTheMoreButton) {
  HallMenuLayer* menu = showMenu();
  EXPECT_FALSE(menu->getIsShowMore());
  EXPECT_TRUE(menu->getIsAnimateDone());
  EXPECT_FALSE(menu->getMoreBackground()->isVisible());
  EXPECT_FLOAT_EQ(heightOf(menu), 0);
  EXPECT_FLOAT_EQ(menu->getMoreBTN()->getRotation(), 180);
  for (KyControlButton* entry :
       {menu->getMessageBTN(), menu->getSettingBTN(), menu->getRankingBTN(), menu->getHelpBTN()}) {
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(entry->getPosition(), kHallMorePosition);
  }
  // The gift node does not wait under the more button like the entries: while the column is folded
  // it rests at entry 1 and stays in sight there.
  EXPECT_EQ(menu->getGiftPackageNode()->getPosition(), HallMenuLayer::columnEntry(1));
  // Entry 1 is 80 points below the more button. Further down the entries lie 70 apart: the fourth
  // is 290 below the button and the fifth 360.
  EXPECT_EQ(HallMenuLayer::columnEntry(1), kHallMorePosition + engine::Vec2(0, -80));
  // A hidden column button takes no touch.
  driver->tap(HallMenuLayer::columnEntry(2));
  EXPECT_TRUE(owner.heard.empty());
}

TEST_F(HallMenuLayerTest, UnfoldingTheBackgroundFollowsTheGiftNodeUpToItsCap) {
  HallMenuLayer* menu = showMenu();
  tapMore();
  EXPECT_TRUE(menu->getIsShowMore());
  EXPECT_FALSE(menu->getIsAnimateDone());
  EXPECT_FLOAT_EQ(heightOf(menu), 70) << "an unfold starts at 70";

  // Frame by frame: timers run before actions, so each frame's height
  // follows where the gift node ended the frame before.
  float giftY = menu->getGiftPackageNode()->getPositionY();
  // The height may stay the same from one frame to the next but must not fall, so the last one is
  // kept for comparison.
  float previous = heightOf(menu);
  int frames = 0;
  // The limit of 60 frames makes a column that stops growing fail the checks below instead of
  // looping for ever.
  while (heightOf(menu) < kHallMoreBackgroundHeight && frames < 60) {
    driver->step();
    ++frames;
    // On the first frame the gift node is still at entry 1, 80 below the button, so the height
    // jumps from 70 to 80 + 60 = 140. It meets the cap of 340 when the node is 280 below, that is
    // 200 points further on.
    const float expected = std::min(kHallMorePosition.y - giftY + 60, kHallMoreBackgroundHeight);
    ASSERT_FLOAT_EQ(heightOf(menu), expected) << "frame " << frames;
    ASSERT_GE(heightOf(menu), previous);
    EXPECT_TRUE(menu->getMoreBackground()->isVisible());
    previous = heightOf(menu);
    // Read after the step and used in the next round, because a frame's height is worked out
    // before the node moves in that same frame.
    giftY = menu->getGiftPackageNode()->getPositionY();
  }
  // The cap is reached when the node has travelled about 70 % of its way
  // (200 of 280 points), a little after 0.35 s.
  EXPECT_FLOAT_EQ(heightOf(menu), 340);
  // At an even pace 200 of 280 points take 0.357 of the 0.5 s. The tolerance admits 20 to 23
  // frames.
  EXPECT_NEAR(frames / 60.0f, 0.36f, 0.03f);
  EXPECT_FALSE(menu->getIsAnimateDone()) << "done only on the next frame's look";
  driver->step();
  EXPECT_TRUE(menu->getIsAnimateDone());
  EXPECT_FLOAT_EQ(heightOf(menu), 340);

  // Every entry arrives together at 0.5 s.
  driver->stepSeconds(0.2f);
  // Entries are counted from 1 and the vector from 0, hence the k - 1.
  for (int k = 1; k <= 4; ++k) {
    KyControlButton* entry =
        std::vector<KyControlButton*>{menu->getMessageBTN(), menu->getSettingBTN(),
                                      menu->getRankingBTN(), menu->getHelpBTN()}[k - 1];
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->getPosition(), HallMenuLayer::columnEntry(k)) << k;
  }
  // Unfolded, the gift node has moved from entry 1 to entry 5 and so made room for the four
  // buttons above it.
  EXPECT_EQ(menu->getGiftPackageNode()->getPosition(), HallMenuLayer::columnEntry(5));
  EXPECT_FLOAT_EQ(menu->getMoreBTN()->getRotation(), 0);
  // The unread badge is a node of its own and has to travel with the message button, 28 points to
  // its right and above it.
  EXPECT_EQ(menu->getUnreadMessageBG()->getPosition(),
            HallMenuLayer::columnEntry(1) + engine::Vec2(28, 28));
}

TEST_F(HallMenuLayerTest, EntriesLeaveOneAfterAnother) {
  HallMenuLayer* menu = showMenu();
  tapMore();
  // At 0.2 s the messages (wait 0.375 s) and settings (0.25 s) have not
  // moved; rankings (0.125 s) and help (none) are on their way.
  driver->stepSeconds(0.2f);
  EXPECT_EQ(menu->getMessageBTN()->getPosition(), kHallMorePosition);
  EXPECT_TRUE(menu->getMessageBTN()->isVisible()) << "shown at once";
  EXPECT_EQ(menu->getSettingBTN()->getPosition(), kHallMorePosition);
  // Rankings have been moving for only 0.075 s after their wait, so the direction alone is
  // checked.
  EXPECT_LT(menu->getRankingBTN()->getPositionY(), kHallMorePosition.y);
  // Help starts without a wait: 0.2 of 0.5 s is 40 % of its 290 points, which is 116. The
  // tolerance of 3 is less than the nearly 10 points it covers in one frame.
  EXPECT_NEAR(menu->getHelpBTN()->getPositionY(), kHallMorePosition.y - 290 * (0.2f / 0.5f), 3);
}

TEST_F(HallMenuLayerTest, TheColumnFoldsByItselfFiveSecondsAfterItOpened) {
  HallMenuLayer* menu = showMenu();
  tapMore();
  // The five seconds run from the end of the unfolding and not from the tap, so the clock below
  // must not start earlier. The waits of 4.9 s and 0.2 s then enclose the moment of the fold.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return menu->getIsAnimateDone(); }));
  driver->stepSeconds(4.9f);
  EXPECT_TRUE(menu->getIsShowMore());
  driver->stepSeconds(0.2f);
  EXPECT_FALSE(menu->getIsShowMore()) << "folded by itself";
  driver->stepSeconds(0.6f);
  for (KyControlButton* entry :
       {menu->getMessageBTN(), menu->getSettingBTN(), menu->getRankingBTN(), menu->getHelpBTN()}) {
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(entry->getPosition(), kHallMorePosition);
  }
  EXPECT_EQ(menu->getGiftPackageNode()->getPosition(), HallMenuLayer::columnEntry(1));
  EXPECT_FLOAT_EQ(menu->getMoreBTN()->getRotation(), 180);
  EXPECT_EQ(menu->getUnreadMessageBG()->getPosition(), kHallMorePosition + engine::Vec2(28, 28));
  // The background follows the node back to entry 1 and stays 140 high
  // and visible: the test for 70 or less never holds once a node exists.
  EXPECT_FLOAT_EQ(heightOf(menu), 140);
  EXPECT_TRUE(menu->getMoreBackground()->isVisible());
  EXPECT_FALSE(menu->getIsAnimateDone());
  driver->stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(heightOf(menu), 140);
}

TEST_F(HallMenuLayerTest, TheMoreButtonReversesTheColumnInMidAnimation) {
  HallMenuLayer* menu = showMenu();
  tapMore();
  driver->stepSeconds(0.3f);
  const float helpY = menu->getHelpBTN()->getPositionY();
  // Makes sure that the second press really comes in the middle: after 0.3 of 0.5 s help should be
  // about 174 points down.
  ASSERT_LT(helpY, kHallMorePosition.y - 100);
  tapMore();  // within 0.5 s: folds from wherever the entries are
  EXPECT_FALSE(menu->getIsShowMore());
  EXPECT_FALSE(menu->getIsAnimateDone());
  driver->step();
  EXPECT_GT(menu->getHelpBTN()->getPositionY(), helpY) << "on its way back at once";
  driver->stepSeconds(0.5f);
  EXPECT_EQ(menu->getHelpBTN()->getPosition(), kHallMorePosition);
  EXPECT_FALSE(menu->getHelpBTN()->isVisible());
  // No automatic fold is left pending from the interrupted unfold; a new
  // unfold starts again from 70.
  tapMore();
  EXPECT_FLOAT_EQ(heightOf(menu), 70);
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return menu->getIsAnimateDone(); }));
  EXPECT_TRUE(menu->getIsShowMore());
  // Counted from the end of this unfolding, the column is folded by hand at 2 s, unfolded at 6 s
  // and looked at again at 7 s. The first automatic fold was due at 5 s, while the column was
  // folded; the one that belongs to the new unfolding is not due until after 11 s.
  driver->stepSeconds(2.0f);
  tapMore();
  driver->stepSeconds(4.0f);
  tapMore();  // unfolded again 6 s after the first full unfold
  driver->stepSeconds(1.0f);
  EXPECT_TRUE(menu->getIsShowMore()) << "the earlier pending fold was dropped";
}

TEST_F(HallMenuLayerTest, BadgesShowPositiveCountsOnly) {
  HallMenuLayer* menu = showMenu();
  struct Case {
    int count;
    bool shown;
    const char* text;
  };
  // Pointers to the setter and the two getters let one loop put the three badges through the same
  // counts. The activity badge is left out because it follows a rule of its own.
  struct Badge {
    void (HallMenuLayer::*set)(int);
    engine::Label* (HallMenuLayer::*label)() const;
    engine::Scale9Sprite* (HallMenuLayer::*background)() const;
  };
  const Badge badges[] = {
      {&HallMenuLayer::setUnreadMessageCount, &HallMenuLayer::getUnreadMessage,
       &HallMenuLayer::getUnreadMessageBG},
      {&HallMenuLayer::setUnreadTaskCount, &HallMenuLayer::getUnreadTask,
       &HallMenuLayer::getUnreadTaskBG},
      {&HallMenuLayer::setUnreadAchievementCount, &HallMenuLayer::getUnreadAchievement,
       &HallMenuLayer::getUnreadAchievementBG}};
  for (const Badge& badge : badges) {
    // The order matters: 0 follows a shown badge and 12 a hidden one, so both hiding and showing
    // again are covered.
    for (const Case& c : {Case{3, true, "3"}, Case{0, false, nullptr}, Case{-2, false, nullptr},
                          Case{12, true, "12"}}) {
      (menu->*badge.set)(c.count);
      EXPECT_EQ((menu->*badge.label)()->isVisible(), c.shown) << c.count;
      EXPECT_EQ((menu->*badge.background)()->isVisible(), c.shown) << c.count;
      // Hidden badges have no expected text, so what the label still holds is left open.
      if (c.text) {
        EXPECT_EQ((menu->*badge.label)()->getString(), c.text);
      }
    }
  }
  // The offsets are taken from the buttons, so a badge has to follow its button when the spread
  // changes.
  EXPECT_EQ(menu->getUnreadTask()->getPosition(),
            menu->getTaskBTN()->getPosition() + engine::Vec2(28, 33));
  EXPECT_EQ(menu->getUnreadActivity()->getPosition(),
            menu->getActivityBTN()->getPosition() + engine::Vec2(-2, 28));
}

TEST_F(HallMenuLayerTest, ActivityBadgeSaysNewsUntilTheListHasArrived) {
  HallMenuLayer* menu = showMenu();
  // A count of 0 alone does not hide this badge: as long as the manager has no list, it shows the
  // mark instead of a number.
  menu->setUnreadActivityCount(0);
  EXPECT_TRUE(menu->getUnreadActivity()->isVisible());
  EXPECT_EQ(menu->getUnreadActivity()->getString(), "!");
  // An empty list counts as arrived; what matters is that there is one.
  ActivityDataManager::sharedManager()->setActivitys(engine::Array::create());
  // The same count is set again so that the badge is worked out anew, now with a list present.
  menu->setUnreadActivityCount(0);
  EXPECT_FALSE(menu->getUnreadActivity()->isVisible());
  menu->setUnreadActivityCount(2);
  EXPECT_TRUE(menu->getUnreadActivityBG()->isVisible());
  EXPECT_EQ(menu->getUnreadActivity()->getString(), "2");
}

TEST_F(HallMenuLayerTest, TheStoreIsMarkedNewUntilTheLanguagesWereSeen) {
  showMenu();
  EXPECT_NE(driver->findByText("新"), nullptr);
  // Set between two menus: the second one is built from scratch and so meets the flag, while the
  // first was built without it.
  engine::UserDefault::getInstance()->setBoolForKey("kDidShowLanguageNew", true);
  showMenu();
  EXPECT_EQ(driver->findByText("新"), nullptr);
}

// The banner's four letters slide out from behind the icon one after
// another, every 3.6 s.
TEST_F(HallMenuLayerTest, TheActivityBannersLettersSlideOutInTurn) {
  HallMenuLayer* menu = showMenu();
  std::vector<engine::Sprite*> letters;
  for (const char* frame :
       {"activity_gao.png", "activity_huo.png", "activity_dong.png", "activity_la.png"}) {
    // Searching the children once for each name puts the letters in the order of the word,
    // whatever order they were added in. Children that are not sprites or have no frame are passed
    // over.
    for (engine::Node* child : menu->getChildren()) {
      auto* sprite = engine::as<engine::Sprite>(child);
      if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == frame) {
        letters.push_back(sprite);
      }
    }
  }
  // The loops below index the waits and places by letter, so a missing or doubled sprite has to
  // stop the test here.
  ASSERT_EQ(letters.size(), 4u);
  std::vector<engine::Vec2> places;
  for (engine::Sprite* letter : letters) {
    EXPECT_FALSE(letter->isVisible());
    // A hidden letter already stands at its final place, so the positions noted now are the
    // targets checked at the end.
    places.push_back(letter->getPosition());
  }
  for (std::size_t i = 1; i < places.size(); ++i) EXPECT_GT(places[i].x, places[i - 1].x);
  const float waits[] = {0.6f, 1.1f, 1.6f, 2.1f};
  float clock = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // stepSeconds() takes a duration while the waits count from the start, so the time already
    // spent is subtracted: first 0.65 s, then 0.5 s for each further letter. The extra 0.05 s
    // looks at a letter just after it has appeared.
    driver->stepSeconds(waits[i] + 0.05f - clock);
    clock = waits[i] + 0.05f;
    EXPECT_TRUE(letters[i]->isVisible()) << i;
    if (i + 1 < letters.size()) {
      EXPECT_FALSE(letters[i + 1]->isVisible()) << i + 1;
    }
    EXPECT_LT(letters[i]->getPositionX(), places[i].x) << "on its way out " << i;
  }
  // Moves on from 2.15 s to 3.0 s, when the last letter has come to rest and the cycle of 3.6 s is
  // not yet over.
  driver->stepSeconds(3.0f - clock);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_TRUE(letters[i]->isVisible()) << i;
    EXPECT_EQ(letters[i]->getPosition(), places[i]) << i;
  }
  driver->stepSeconds(0.65f);  // the next cycle hides them again
  EXPECT_FALSE(letters[0]->isVisible());
}

}  // namespace
