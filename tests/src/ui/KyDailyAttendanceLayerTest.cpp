/*
 * Tests a sign-in dialog that shows one cell per day, lets the player claim today's award and then
 * closes or makes an offer. Pressing the claim button reaches the owner, and the test plays the
 * owner's answer by calling didGetAttendance() or showAD(). Small helpers build the days, the
 * offer and the player's VIP level from dictionaries of strings. The closing runs on a timer, so
 * those tests step the clock and hold a reference to the dialog beyond its removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DailyAttendanceData.h"
#include "data/GiftPackage.h"
#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyDailyAttendanceLayer.h"

namespace {

// The number counts from 1 and becomes the cell's title, so day(1, 100) shows as "第1天" with
// "100金币". Both values go in as text, not as number objects.
DailyAttendanceData* day(int number, long long gold) {
  engine::Dictionary* fields = engine::Dictionary::create();
  fields->setObject(engine::String::create(std::to_string(number)), "days");
  fields->setObject(engine::String::create(std::to_string(gold)), "gold");
  return DailyAttendanceData::create(fields);
}

// Seven days of 100, 200, ... 700 gold.
engine::Array* week() {
  engine::Array* days = engine::Array::create();
  for (int i = 1; i <= 7; ++i) days->addObject(day(i, 100 * i));
  return days;
}

// A null describe leaves the key out altogether, which is a different input from an empty text.
GiftPackage* package(const char* describe) {
  engine::Dictionary* fields = engine::Dictionary::create();
  fields->setObject(engine::String::create("9"), "id");
  if (describe) fields->setObject(engine::String::create(describe), "b_desc");
  return GiftPackage::create(fields);
}

// A call without a package gets its own wording, so an expected "pay" or "cancel" also proves that
// the offer was handed over.
class RecordingSignInOwner : public KyDailyAttendanceLayerDelegate {
 public:
  void dailyAttendanceLayerDidClickAttendance(KyDailyAttendanceLayer*) override {
    events.push_back("claim");
  }
  void dailyAttendanceLayerDidClickPayAD(KyDailyAttendanceLayer*, GiftPackage* offer) override {
    events.push_back(offer ? "pay" : "pay without package");
  }
  void dailyAttendanceLayerDidClickCancelAD(KyDailyAttendanceLayer*, GiftPackage* offer) override {
    events.push_back(offer ? "cancel" : "cancel without package");
  }
  std::vector<std::string> events;
};

class KyDailyAttendanceLayerTest : public test_support::InterfaceKitFixture {
 protected:
  // todayIndex is the number of days that are open, not the index of today's cell: 3 opens cells 0
  // to 2.
  KyDailyAttendanceLayer* show(engine::Array* days, int todayIndex) {
    dialog_ = KyDailyAttendanceLayer::create(days, todayIndex);
    EXPECT_NE(dialog_, nullptr);
    // EXPECT_NE records a failure but lets the function go on, so this return is what prevents the
    // calls on a null dialog.
    if (!dialog_) return nullptr;
    dialog_->setDelegate(&owner_);
    dialog_->setPosition(427, 240);
    scene()->addChild(dialog_, 15);
    driver().stepSeconds(0.25f);  // past the entry bounce
    return dialog_;
  }
  // The index counts the cells that were made. It differs from the day's place in the input once
  // an entry has been skipped.
  KyDailyAttendanceCell* cell(int index) const {
    return engine::as<KyDailyAttendanceCell>(
        dialog_->getCells()->objectAtIndex(std::size_t(index)));
  }
  // Replaces the player data in the shared manager, so it is called before show(), where the award
  // texts are built.
  static void setVipLevel(int level) {
    engine::Dictionary* fields = engine::Dictionary::create();
    fields->setObject(engine::String::create(std::to_string(level)), "vip");
    UserDataManager::sharedManager()->setData(PlayerData::create(fields));
  }
  // Taps the centre of a button of the dialog.
  void press(KyControlButton* button) { ASSERT_TRUE(driver().tapNode(button)); }

  RecordingSignInOwner owner_;
  KyDailyAttendanceLayer* dialog_ = nullptr;
};

TEST_F(KyDailyAttendanceLayerTest, RowsAndColumnsOfFourDays) {
  // Each pair is a number of days and its rows, the count divided by 4 and rounded up: 8 days
  // still fit in 2 rows and 9 need a third.
  const int rows[][2] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 2}, {9, 3}};
  for (const auto& r : rows) EXPECT_EQ(KyDailyAttendanceLayer::rowWithCount(r[0]), r[1]) << r[0];
  // The first argument is the number of days and the second the row. Seven days fill 4 and 3
  // columns, and a row past the end has 0.
  EXPECT_EQ(KyDailyAttendanceLayer::columnWithRow(7, 0), 4);
  EXPECT_EQ(KyDailyAttendanceLayer::columnWithRow(7, 1), 3);
  EXPECT_EQ(KyDailyAttendanceLayer::columnWithRow(7, 2), 0);
  EXPECT_EQ(KyDailyAttendanceLayer::columnWithRow(2, 0), 2);
}

TEST_F(KyDailyAttendanceLayerTest, SevenDaysMakeTwoCentredRowsInADialogOf490By420) {
  show(week(), 3);
  EXPECT_EQ(KyDailyAttendanceLayer::DailyAttendanceSize, engine::Size(490, 420));
  EXPECT_EQ(dialog_->getBackground()->getContentSize(), engine::Size(490, 420));
  ASSERT_EQ(dialog_->getCells()->count(), 7u);
  // Cells stand 110 apart and each row is centred by itself: four start at -1.5 × 110 = -165,
  // three at -110. The second row is 110 lower, 80 - 110 = -30. Cells of 95 leave gaps of 15.
  const float expected[][2] = {{-165, 80},  {-55, 80}, {55, 80},  {165, 80},
                               {-110, -30}, {0, -30},  {110, -30}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(cell(i)->getPosition(), engine::Vec2(expected[i][0], expected[i][1])) << i;
    EXPECT_EQ(cell(i)->getContentSize(), engine::Size(95, 95));
  }
  // The button's middle lies 70 above the bottom edge of a dialog 420 high, so at -140; the
  // offer's buttons are later placed from the same point.
  EXPECT_EQ(dialog_->getBTN()->getPosition(), engine::Vec2(0, -210 + 70));
  EXPECT_EQ(dialog_->getBTN()->getPreferredSize().width, 211);
  EXPECT_NE(driver().findByText("[b]连续签到奖励[/b]"), nullptr);
  EXPECT_EQ(cell(0)->getTitle()->getString(), "第1天");
  EXPECT_EQ(cell(6)->getAward()->getString(), "700金币");
}

TEST_F(KyDailyAttendanceLayerTest, TheDaysUpToTodayAreOpenAndTodayIsSelected) {
  show(week(), 3);
  // Open and selected are separate states: cells 0 to 2 are open and in colour, but only cell 2 is
  // enlarged and has a visible background.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(cell(i)->isOpen(), i < 3) << i;
    EXPECT_EQ(cell(i)->getIcon()->isGrey(), i >= 3) << i;
    EXPECT_EQ(cell(i)->isSelected(), i == 2) << i;
    EXPECT_FLOAT_EQ(cell(i)->getScale(), i == 2 ? 1.1f : 0.9f) << i;
    EXPECT_EQ(cell(i)->getBackground()->getOpacity(), i == 2 ? 255 : 0) << i;
    EXPECT_EQ(cell(i)->getTitle()->getColor(),
              i == 2 ? KyDailyAttendanceCell::kGold : KyDailyAttendanceCell::kSand);
  }
  // Today's cell is at todayIndex - 1 = 2 and the next one at todayIndex = 3.
  EXPECT_EQ(dialog_->getTodayCell(), cell(2));
  EXPECT_EQ(dialog_->getNextCell(), cell(3));
  EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
      "shop_money_02.png"));  // the icon's placeholder
  EXPECT_NE(cell(3)->getIcon()->getImage(), nullptr);
}

TEST_F(KyDailyAttendanceLayerTest, OnTheFirstDayNoCellIsTodaysAndDayZeroIsNext) {
  show(week(), 0);
  // Today's index would be 0 - 1 = -1, which is no cell, so the pointer stays null and nothing is
  // selected.
  EXPECT_EQ(dialog_->getTodayCell(), nullptr);
  EXPECT_EQ(dialog_->getNextCell(), cell(0));
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(cell(i)->isSelected()) << i;
}

TEST_F(KyDailyAttendanceLayerTest, AboveVipLevelOneEveryAwardIsDoubled) {
  // Level 1 is the last one without the bonus and 2 the first with it. The amount itself is not
  // multiplied in the text; only " x2" is added.
  for (int level : {1, 2}) {
    setVipLevel(level);
    show(week(), 1);
    EXPECT_EQ(cell(0)->getAward()->getString(), level > 1 ? "100金币 x2" : "100金币") << level;
    EXPECT_EQ(cell(6)->getAward()->getString(), level > 1 ? "700金币 x2" : "700金币") << level;
    dialog_->removeFromParent();
  }
}

TEST_F(KyDailyAttendanceLayerTest, AnEntryThatIsNoDayLeavesItsPlaceEmpty) {
  engine::Array* days = week();
  // Puts an object of another type in the place of day 2. The array still has seven entries, so
  // the rows are laid out for seven.
  days->replaceObjectAtIndex(1, engine::Integer::create(2));
  show(days, 3);
  ASSERT_EQ(dialog_->getCells()->count(), 6u);
  EXPECT_EQ(cell(0)->getPosition(), engine::Vec2(-165, 80));
  EXPECT_EQ(cell(1)->getPosition(), engine::Vec2(55, 80));  // day 2 keeps its place
  // Today is still found by the day's place in the input: day 3 is index 2 there, but cell 1 among
  // the six cells made.
  EXPECT_EQ(dialog_->getTodayCell(), cell(1));
  EXPECT_EQ(KyDailyAttendanceLayer::create(nullptr, 0), nullptr);
}

TEST_F(KyDailyAttendanceLayerTest, TheClaimDisablesItselfAsksTheOwnerAndASuccessCloses) {
  show(week(), 3);
  // The dialog removes itself at the end; without this reference the last getParent() could read a
  // destroyed object.
  engine::RefPtr<KyDailyAttendanceLayer> held(dialog_);
  press(dialog_->getBTN());
  EXPECT_EQ(owner_.events, std::vector<std::string>{"claim"});
  // The button is off as soon as the claim is sent, before any answer, so a second press can't ask
  // twice.
  EXPECT_FALSE(dialog_->getBTN()->isEnabled());
  press(dialog_->getBTN());  // disabled: no second claim
  EXPECT_EQ(owner_.events.size(), 1u);

  // Plays the owner's answer that the claim succeeded. The button goes and the tip for tomorrow
  // appears at once, while the highlight moves from cell 2 to cell 3 over the next frames.
  dialog_->didGetAttendance();
  EXPECT_FALSE(dialog_->getBTN()->isVisible());
  EXPECT_TRUE(cell(3)->getTip()->isVisible());
  EXPECT_EQ(cell(3)->getTip()->getString(), "明天");
  EXPECT_TRUE(cell(3)->getTipBG()->isVisible());
  EXPECT_EQ(cell(3)->getTipBG()->getContentSize().height, 38);
  driver().stepSeconds(0.25f);
  EXPECT_FLOAT_EQ(cell(3)->getScale(), 1.1f);
  EXPECT_FLOAT_EQ(cell(2)->getScale(), 0.9f);
  EXPECT_EQ(cell(2)->getBackground()->getOpacity(), 0);
  EXPECT_EQ(cell(3)->getAward()->getColor(), KyDailyAttendanceCell::kGold);
  driver().stepSeconds(0.9f);  // 1.15 s
  EXPECT_EQ(dialog_->getParent(), scene());
  // The steps add up to 0.25 + 0.9 + 0.1 = 1.25 s, so the dialog must close between 1.15 s and
  // 1.25 s after the success.
  driver().stepSeconds(0.1f);
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

TEST_F(KyDailyAttendanceLayerTest, WithoutAnOwnerTheClaimCountsAsGranted) {
  show(week(), 3);
  engine::RefPtr<KyDailyAttendanceLayer> held(dialog_);
  // With nobody to ask, the press itself leads to the success path: the button is hidden and the
  // dialog closes after the usual delay.
  dialog_->setDelegate(nullptr);
  press(dialog_->getBTN());
  EXPECT_FALSE(dialog_->getBTN()->isVisible());
  driver().stepSeconds(1.3f);
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

TEST_F(KyDailyAttendanceLayerTest, WithQuickChargeTheOfferHasCancelAndBuyBesideEachOther) {
  show(week(), 3);
  press(dialog_->getBTN());
  dialog_->showAD(package("首充礼包"), true);
  // The claim button's place, from which the offer's parts are measured.
  engine::Vec2 place(0, -140);
  EXPECT_FALSE(dialog_->getBTN()->isVisible());
  EXPECT_FALSE(dialog_->getBTN()->isEnabled());
  ASSERT_NE(dialog_->getCancelBTN(), nullptr);
  // The buttons lie 122.5 to either side, a quarter of the dialog's width of 490, so their middles
  // are 245 apart and a button 211 wide fits beside the other.
  EXPECT_EQ(dialog_->getCancelBTN()->getPosition(), place + engine::Vec2(-122.5f, 0));
  EXPECT_EQ(dialog_->getPayBTN()->getPosition(), place + engine::Vec2(122.5f, 0));
  EXPECT_EQ(dialog_->getPayBTN()->getPreferredSize().width, 211);
  EXPECT_NE(driver().findButtonByTitle(" 取   消 "), nullptr);
  EXPECT_NE(driver().findButtonByTitle("购   买"), nullptr);
  EXPECT_EQ(dialog_->getADDesc()->getString(), "首充礼包");
  EXPECT_EQ(dialog_->getADDesc()->getPosition(), place + engine::Vec2(0, 45));
  EXPECT_EQ(dialog_->getADDesc()->getDimensions().width, 450);
  EXPECT_EQ(cell(3)->getTip()->getString(), "明天");
  // Well beyond the 1.25 s after which a plain success has closed, so an offer must not start that
  // timer.
  driver().stepSeconds(2.0f);
  EXPECT_EQ(dialog_->getParent(), scene());  // the offer stays
  // Cancel can still be pressed after buy, which shows that with a delegate both only report and
  // leave the dialog open.
  press(dialog_->getPayBTN());
  press(dialog_->getCancelBTN());
  EXPECT_EQ(owner_.events, (std::vector<std::string>{"claim", "pay", "cancel"}));
}

TEST_F(KyDailyAttendanceLayerTest, WithoutQuickChargeTheOfferHasACloseButtonAtTheCorner) {
  show(week(), 3);
  dialog_->showAD(package(""), false);
  // Measured from the top right corner of the 490 by 420 dialog, 14 in and 10 down. The single
  // remaining button then takes the middle, where the claim button was.
  EXPECT_EQ(dialog_->getCancelBTN()->getPosition(), engine::Vec2(245 - 14, 210 - 10));
  EXPECT_EQ(dialog_->getCancelBTN()->getPreferredSize(), engine::Size(73, 73));
  EXPECT_EQ(dialog_->getPayBTN()->getPosition(), engine::Vec2(0, -140));
  EXPECT_NE(driver().findButtonByTitle(" 确   认 "), nullptr);
  // An empty description becomes one space, as a missing message does in the alert box.
  EXPECT_EQ(dialog_->getADDesc()->getString(), " ");

  engine::RefPtr<KyDailyAttendanceLayer> held(dialog_);
  dialog_->setDelegate(nullptr);
  // Without a delegate the close button removes the dialog at once, with no delay to step over.
  press(dialog_->getCancelBTN());
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

TEST_F(KyDailyAttendanceLayerTest, AnOfferWithoutAPackageClosesLikeAPlainSuccess) {
  show(week(), 3);
  engine::RefPtr<KyDailyAttendanceLayer> held(dialog_);
  // Without a package the second argument makes no difference: no offer buttons are made and the
  // closing timer runs.
  dialog_->showAD(nullptr, true);
  EXPECT_EQ(dialog_->getCancelBTN(), nullptr);
  EXPECT_EQ(dialog_->getPayBTN(), nullptr);
  driver().stepSeconds(1.3f);
  EXPECT_EQ(dialog_->getParent(), nullptr);
}

TEST_F(KyDailyAttendanceLayerTest, TheBlockerSwallowsTouchesBehindTheDialog) {
  show(week(), 3);
  bool reached = false;
  KyControlButton* behind = KyControlButton::create(engine::Scale9Sprite::create());
  behind->setPreferredSize({60, 60});
  behind->setPosition(30, 30);
  behind->addHandler(&reached, engine::ControlEvent::kTouchUpInside,
                     [&](engine::Ref*, engine::ControlEvent) { reached = true; });
  scene()->addChild(behind, 1);
  // The dialog spans x from 427 - 245 = 182 to 672, so this point is beside it: the blocker has to
  // cover more than the dialog's own area.
  driver().tap({30, 30});
  EXPECT_FALSE(reached);
}

TEST_F(KyDailyAttendanceLayerTest, ALongTipWidensItsBadge) {
  show(week(), 3);
  KyDailyAttendanceCell* next = cell(3);
  next->setTipText("明天再来领取");
  float width = next->getTip()->getContentSize().width;
  // The badge is the text plus 10, at least 38, and then 10 more. A text 60 wide gives 80, and a
  // very short one gives 48.
  EXPECT_FLOAT_EQ(next->getTipBG()->getContentSize().width, std::max(38.0f, width + 10) + 10);
  // An empty text and a null one both hide the label together with its badge, so no empty badge is
  // left on the cell.
  next->setTipText("");
  EXPECT_FALSE(next->getTip()->isVisible());
  EXPECT_FALSE(next->getTipBG()->isVisible());
  next->setTipText(nullptr);
  EXPECT_FALSE(next->getTipBG()->isVisible());
}

}  // namespace
