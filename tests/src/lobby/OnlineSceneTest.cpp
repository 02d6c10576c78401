/*
 * Runs the online room list headless and checks what a player gets from it: how rooms are laid out
 * in columns, which touches count as a selection, what gold or a dead network does to an entry,
 * and where the buttons lead. Tests that need the scene sign a player in first, add goods or a
 * network answer if wanted, and then open it, so the scene finds that state when it starts.
 * Outcomes are read from three places: the recorded moves to other screens, the loading text that
 * names the room being entered, and the tags of the guides on the scene.
 */
#include <gtest/gtest.h>

#include "lobby/OnlineDoubleCell.h"
#include "lobby/OnlineRoomCell.h"
#include "lobby/OnlineScene.h"
#include "tests/src/lobby/RoomListFixture.h"
#include "ui/KyControlButton.h"

namespace {

// The online list with its moves to other screens only recorded.
class RecordingOnlineScene : public OnlineScene {
 public:
  // The constructor is private, so a scene is only had through here, with init already run and its
  // result passed to finishCreate.
  static RecordingOnlineScene* create() {
    auto* scene = new RecordingOnlineScene();
    return engine::finishCreate(scene, scene->init());
  }
  void showHallScene(bool) override { shown.push_back("hall"); }
  void showHelpScene(bool) override { shown.push_back("help"); }
  void showUserInfoScene(bool) override { shown.push_back("userInfo"); }
  // The tab is recorded as its number, so a move to tab 8 reads "store:8".
  void showStoreScene(KyItemType tab, bool) override {
    shown.push_back("store:" + std::to_string(tab));
  }
  using RoomScene::quickStartWidth;
  std::vector<std::string> shown;

 private:
  RecordingOnlineScene() = default;
};

class OnlineSceneTest : public RoomListTest {
 protected:
  // The screen has to exist before the scene is created, because the scene places its table and
  // buttons by the width. `scene` points to the scene opened last; a test that opens twice must
  // not go on using the first.
  RecordingOnlineScene* open(float width = 854) {
    startScreen(width);
    scene = show(RecordingOnlineScene::create());
    return scene;
  }

  // Column i holds room 2i in its upper cell and room 2i + 1 in its lower one, so rooms 2 and 3
  // belong to column 1.
  OnlineDoubleCell* column(unsigned index) const {
    return engine::as<OnlineDoubleCell>(scene->getTableView()->cellAtIndex(index));
  }

  // The packaged online hall: 新手场 (1000 to 200000), 初级场 (20000 to
  // 1000000) and 高级场 (500000, no maximum).
  RoomData* packagedRoom(unsigned index) const {
    return engine::as<RoomData>(scene->getDataSource()->objectAtIndex(index));
  }

  RecordingOnlineScene* scene = nullptr;
};

// Three rooms need two columns, since an odd count is rounded up. Room 2 takes the upper cell of
// column 1, and the lower cell stays in place but is hidden for want of a fourth room.
TEST_F(OnlineSceneTest, TheFirstOnlineHallFillsTwoRoomsAColumn) {
  logIn(5000);
  open();
  ASSERT_NE(scene->getDataSource(), nullptr);
  EXPECT_EQ(scene->getDataSource()->count(), 3u);
  EXPECT_EQ(scene->numberOfCellsInTableView(scene->getTableView()), 2u);
  ASSERT_NE(column(1), nullptr);
  EXPECT_TRUE(column(1)->getUpCell()->isVisible());
  EXPECT_FALSE(column(1)->getDownCell()->isVisible());
  EXPECT_EQ(column(0)->getDownCell()->getNameLabel()->getString(), "[b]初级场[/b]");
  EXPECT_EQ(column(0)->getUpCell()->getDetail()->getString(), "1000金币准入\n100金币/番+1番起胡");
}

TEST_F(OnlineSceneTest, SevenRoomsFillFourColumnsTheLastWithItsUpperCellOnly) {
  logIn(5000);
  open(860);
  // The list is replaced on the scene itself and only the table is reloaded; the hall in the data
  // manager keeps its own rooms.
  scene->setDataSource(rooms(7));
  scene->getTableView()->reloadData();
  EXPECT_EQ(scene->numberOfCellsInTableView(scene->getTableView()), 4u);
  // Asks the scene to fill the column directly. Index 3 covers rooms 6 and 7 counted from zero,
  // and with seven rooms only number 6, "房间7", exists.
  engine::TableViewCell* last = scene->tableCellAtIndex(scene->getTableView(), 3);
  auto* lastColumn = engine::as<OnlineDoubleCell>(last);
  ASSERT_NE(lastColumn, nullptr);
  EXPECT_TRUE(lastColumn->getUpCell()->isVisible());
  EXPECT_FALSE(lastColumn->getDownCell()->isVisible());
  EXPECT_EQ(lastColumn->getUpData()->getName()->getString(), "房间7");
}

TEST_F(OnlineSceneTest, ANarrowRowIsCentredWithoutBounceAndAWideOneFillsTheWidth) {
  logIn(5000);
  open(860);
  // Three packaged rooms: two columns of 257 points.
  engine::TableView* table = scene->getTableView();
  // Two columns take 514 of the 860 points, which leaves 173 on either side.
  EXPECT_FLOAT_EQ(table->getPositionX(), (860 - 514) / 2.0f);
  EXPECT_FLOAT_EQ(table->getPositionY(), 89);
  EXPECT_FLOAT_EQ(table->getViewSize().width, 514);
  EXPECT_FLOAT_EQ(table->getViewSize().height, 280);
  EXPECT_FALSE(table->isBounceable());

  // Seven rooms (the packaged hall as the list reads it, grown): 1028
  // points on an 860-point screen.
  engine::Array* hallRooms =
      engine::as<HallData>(
          HallDataManager::sharedManager()->hallsWithType(kHallTypeOnline)->objectAtIndex(0))
          ->getRooms();
  // The rooms go into the manager's own hall, so reloadData on the scene has to read the hall
  // again to see them: 3 + 4 rooms make four columns, 4 * 257 = 1028 points.
  for (int i = 0; i < 4; ++i) hallRooms->addObject(room(("加" + std::to_string(i)).c_str(), 1, 2));
  scene->reloadData();
  EXPECT_FLOAT_EQ(table->getPositionX(), 0);
  EXPECT_FLOAT_EQ(table->getViewSize().width, 860);
  EXPECT_TRUE(table->isBounceable());
}

TEST_F(OnlineSceneTest, ADragOverACardSwallowsExactlyOneSelection) {
  logIn(5000);
  open();
  OnlineRoomCell* card = column(0)->getUpCell();
  const engine::Vec2 centre = engine::TestDriver::centreOf(card);

  // The drag starts and ends on the same card, 80 points apart, so the release could pass for a
  // selection of that card.
  driver->drag(centre - engine::Vec2(40, 0), centre + engine::Vec2(40, 0));
  driver->step();
  EXPECT_EQ(loadingText(scene), "");
  EXPECT_TRUE(guideTags(scene).empty());
  // The flag is up again after the drag. If it stayed down, the tap that follows would be
  // swallowed as well.
  EXPECT_TRUE(scene->getCanSelectCell());

  driver->tap(centre);
  driver->step();
  EXPECT_EQ(loadingText(scene), "正在进入新手场...");
  ASSERT_FALSE(bridge.calls.empty());
  const auto* reported = bridge.last("onEvent");
  ASSERT_NE(reported, nullptr);
  EXPECT_EQ(reported->arguments.at(0), "2player_room");
  EXPECT_EQ(reported->arguments.at(1), "新手场");
}

// The same rule without touches, calling the handlers in the order a drag does: the unhighlight
// lowers the flag, the first selection is dropped and raises it, the second goes through.
TEST_F(OnlineSceneTest, ASelectionAfterAReportedDragIsDroppedOnceAndTheNextGoesAhead) {
  logIn(5000);
  open();
  OnlineRoomCell* card = column(0)->getUpCell();
  scene->tableCellUnhighlight(scene->getTableView(), column(0));
  scene->roomCellDidSelected(card);
  EXPECT_EQ(loadingText(scene), "");
  EXPECT_TRUE(scene->getCanSelectCell());
  scene->roomCellDidSelected(card);
  EXPECT_EQ(loadingText(scene), "正在进入新手场...");
}

// One player against one packaged room. `goods` puts gold packs on sale, which decides between
// guide 213 (an offer) and 214 (nothing to offer) when the gold is too low.
struct GoldCase {
  const char* what;
  unsigned room;
  std::int64_t gold;
  bool goods;
  int guide;  // 0: the seat is asked for
};

class OnlineGoldTest : public OnlineSceneTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(OnlineGoldTest, TheGoldIsCheckedAgainstTheRoomBeforeASeatIsAskedFor) {
  const GoldCase& c = GetParam();
  logIn(c.gold);
  if (c.goods) sellGoldPacks();
  open();
  RoomData* chosen = packagedRoom(c.room);
  // Finds the card from the room's index: room 0 is the upper cell of column 0, room 1 its lower
  // cell, room 2 the upper cell of column 1. The assertion below confirms that card and data
  // belong together.
  auto* card = engine::as<OnlineRoomCell>(c.room % 2 == 0 ? column(c.room / 2)->getUpCell()
                                                          : column(c.room / 2)->getDownCell());
  ASSERT_EQ(card->getData(), chosen);
  scene->roomCellDidSelected(card);
  if (c.guide == 0) {
    EXPECT_TRUE(guideTags(scene).empty()) << c.what;
    EXPECT_EQ(loadingText(scene), "正在进入" + chosen->getName()->getString() + "...") << c.what;
  } else {
    EXPECT_EQ(guideTags(scene), std::vector<int>{c.guide}) << c.what;
    EXPECT_EQ(loadingText(scene), "") << c.what;
  }
}

// Both limits are inclusive: 1000 and 200000 get in, 999 and 200001 do not. The room without a
// maximum takes a sum far beyond 32 bits, yet still enforces its minimum.
INSTANTIATE_TEST_SUITE_P(
    Limits, OnlineGoldTest,
    ::testing::Values(GoldCase{"one below the minimum, goods", 0, 999, true, 213},
                      GoldCase{"one below the minimum, no goods", 0, 999, false, 214},
                      GoldCase{"the minimum", 0, 1000, false, 0},
                      GoldCase{"the maximum", 0, 200000, false, 0},
                      GoldCase{"one above the maximum", 0, 200001, true, 5},
                      GoldCase{"no maximum", 2, 5000000000000LL, false, 0},
                      GoldCase{"no maximum, one below the minimum", 2, 499999, false, 214}));

TEST_F(OnlineSceneTest, TheOfferIsForTheExactShortfall) {
  logIn(450000);
  sellGoldPacks();
  open();
  StoreDataManager* store = StoreDataManager::sharedManager();
  // 500000 - 450000 leaves 50000 to cover. The guide must carry the very object the store picks
  // for that sum, so the pointers are compared.
  GoodsData* exact = store->goodsDataWithDelta(50000);
  ASSERT_NE(exact, nullptr);
  scene->roomCellDidSelected(column(1)->getUpCell());  // 高级场, 500000
  KyGuideLayer* offer = guide(scene, 213);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getUserObject(), exact);
}

// As a signed 32-bit number 3000000000 would turn into -1294967296. The card also writes the
// digits out, where the profile bar shortens large sums.
TEST_F(OnlineSceneTest, TheEntryGoldIsWrittenWholeBeyondThirtyTwoBits) {
  EXPECT_EQ(OnlineRoomCell::detailText(room("大厅", 3000000000LL, -1)),
            "3000000000金币准入\n100金币/番+1番起胡");
}

// The gold would be enough for this room, so the network is the only thing that can stop the
// entry, and guide 102 must be the only one shown.
TEST_F(OnlineSceneTest, NoNetworkShowsTheBaseGuideAndAsksForNoSeat) {
  logIn(5000);
  bridge.answers.apnType = -1;
  open();
  scene->roomCellDidSelected(column(0)->getUpCell());
  EXPECT_EQ(guideTags(scene), std::vector<int>{102});
  EXPECT_EQ(loadingText(scene), "");
}

// The expected widths follow min(211, width - 460). 671 is the narrowest screen with the full
// button; at 640 it gets 180 and at 600 it gets 140.
struct WidthCase {
  float width;
  float quickStart;
};

class QuickStartWidthTest : public OnlineSceneTest,
                            public ::testing::WithParamInterface<WidthCase> {};

TEST_P(QuickStartWidthTest, TheButtonIsAtMost211Wide) {
  logIn(5000);
  open(GetParam().width);
  auto* button = engine::as<KyControlButton>(driver->findButtonByTitle("快速联机"));
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->getContentSize().width, GetParam().quickStart);
  // The right edge stays 20 points from the screen's edge. On the narrower screens the left edge
  // rests at 440: 640 - 20 - 180, and 600 - 20 - 140.
  EXPECT_FLOAT_EQ(button->getPositionX(), GetParam().width - 20 - GetParam().quickStart / 2);
  EXPECT_FLOAT_EQ(button->getPositionY(), 45);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuickStartWidthTest,
                         ::testing::Values(WidthCase{854, 211}, WidthCase{671, 211},
                                           WidthCase{640, 180}, WidthCase{600, 140}));

// 100 is the highest amount that still asks. The flag lives in the user manager and not in the
// scene, so the case that must leave it down comes first.
TEST_F(OnlineSceneTest, EnteringWithAHundredGoldAsksForReliefAndWithMoreDoesNot) {
  logIn(101);
  open();
  EXPECT_FALSE(UserDataManager::sharedManager()->getIsGetAllRelief());
  driver.reset();
  logIn(100);
  open();
  EXPECT_TRUE(UserDataManager::sharedManager()->getIsGetAllRelief());
}

TEST_F(OnlineSceneTest, AProfileThatFallsToAHundredGoldAsksForRelief) {
  logIn(5000);
  open();
  ASSERT_FALSE(UserDataManager::sharedManager()->getIsGetAllRelief());
  UserDataManager::sharedManager()->getData()->setGold(100);
  // The gold alone changes nothing on the scene; this notification makes it look at the profile
  // again. The assertion above rules out that the flag was already up from opening.
  engine::NotificationCenter::getInstance()->postNotification(
      UserDataManager::kDidGetProfile, UserDataManager::sharedManager()->getData());
  EXPECT_TRUE(UserDataManager::sharedManager()->getIsGetAllRelief());
}

TEST_F(OnlineSceneTest, TheBarFollowsTheProfileAndItsButtonsLeadOn) {
  logIn(5000);
  open();
  RoomProfileLayer* bar = scene->getProfile();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getName()->getString(), "雀友1024");
  EXPECT_EQ(bar->getGold()->getString(), "5000");

  PlayerData* richer = PlayerData::create();
  richer->setUid(engine::String::create("20001"));
  richer->setName(engine::String::create("雀友1024"));
  richer->setGold(123000);
  UserDataManager::sharedManager()->setData(richer);
  engine::NotificationCenter::getInstance()->postNotification(UserDataManager::kDidGetProfile,
                                                              richer);
  // 123000 is 12 * 10000 + 3 * 1000, hence 12万3千, while 5000 above is written in plain digits.
  EXPECT_EQ(bar->getGold()->getString(), "12万3千");
  // The voucher button first on the title's line, then the gold button.
  EXPECT_LT(bar->getVoucherBTN()->getPositionX(), bar->getGoldBTN()->getPositionX());
  EXPECT_FLOAT_EQ(bar->getGoldBTN()->getPositionY(), RoomProfileLayer::kLineY);

  scene->profileDidClickedVoucher(bar);
  scene->profileDidClickedEdit(bar);
  EXPECT_EQ(scene->shown, (std::vector<std::string>{"store:8", "userInfo"}));
  EXPECT_EQ(events(), (std::vector<std::string>{"2player_exchange", "2player_head"}));
}

TEST_F(OnlineSceneTest, InfoAndBackLeadToTheHelpPageAndTheLobby) {
  logIn(5000);
  open();
  // The help page is only recorded, so this scene keeps running and its back button can be tapped
  // next.
  driver->tapNode(scene->getInfoBTN());
  driver->tapNode(scene->getBackBTN());
  EXPECT_EQ(scene->shown, (std::vector<std::string>{"help", "hall"}));
  EXPECT_EQ(HelpDataManager::selectedHelpIndex, 4);
}

}  // namespace
