/*
 * Drives the notice banner that drops from the top edge, either with one notice or opened as a
 * list. It reads two statics: PomeloManager::SystemNotifys, with the newest notice first, and
 * DidShowCount, which counts shown notices from the oldest end. Showing a notice, hiding it again
 * and opening the list move that count on, and it decides which notice comes next and how many
 * rows the list has. The tests set both statics, then step the clock and compare the node's height
 * with the rows expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "net/PomeloManager.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyGuideLayer.h"
#include "ui/KySystemNotifyCell.h"
#include "ui/KySystemNotifyLayer.h"

namespace {

engine::Dictionary* notice(const std::string& text) {
  engine::Dictionary* entry = engine::Dictionary::create();
  entry->setObject(engine::String::create(text), "msg");
  return entry;
}

// The notices and the count are static and outlive a test, so both are reset before and after it.
class KySystemNotifyLayerTest : public test_support::InterfaceKitFixture {
 protected:
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    KySystemNotifyLayer::DidShowCount = 0;
    setNotices(0);
  }
  void TearDown() override {
    // Assigning null through assignRetained gives up the reference the static held to the list.
    engine::assignRetained(PomeloManager::SystemNotifys, static_cast<engine::Array*>(nullptr));
    KySystemNotifyLayer::DidShowCount = 0;
    InterfaceKitFixture::TearDown();
    PomeloManager::clearRequests();
  }
  // Notices "n-1" (the newest, first) down to "0" (the oldest, last).
  void setNotices(int count) {
    engine::Array* list = engine::Array::create();
    // Counts down, so setNotices(3) stores "2", "1", "0", and the oldest is the last element.
    for (int i = count - 1; i >= 0; --i) list->addObject(notice(std::to_string(i)));
    engine::assignRetained(PomeloManager::SystemNotifys, list);
  }
  KySystemNotifyLayer* show() {
    KySystemNotifyLayer* banner = KySystemNotifyLayer::create(600);
    EXPECT_NE(banner, nullptr);
    scene()->addChild(banner, 30);
    driver().step();
    return banner;
  }
  static std::string rowText(KySystemNotifyLayer* banner, unsigned row) {
    auto* cell = engine::as<KySystemNotifyCell>(banner->getTable()->cellAtIndex(row));
    // A row that is not shown gives a marker text, so a comparison fails readably instead of going
    // through a null cell.
    return cell ? cell->getMessage()->getString() : "<none>";
  }
  // The inner node moves while the layer stays. At 480 it is just above the screen, and 480 - h
  // shows h points of it.
  static float nodeY(KySystemNotifyLayer* banner) { return banner->getNode()->getPositionY(); }
};

TEST_F(KySystemNotifyLayerTest, ThreeNewNoticesDropDownOldestFirstAndTheHideCountsOne) {
  setNotices(3);
  KySystemNotifyLayer* banner = show();
  EXPECT_EQ(nodeY(banner), 480);
  driver().stepSeconds(3.0f);  // the first offer
  EXPECT_TRUE(banner->isShowingOne());
  EXPECT_EQ(KySystemNotifyLayer::DidShowCount, 1);
  EXPECT_EQ(rowText(banner, 0), "0");
  driver().stepSeconds(0.5f);
  // One row of 66 and 20 more make 86, so the node comes to rest at 394.
  EXPECT_FLOAT_EQ(nodeY(banner), 480 - 86);

  driver().stepSeconds(3.0f);  // back up, counting the second as shown
  EXPECT_FALSE(banner->isShowingOne());
  // The hide has counted "1" as shown without dropping it down, which is why the next offer brings
  // "2".
  EXPECT_EQ(KySystemNotifyLayer::DidShowCount, 2);
  driver().stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(nodeY(banner), 480);

  // Seven seconds have passed since the start; 26 more make 33, which is 30 after the first offer
  // at 3.
  driver().stepSeconds(30.0f - 4.0f);  // the next offer, 30 s after the first
  EXPECT_TRUE(banner->isShowingOne());
  EXPECT_EQ(KySystemNotifyLayer::DidShowCount, 3);
  EXPECT_EQ(rowText(banner, 0), "2");  // the newest
}

TEST_F(KySystemNotifyLayerTest, TappingTheDroppedNoticeOpensTheListNewestAtTheBottom) {
  setNotices(4);
  KySystemNotifyLayer* banner = show();
  // Two calls count two notices, although the first is still on its way down.
  banner->showOne();
  banner->showOne();  // two counted
  driver().stepSeconds(0.6f);
  clearSounds();
  ASSERT_TRUE(driver().tapNode(banner->getOpenBTN()));
  EXPECT_TRUE(banner->isShowingAll());
  // Opening the list counts one more, from 2 to 3. The rows cover only counted notices, so the
  // fourth, "3", is not among them.
  EXPECT_EQ(KySystemNotifyLayer::DidShowCount, 3);
  ASSERT_EQ(banner->getTable()->getNumberOfCells(), 3u);
  EXPECT_EQ(rowText(banner, 0), "2");  // the bottom row: shown last
  EXPECT_EQ(rowText(banner, 2), "0");
  driver().stepSeconds(0.6f);
  // Three rows of 66 and the 20 make 218, which puts the node at 262.
  EXPECT_FLOAT_EQ(nodeY(banner), 480 - (3 * 66 + 20));
  EXPECT_FLOAT_EQ(banner->getTable()->getViewSize().height, 3 * 66);
  EXPECT_EQ(clicks(), 1);
  // It stays open past the drop-down's 3 s.
  driver().stepSeconds(4.0f);
  EXPECT_TRUE(banner->isShowingAll());
}

TEST_F(KySystemNotifyLayerTest, TheOpenListIsNeverTallerThanEightyPercent) {
  setNotices(30);
  // With 20 counted, opening makes 21 rows. They would need 21 * 66 + 20 = 1406 points, so the
  // limit of 80 percent of 480, which is 384, applies.
  KySystemNotifyLayer::DidShowCount = 20;
  KySystemNotifyLayer* banner = show();
  banner->showAll();
  driver().stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(nodeY(banner), 480 - 384);
  // The 20 points below the rows come off the limit: 384 - 20 = 364, and the remaining rows are
  // reached by scrolling.
  EXPECT_FLOAT_EQ(banner->getTable()->getViewSize().height, 364);
  EXPECT_EQ(banner->getTable()->getNumberOfCells(), 21u);
}

TEST_F(KySystemNotifyLayerTest, ATapOutsideClosesTheListAndATapOnItDoesNot) {
  setNotices(2);
  KySystemNotifyLayer* banner = show();
  banner->showAll();
  driver().stepSeconds(0.6f);
  // One row is open, so the node is at 394 and this tap lands at 424, just above the 20 points at
  // its lower end. The tap at 100 is far below the node.
  driver().tap({427, nodeY(banner) + 20 + 10});  // on the list
  EXPECT_TRUE(banner->isShowingAll());
  driver().tap({427, 100});
  EXPECT_FALSE(banner->isShowingAll());
  driver().stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(nodeY(banner), 480);
}

TEST_F(KySystemNotifyLayerTest, ATouchedRowLightsUpUntilReleased) {
  setNotices(2);
  KySystemNotifyLayer* banner = show();
  banner->showAll();
  driver().stepSeconds(0.6f);
  auto* cell = engine::as<KySystemNotifyCell>(banner->getTable()->cellAtIndex(0));
  ASSERT_NE(cell, nullptr);
  engine::Vec2 at = engine::TestDriver::centreOf(cell);
  driver().touchDown(at);
  // The colour changes on the touch itself and goes back on release, with no step of the clock
  // between.
  EXPECT_EQ(cell->getMessage()->getColor(), engine::Color3B(255, 102, 0));
  driver().touchUp(at);
  EXPECT_EQ(cell->getMessage()->getColor(), engine::Color3B(187, 165, 90));
}

TEST_F(KySystemNotifyLayerTest, WhenEveryNoticeHasBeenShownShowOneDoesNothing) {
  setNotices(200);
  KySystemNotifyLayer::DidShowCount = 200;
  KySystemNotifyLayer* banner = show();
  banner->showOne();
  EXPECT_FALSE(banner->isShowingOne());
  driver().stepSeconds(0.6f);
  EXPECT_EQ(nodeY(banner), 480);
  // At the list's limit a newer notice pushes the oldest out: it counts as
  // shown at once and sits at the bottom of the open list.
  PomeloManager::SystemNotifys->removeObjectAtIndex(199);
  PomeloManager::SystemNotifys->insertObject(notice("new"), 0);
  // One out and one in leave 200 notices against a count of 200, so there is none left to drop
  // down.
  banner->showOne();
  EXPECT_FALSE(banner->isShowingOne());
  banner->showAll();
  EXPECT_EQ(rowText(banner, 0), "new");
}

TEST_F(KySystemNotifyLayerTest, WithNobodySignedInThePollSendsNothing) {
  show();
  driver().stepSeconds(186.0f);
  EXPECT_FALSE(PomeloManager::hasInstance());
  // The queue may never have been created; null counts as empty here.
  EXPECT_TRUE(!PomeloManager::RequestQueue || PomeloManager::RequestQueue->count() == 0);
}

TEST_F(KySystemNotifyLayerTest, ItsTimersStopWhenItLeaves) {
  setNotices(3);
  KySystemNotifyLayer* banner = show();
  // Keeps the banner alive after its removal, so the count can stay at 0 only because leaving the
  // scene stopped the timers, not because the banner was destroyed.
  engine::RefPtr<KySystemNotifyLayer> held(banner);
  banner->removeFromParent();
  // Long enough for both the offer at 3 s and the one at 33 s.
  driver().stepSeconds(40.0f);
  EXPECT_EQ(KySystemNotifyLayer::DidShowCount, 0);
}

TEST_F(KySystemNotifyLayerTest, ACellKeepsItsTextForANoticeWithoutOne) {
  KySystemNotifyCell* cell = KySystemNotifyCell::create(600, 66);
  cell->resetData(notice("[color=ffff6600]恭喜[/color]"));
  EXPECT_EQ(cell->getMessage()->getString(), "[color=ffff6600]恭喜[/color]");
  // A notice without "msg" leaves the earlier text in place instead of clearing it.
  cell->resetData(engine::Dictionary::create());
  EXPECT_EQ(cell->getMessage()->getString(), "[color=ffff6600]恭喜[/color]");
  EXPECT_EQ(cell->getMessage()->getPosition(), engine::Vec2(10, 33));
}

// Blockers of equal priority: the one that started taking touches last is
// asked first.
TEST_F(KySystemNotifyLayerTest, AGuideOpenedOverTheListTakesTheTapThatWouldCloseIt) {
  setNotices(2);
  KySystemNotifyLayer* banner = show();
  banner->showAll();
  // This step lets the list start taking touches before the guide is added. The guide is then the
  // later one and gets the tap first.
  driver().step();
  scene()->addChild(KyGuideLayer::create(nullptr, "消息", false, nullptr, nullptr, false), 15);
  driver().step();
  driver().tap({427, 100});
  EXPECT_TRUE(banner->isShowingAll());
}

TEST_F(KySystemNotifyLayerTest, AListOpenedOverAGuideClosesOnTheTap) {
  setNotices(2);
  KySystemNotifyLayer* banner = show();
  scene()->addChild(KyGuideLayer::create(nullptr, "消息", false, nullptr, nullptr, false), 15);
  driver().step();
  // The reverse order: the guide is already taking touches, so the list is asked first and closes.
  banner->showAll();
  driver().step();
  driver().tap({427, 100});
  EXPECT_FALSE(banner->isShowingAll());
}

}  // namespace
