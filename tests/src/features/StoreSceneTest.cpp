// The store screen headless against the real managers connected to the fake
// game server: the tab it opens on, the tab bar, the scroll position across
// switches and refreshes, the exchange entrance, the vouchers-and-gold row,
// the purchases handed to the scene base, and a gold purchase and a
// dialect-pack purchase carried through to the player's new state.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Integer.h"
#include "features/StoreScene.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "ui/KyBuyLayer.h"
#include "ui/KyPayLayer.h"
#include "util/KyUtil.h"

namespace {

// Six props (a list longer than its view) and goods of the other tabs.
constexpr const char* kManyGoods = R"({"store": {"goods": [
  {"itemId": "8", "type": "2", "seq": "1", "rmb": "2"},
  {"itemId": "1", "type": "1", "seq": "1", "rmb": "6"},
  {"itemId": "21", "type": "3", "seq": "1", "gold": "5000"},
  {"itemId": "22", "type": "3", "seq": "2", "gold": "5000"},
  {"itemId": "23", "type": "3", "seq": "3", "gold": "5000"},
  {"itemId": "51", "type": "3", "seq": "4", "gold": "5000"},
  {"itemId": "52", "type": "3", "seq": "5", "gold": "5000"},
  {"itemId": "53", "type": "3", "seq": "6", "gold": "5000"},
  {"itemId": "90", "type": "7", "seq": "1", "rmb": "1"}]}})";

// Each test connects to the fake server with the state it needs, opens the store for an entrance
// type and then taps, posts or waits for notifications. Catalogue and tab files are written to the
// test's folder and reloaded before the scene is created, since the shelf is built from them. The
// entrance type lives in the store manager and the scene writes to it as well, so the tests check
// it as a result too. Rows are looked up by goods id, and anew after a refresh.
class StoreSceneTest : public FeatureSceneTest {
 protected:
  // The entrance type comes first because the scene chooses its tab from it when created. The hall
  // goes onto the stack below the store, so that going back has somewhere to lead.
  StoreScene* openStore(int entranceType) {
    StoreDataManager::sharedManager()->setEntranceType(entranceType);
    for (int id : {kSceneIDHall, kSceneIDStore}) {
      // Held here too: the scene base reads an entry after taking it off
      // the stack.
      stackEntries.emplace_back(engine::Integer::create(id));
      KyScene::sceneStack()->addObject(stackEntries.back().get());
    }
    return show(StoreScene::create());
  }

  // The packaged catalogue with more entries before its closing bracket.
  void extendCatalogue(const std::string& entries) {
    // The entries go in before the last bracket, behind a comma, so the catalogue must already
    // hold an entry and the argument must not begin with a comma. Without any bracket, for example
    // when the packaged file could not be read, insert throws.
    std::string catalogue = packagedCatalogue();
    catalogue.insert(catalogue.rfind(']'), "," + entries);
    folder.write("config_normal/item_config.json", catalogue);
    ItemDataManager::sharedManager()->reloadConfig();
  }

  // Reads the file from the source tree. If it can't be opened the result is an empty string, not
  // an error.
  static std::string packagedCatalogue() {
    std::ifstream packaged(MAHJONG_SOURCE_DIR "/assets/config/item_config.json");
    std::stringstream text;
    text << packaged.rdbuf();
    return text.str();
  }

  // Grows with every openStore call and is released with the fixture, so the numbers outlive their
  // place on the scene stack.
  std::vector<engine::RefPtr<engine::Integer>> stackEntries;

  // Tabs of a downloaded store_config.json, loaded at once.
  void useTabs(const std::string& json) {
    folder.write("config_normal/store_config.json", json);
    StoreDataManager::sharedManager()->reloadConfig();
  }

  // Null while no ordinary goods view exists, as after opening on the membership tab.
  static engine::TableView* goodsTable(StoreScene* scene) {
    NormalGoodsView* view = scene->getShelfLayer()->getNormalTable();
    return view ? view->getTableView() : nullptr;
  }

  // Tabs count from 0 in the order of the configuration: with the packaged tabs 道具 is index 2.
  static engine::MenuItem* tab(StoreScene* scene, std::size_t index) {
    return engine::as<engine::MenuItem>(scene->getShelfLayer()->getItems()->objectAtIndex(index));
  }

  // The price button of the row showing the goods, or null.
  GoodsCell* rowOf(StoreScene* scene, int itemID) {
    // Searches the whole scene and skips cells that hold no goods or are attached to no parent.
    // The pointer is good until the table rebuilds its rows, so fetch it again after a refresh.
    for (GoodsCell* cell : engine::NodeFinder::findAllOf<GoodsCell>(scene)) {
      if (cell->getData() && cell->getData()->getItemID() == itemID && cell->getParent()) {
        return cell;
      }
    }
    return nullptr;
  }

  static std::string shown(engine::Label* label) { return label ? label->getString() : ""; }
};

TEST_F(StoreSceneTest, OpensOnTheLastTabOfTheEntranceType) {
  connect();
  // The packaged tabs: 金币 (2), 会员 (1), 道具 (3), 语音包 (7).
  const struct {
    int entrance, index, typeAfter;
  } cases[] = {{0, 0, 2}, {2, 0, 2}, {1, 1, 1}, {3, 2, 3}, {7, 3, 7}, {5, 0, 2}};
  // The entrances 0 and 5 match no tab: the first tab opens and the manager's type is rewritten to
  // that tab's 2. The entrance 7 matches index 3 and stays 7.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entrance);
    StoreScene* scene = openStore(c.entrance);
    ShelfLayer* shelf = scene->getShelfLayer();
    ASSERT_NE(shelf->getMenu(), nullptr);
    EXPECT_EQ(shelf->getSelectedIndex(), c.index);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tab(scene, i)->isSelected(), int(i) == c.index);
    EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), c.typeAfter);
    // The membership tab has a view of its own. Opening on it must not build the ordinary goods
    // view, hence the null check.
    if (c.typeAfter == kItemTypeVIP) {
      ASSERT_NE(shelf->getVIPTable(), nullptr);
      EXPECT_TRUE(shelf->getVIPTable()->isVisible());
      EXPECT_EQ(shelf->getNormalTable(), nullptr);
    } else {
      ASSERT_NE(shelf->getNormalTable(), nullptr);
      EXPECT_EQ(shelf->getNormalTable()->getCurTabType(), c.typeAfter);
      EXPECT_TRUE(shelf->getNormalTable()->isVisible());
    }
    // An empty scene takes the store's place, so the next case starts with a newly built shelf.
    driver->run(engine::Scene::create());
    driver->step();
  }
}

TEST_F(StoreSceneTest, TheTabRowIsCentredLeftOfTheRightEdge) {
  connect();
  StoreScene* scene = openStore(2);
  ShelfLayer* shelf = scene->getShelfLayer();
  EXPECT_EQ(shelf->getPosition(), engine::Vec2(0, 330));
  EXPECT_EQ(shelf->getMenu()->getPosition(), engine::Vec2(854 - 60 - 180, 18));
  EXPECT_EQ(shelf->getMenu()->getTouchPriority(), -2);
  // A text of 90 gives 90 + 20 = 110, while one of 30 gives 88 and not 50: short names still get a
  // full-sized tab.
  EXPECT_EQ(ShelfLayer::tabWidth(30), 88);
  EXPECT_EQ(ShelfLayer::tabWidth(90), 110);
  EXPECT_EQ(tab(scene, 0)->getContentSize(), engine::Size(88, 43));
  NormalGoodsView* view = shelf->getNormalTable();
  EXPECT_EQ(view->getPosition(), engine::Vec2(44, 0));
  // 756 wide from x = 44, which leaves 54 points free at the right edge; the height is 280.
  EXPECT_EQ(view->getWidth(), 854 - 98);
  EXPECT_EQ(view->getHeight(), 480 - 200);
}

TEST_F(StoreSceneTest, TwoTabsOfTheWantedTypeAreBothSelectedAndTheLastIsShown) {
  connect();
  useTabs(R"([{"id": "1", "name": "金币", "type": "2"}, {"id": "2", "name": "道具", "type": "3"},
              {"id": "3", "name": "更多道具", "type": "3"}])");
  StoreScene* scene = openStore(3);
  EXPECT_FALSE(tab(scene, 0)->isSelected());
  EXPECT_TRUE(tab(scene, 1)->isSelected());
  EXPECT_TRUE(tab(scene, 2)->isSelected());
  // Every tab of the type is marked, but one index is kept, and the later match replaces the
  // earlier one: 2, not 1.
  EXPECT_EQ(scene->getShelfLayer()->getSelectedIndex(), 2);
}

TEST_F(StoreSceneTest, OneTabOnlyShowsItsGoodsWithoutATabBar) {
  connect();
  useTabs(R"([{"id": "3", "name": "道具", "type": "3"}])");
  StoreScene* scene = openStore(2);
  EXPECT_EQ(scene->getShelfLayer()->getMenu(), nullptr);
  EXPECT_EQ(scene->getShelfLayer()->getSelectedIndex(), 0);
  EXPECT_NE(rowOf(scene, 21), nullptr);
  // The entrance 2 has no tab here, so the one tab there is opens and the type follows it to 3.
  EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), 3);
}

TEST_F(StoreSceneTest, NoTabsShowTheFrameAlone) {
  connect();
  useTabs("[]");
  StoreScene* scene = openStore(2);
  EXPECT_EQ(scene->getShelfLayer()->getMenu(), nullptr);
  EXPECT_EQ(scene->getShelfLayer()->getNormalTable(), nullptr);
  // With no tab there are no goods to wait for, so a loading display would never end.
  EXPECT_FALSE(scene->isLoadingShown());
}

TEST_F(StoreSceneTest, SwitchingTabsStartsAtTheTopAndARefreshKeepsThePlace) {
  connect(kManyGoods);
  StoreScene* scene = openStore(3);
  engine::TableView* table = goodsTable(scene);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->getNumberOfCells(), 6u);
  // The top of the list is the smallest container offset, and scrolling down raises y: adding 200
  // below moves the list 200 points down from its top.
  const engine::Vec2 top{0, table->minContainerOffset().y};
  EXPECT_EQ(table->getContentOffset(), top);

  table->setContentOffset({0, top.y + 200}, false);
  // A refresh reloads the rows of the tab already shown, so the place must survive it, unlike a
  // change of tab.
  post("refresh_view");
  EXPECT_EQ(table->getContentOffset(), engine::Vec2(0, top.y + 200));
  EXPECT_EQ(table->getNumberOfCells(), 6u);

  ASSERT_TRUE(driver->tapNode(tab(scene, 0)));  // 金币
  EXPECT_EQ(scene->getShelfLayer()->getSelectedIndex(), 0);
  EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), 2);
  EXPECT_FALSE(tab(scene, 2)->isSelected());
  EXPECT_TRUE(tab(scene, 0)->isSelected());
  ASSERT_TRUE(driver->tapNode(tab(scene, 2)));  // back to 道具
  // The table fetched before the switches is still the one in use: one view serves both tabs, so
  // the old offset has to be reset on purpose.
  EXPECT_EQ(table->getNumberOfCells(), 6u);
  EXPECT_EQ(table->getContentOffset(), top);
}

TEST_F(StoreSceneTest, TheExchangeEntranceShowsItsTabsAndKeepsThePlaceOnTheirRefresh) {
  // Gives ids 73 and 74, which the server's list below names, their catalogue entries. With them
  // the list has five rows, enough to scroll.
  extendCatalogue(
      R"({"id": "73", "type": "8", "name": "二十元话费", "payType": "2", "voucher": "20"},
    {"id": "74", "type": "8", "name": "五十元话费", "payType": "2", "voucher": "50"})");
  connect(R"({"store": {"exchanges": [
    {"itemId": "70", "type": "8", "seq": "1", "voucher": "10"},
    {"itemId": "71", "type": "8", "seq": "2", "voucher": "30"},
    {"itemId": "72", "type": "8", "seq": "3", "voucher": "5"},
    {"itemId": "73", "type": "8", "seq": "4", "voucher": "20"},
    {"itemId": "74", "type": "8", "seq": "5", "voucher": "50"}]}})");
  StoreScene* scene = openStore(kItemTypeExchange);
  EXPECT_NE(driver->findByText(StoreScene::kExchangeTitle), nullptr);
  EXPECT_EQ(driver->findByText(StoreScene::kStoreTitle), nullptr);
  // Opening the screen was enough to send the request. The answer arrives later, so the table is
  // read after the notification.
  EXPECT_FALSE(serverSaw("game.storeHandler.get_exchange_list").empty());
  ASSERT_TRUE(waitFor("kDidGetExchangeList"));
  engine::TableView* table = goodsTable(scene);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->getNumberOfCells(), 5u);
  const float top = table->minContainerOffset().y;
  table->setContentOffset({0, top + 100}, false);

  StoreDataManager::sharedManager()->requestExchangeList();
  // The 2 is the total count to wait for. The first answer has already been recorded and would
  // otherwise end the wait at once.
  ASSERT_TRUE(waitFor("kDidGetExchangeList", 2));
  EXPECT_EQ(table->getContentOffset(), engine::Vec2(0, top + 100));
}

TEST_F(StoreSceneTest, TheDialectTabsNewBadgeShowsOnTheFirstVisitOnly) {
  connect();
  useTabs(
      R"([{"id": "1", "name": "金币", "type": "2"}, {"id": "4", "name": "方言包", "type": "7"}])");
  openStore(2);
  EXPECT_NE(driver->findByText("新"), nullptr);
  // The flag is stored as soon as the badge has been shown, so the second visit finds it without
  // any tap on the tab.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("kDidShowLanguageNew"));
  driver->run(engine::Scene::create());
  driver->step();
  openStore(2);
  EXPECT_EQ(driver->findByText("新"), nullptr);
}

TEST_F(StoreSceneTest, BothWaysBackLeaveTheEntranceTypeAtGold) {
  connect();
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    openStore(7);
    driver->stepSeconds(1.5f);
    // Makes sure the type really is 7 before leaving, so that the 2 found later is a change made
    // by going back.
    ASSERT_EQ(StoreDataManager::sharedManager()->getEntranceType(), 7);
    if (key) {
      driver->pressBack();
      driver->stepSeconds(2.0f);  // one press, then the window for a second one
    } else {
      driver->tap({44, 430});  // the back button
    }
    EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), 2);
    // Checked again once the change of screen is over, in case leaving the store writes the type a
    // second time.
    driver->stepSeconds(1.5f);
    EXPECT_EQ(engine::as<StoreScene>(driver->runningScene()), nullptr);
    EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), 2);
    // Empties the stack so that the second round also starts with just the hall and the store.
    KyScene::resetSceneStack();
  }
}

TEST_F(StoreSceneTest, TheRowShowsTheAmountsAndSizesTheirBoxes) {
  connect(R"({"profile": {"gold": "1234567", "voucher": "12"}})");
  StoreScene* scene = openStore(2);
  StoreProfileLayer* row = scene->getProfile();
  EXPECT_EQ(row->getPosition(), engine::Vec2(44, 350));
  // The expected text comes from the same helper the row should use, so this checks the amount and
  // the limit of 100, not the format.
  EXPECT_EQ(shown(row->getGold()), KyUtil::shortcutWithNumber(1234567, 100)->getString());
  EXPECT_EQ(shown(row->getVoucher()), "12");
  // The box is the text plus 40, but at least 50. With a text 20 wide it is 60, the gold box
  // starts at 65, its icon sits at 78 and its number at 90.
  const float voucherBox = std::max(row->getVoucher()->getContentSize().width + 40, 50.0f);
  EXPECT_EQ(row->getVoucherBG()->getContentSize(), engine::Size(voucherBox, 25));
  EXPECT_EQ(row->getVoucher()->getPosition(), engine::Vec2(30, 0));
  const float gold = voucherBox + 5;
  EXPECT_EQ(row->getGoldBG()->getPosition(), engine::Vec2(gold, 0));
  // The gold box is never narrower than the voucher box: with that 60, a gold text of 10 still
  // gives 60, and one of 50 gives 85.
  EXPECT_EQ(row->getGoldBG()->getContentSize().width,
            std::max(voucherBox, row->getGold()->getContentSize().width + 35));
  EXPECT_EQ(row->getGold()->getPosition(), engine::Vec2(gold + 25, 0));
  EXPECT_EQ(row->getGoldIcon()->getPosition(), engine::Vec2(gold + 13, -1));
}

TEST_F(StoreSceneTest, APressHandsThePurchaseToTheSceneBase) {
  connect();
  StoreScene* scene = openStore(2);
  GoodsCell* row = rowOf(scene, 8);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(driver->tapNode(row->getBTN()));
  EXPECT_NE(engine::NodeFinder::findFirst<KyPayLayer>(scene), nullptr);
  bool reported = false;
  // Goes through all recorded calls, because the report need not be the last event sent by the
  // press.
  for (const auto& call : bridge.calls) {
    if (call.name == "onEvent" && !call.arguments.empty() && call.arguments[0] == "store_item") {
      reported = true;
    }
  }
  EXPECT_TRUE(reported);
}

TEST_F(StoreSceneTest, AVIPGoodsPressHandsThePurchaseToTheSceneBase) {
  connect();
  StoreScene* scene = openStore(kItemTypeVIP);
  VIPView* vip = scene->getShelfLayer()->getVIPTable();
  ASSERT_NE(vip, nullptr);
  ASSERT_NE(vip->getLayer(), nullptr);
  engine::ControlButton* button = nullptr;
  // Takes the first button among the layer's direct children; which goods it belongs to does not
  // matter here.
  for (engine::Node* child : vip->getLayer()->getChildren()) {
    if (!button) button = engine::as<engine::ControlButton>(child);
  }
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(driver->tapNode(button));
  EXPECT_NE(engine::NodeFinder::findFirst<KyPayLayer>(scene), nullptr);
}

TEST_F(StoreSceneTest, AGoldPurchaseEndsWithTheNewGoldInTheRow) {
  connect(R"({"profile": {"gold": "12000"}})");
  StoreScene* scene = openStore(3);
  EXPECT_EQ(shown(scene->getProfile()->getGold()),
            KyUtil::shortcutWithNumber(12000, 100)->getString());
  GoodsCell* row = rowOf(scene, 21);  // 记牌器, 5000 gold
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(driver->tapNode(row->getBTN()));
  ASSERT_NE(engine::NodeFinder::findFirst<KyBuyLayer>(scene), nullptr);
  // Counted before the purchase, because the connection has already brought profiles. The wait
  // below then ends with the one that follows the order.
  const int profiles = recorder->count("kDidGetProfile");
  driver->stepSeconds(0.5f);  // the confirmation pops in
  ASSERT_TRUE(driver->tapText(KyBuyLayer::kConfirmTitle));
  EXPECT_FALSE(serverSaw("game.storeHandler.shopping_goods").empty());
  ASSERT_TRUE(waitFor("kDidGetProfile", profiles + 1));
  driver->step();
  // 12000 − 5000 = 7000. The extra step before this gives the row a frame to show the new profile.
  EXPECT_EQ(shown(scene->getProfile()->getGold()),
            KyUtil::shortcutWithNumber(7000, 100)->getString());
  // The label may show a shortened number, so the exact amount is checked in the player's data.
  EXPECT_EQ(UserDataManager::sharedManager()->getData()->getGold(), 7000);
}

TEST_F(StoreSceneTest, AProfileOnThePackTabRefreshesThePackButtons) {
  connect();
  StoreScene* scene = openStore(7);
  GoodsCell* row = rowOf(scene, 90);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getCellStatus(), kPriceBtnStatusBuy);
  // This changes the server's state alone; the client learns of the pack through the profile
  // requested next.
  ASSERT_TRUE(setServer(R"({"profile": {"goods": [{"id": "90", "type": "7"}]}})"));
  const int profiles = recorder->count("kDidGetProfile");
  UserDataManager::sharedManager()->requestProfile();
  ASSERT_TRUE(waitFor("kDidGetProfile", profiles + 1));
  // The refresh may have replaced the cells, so the old pointer is not used again.
  row = rowOf(scene, 90);
  ASSERT_NE(row, nullptr);
  // Owning the pack is not enough to apply it: its archives are not on the device yet, so the
  // button offers the download.
  EXPECT_EQ(row->getCellStatus(), kPriceBtnStatusDownload);
  EXPECT_EQ(row->getBTN()->getTitleForState(engine::ControlState::kNormal), "下   载");
}

// The pack's archives come from the fake download server, its order is
// confirmed by the fake back office and its ownership by the game server's
// next profile: the row goes from the price to "购买中" and ends at "应   用".
TEST_F(StoreSceneTest, ADialectPackPurchaseEndsWithThePackReadyToApply) {
  PeerProcess downloads;
  ASSERT_TRUE(
      downloads.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_download_server.py"), {}));
  PeerProcess backOffice;
  // The back office knows the order by the same name, goods id and type that the purchase uses
  // below; with another name the confirmation would not match.
  ASSERT_TRUE(backOffice.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
                               {"--order", "order-90:90:200", "--order-type", "order-90:7"}));
  // Points the client at the back office before the purchase, so that the order is looked up
  // there. The port is known once the process has started.
  engine::UserDefault::getInstance()->setStringForKey(
      "default_IP", "http://127.0.0.1:" + std::to_string(backOffice.port()));
  // The catalogue's pack, with its archives on the fake download server.
  std::ifstream packaged(MAHJONG_SOURCE_DIR "/assets/config/item_config.json");
  std::stringstream text;
  text << packaged.rdbuf();
  std::string catalogue = text.str();
  const std::string base = "http://127.0.0.1:" + std::to_string(downloads.port()) + "/packs/";
  // The first pair spells out its type so that the list's type can be deduced; the second one
  // takes it from there.
  for (auto [from, to] :
       {std::pair<std::string, std::string>{"http://127.0.0.1:8090/packs/sichuan_sound.zip",
                                            base + "good_sound.zip"},
        {"http://127.0.0.1:8090/packs/sichuan_voice.zip", base + "good_voice.zip"}}) {
    // Stops the test if the packaged address has changed. Otherwise replace would be called with
    // npos and throw.
    std::size_t at = catalogue.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    catalogue.replace(at, from.size(), to);
  }
  folder.write("config_normal/item_config.json", catalogue);
  ItemDataManager::sharedManager()->reloadConfig();
  connect();

  StoreScene* scene = openStore(7);
  driver->stepSeconds(1.5f);
  GoodsCell* row = rowOf(scene, 90);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(driver->tapNode(row->getBTN()));
  // The title belongs to the disabled state, so the row can't be pressed a second time while the
  // purchase is running.
  EXPECT_EQ(row->getBTN()->getTitleForState(engine::ControlState::kDisabled), "购买中");
  auto* pay = engine::NodeFinder::findFirst<KyPayLayer>(scene);
  ASSERT_NE(pay, nullptr);
  // Chooses the payment directly, without a picker, so null is passed as the sender.
  pay->payTypePickerDidChooseWithType(nullptr, kPayTypeSMS);
  // The shell reports the paid order; the game server now lists the pack.
  ASSERT_TRUE(setServer(R"({"profile": {"goods": [{"id": "90", "type": "7"}]}})"));
  // Comes after the server's state was changed: the profile fetched on success must already list
  // the pack, or the row would not move on.
  StoreDataManager::sharedManager()->getOrderInfo(ORDER_FEEDBACK_CODE_SUCCESS, "order-90", "",
                                                  "90");
  // The order check, the profile and both downloads take an unknown number of frames. The row is
  // looked up in every round because refreshes may rebuild it in between.
  ASSERT_TRUE(stepUntil([&] {
    GoodsCell* shownRow = rowOf(scene, 90);
    return shownRow && shownRow->getBTN() &&
           shownRow->getBTN()->getTitleForState(engine::ControlState::kNormal) == "应   用";
  }));
  // The title alone is not enough: the unpacked sound folder must exist on disk as well.
  EXPECT_TRUE(folder.exists("sound/sichuan/sound"));
  GoodsCell* ready = rowOf(scene, 90);
  EXPECT_TRUE(ready->getBTN()->isEnabled());
  // The button's tag carries the row's status, so what a press will do is checked apart from the
  // title.
  EXPECT_EQ(ready->getBTN()->getTag(), kPriceBtnStatusUse);
  // The finished order must leave the manager's list, or the pack would still count as being
  // bought.
  EXPECT_FALSE(StoreDataManager::sharedManager()->containLanguageOrder(90));
}

}  // namespace
