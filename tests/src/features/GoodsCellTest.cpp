// The goods list and its rows headless: the grid's arithmetic, the price
// button of each dialect-pack state, and what a press does by the button's
// tag, against the real store, user, download and setting managers.
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "features/GoodsCell.h"
#include "features/NormalGoodsView.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr int kPackID = 90;  // "四川话", file "sichuan", ¥1 (item_config.json)

// Serves as the delegate of a cell and of the list, with a separate record for each, so a test can
// tell whether a press stopped at the row or came through the list. The pointers own nothing and
// are only compared.
class RecordingGoodsDelegate : public GoodsCellDelegate, public NormalGoodsViewDelegate {
 public:
  void goodsCellDidSelectedWithData(GoodsCell*, GoodsData* goods) override {
    cellPresses.push_back(goods);
  }
  void normalGoodsViewDidSelectedWithData(NormalGoodsView*, GoodsData* goods) override {
    viewPresses.push_back(goods);
  }
  std::vector<GoodsData*> cellPresses;
  std::vector<GoodsData*> viewPresses;
};

// The members are public because the state table's lambdas call downloadPackFolders() through a
// GoodsCellTest reference, which protected access would refuse even inside a TEST_F body.
class GoodsCellTest : public FeatureSceneTest {
 public:
  void SetUp() override {
    FeatureSceneTest::SetUp();
    scene = engine::Scene::create();
    driver->run(scene);
    driver->step();
  }

  // The status is read from the goods once, here, so a test must arrange ownership, orders,
  // downloads and folders before the call; a later change shows only after another resetData().
  // The default 756 × 56 is the row frame that a list 280 points high gives (280 / 5).
  GoodsCell* cellFor(GoodsData* data, int width = 756, int height = 56) {
    GoodsCell* cell = GoodsCell::create(width, height);
    cell->setDelegate(&delegate);
    cell->resetData(data, PriceBtnStatus(data->btnStatus()));
    scene->addChild(cell);
    return cell;
  }

  // Replaces the player's whole list instead of adding to it: ownPack(90) leaves "89" and "90",
  // held as strings.
  static void ownPack(int id) {
    engine::Array* owned = engine::Array::create();
    owned->addObject(engine::String::create("89"));
    owned->addObject(engine::String::createWithFormat("%d", id));
    UserDataManager::sharedManager()->setUserLangList(owned);
  }

  // One-byte files are enough, as the state depends on the folders being there and not on playable
  // sound. Both the sound and the voice folder are filled.
  void downloadPackFolders() {
    folder.write("sound/sichuan/sound/1.mp3", "x");
    folder.write("sound/sichuan/voice/1.mp3", "x");
  }

  // Recognises a badge by the identity of its cached sprite frame, among the button's direct
  // children. The check on wanted keeps a frame missing from the cache from matching a sprite that
  // has no frame. With several badges the first in the order sale, hot, new is returned, and ""
  // with none.
  static const char* badgeOf(engine::ControlButton* button) {
    for (const char* frame : {"icon_sale.png", "icon_hot.png", "icon_new.png"}) {
      engine::SpriteFrame* wanted =
          engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
      for (engine::Node* child : button->getChildren()) {
        auto* sprite = engine::as<engine::Sprite>(child);
        if (sprite && wanted && sprite->getSpriteFrame() == wanted) return frame;
      }
    }
    return "";
  }

  engine::Scene* scene = nullptr;
  RecordingGoodsDelegate delegate;
};

TEST_F(GoodsCellTest, PriceButtonWidthsFollowTheTwoSteps) {
  // The limits themselves belong to the next step up: 159.5 widens to 160, but exactly 160 already
  // goes to 200. Above 200 a button keeps its own width, as 231 does.
  const struct {
    float own, expected;
  } cases[] = {{100, 160}, {159.5f, 160}, {160, 200}, {199, 200}, {200, 200}, {231, 231}};
  for (const auto& c : cases) EXPECT_EQ(GoodsCell::priceButtonWidth(c.own), c.expected) << c.own;
}

TEST_F(GoodsCellTest, RowsAreAThirdOfTheListHighAndTheirFramesAFifth) {
  NormalGoodsView* view = NormalGoodsView::create(756, 280);
  engine::Array* list = engine::Array::create();
  list->addObject(goods("8", kItemTypeGold, "2"));
  list->addObject(goods("84", kItemTypeGold, "4"));
  view->setDataSource(list);
  scene->addChild(view);
  view->getTableView()->reloadData();

  EXPECT_EQ(view->getTableView()->getPosition(), engine::Vec2(5, -285));
  // 280 / 3 is 93.3, cut to 93 for the row, while the cell inside it is 280 / 5 = 56 high.
  EXPECT_EQ(view->tableCellSizeForIndex(view->getTableView(), 1), engine::Size(756, 93));
  auto* cell = engine::as<GoodsCell>(view->getTableView()->cellAtIndex(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getHeight(), 56);
  EXPECT_EQ(cell->getDelegate(), view);
  // The price button's centre: w − 22 − b/2 across, ⌊h/4⌋ × 3 up.
  engine::ControlButton* button = cell->getBTN();
  ASSERT_NE(button, nullptr);
  // Read back from the button because it depends on the rendered title. A button 200 wide, for
  // example, would be centred at 756 − 22 − 100 = 634; the height is 14 × 3 = 42.
  const float width = button->getContentSize().width;
  EXPECT_EQ(button->getPosition(), engine::Vec2(756 - 22 - width / 2, 42));
  EXPECT_EQ(button->getTouchPriority(), -1);
  // With a description the title sits 30 above the middle, the text 5 below.
  EXPECT_EQ(cell->getNameLabel()->getPosition(), engine::Vec2(89, 58));
  // The record has no "desc" field, yet a description shows; the test of goods without one passes
  // an empty "desc" for that reason.
  EXPECT_TRUE(cell->getDescLabel()->isVisible());
  EXPECT_EQ(cell->getDescLabel()->getPosition(), engine::Vec2(89, 23));
}

// The frame of a row at 480 points high is 56 points, drawn at the art's own
// height: its shelf bar (the opaque rows of the art) lies under the
// description's box, 23 points up (5 below the middle).
TEST_F(GoodsCellTest, TheFramesShelfStaysUnderTheDescription) {
  GoodsCell* cell = cellFor(goods("70", kItemTypeExchange, "10", {{"desc", "充入绑定的手机号"}}));
  engine::Label* text = cell->getDescLabel();
  ASSERT_TRUE(text->isVisible());
  // The label's position is its vertical middle, so half its height comes off to reach the lower
  // edge.
  const float textBottom = text->getPosition().y - text->getContentSize().height / 2;

  engine::SpriteFrame* frame =
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("frame_02.png");
  ASSERT_NE(frame, nullptr);
  // The sheet is decoded again from its file so that the pixels' alpha can be read.
  engine::Image sheet;
  ASSERT_TRUE(
      sheet.initWithFile(engine::FileUtils::getInstance()->fullPathForFilename("public_pack.png")));
  const engine::Rect& rect = frame->getRect();
  // The comparison below needs one art row to equal one point of the cell, which holds only while
  // the art is exactly as high as the 56-point row.
  ASSERT_EQ(rect.size.height, 56);
  int barTop = 0;  // rows counted from the frame's bottom
  for (int row = 0; row < int(rect.size.height); ++row) {
    const int y = int(rect.origin.y + rect.size.height) - 1 - row;
    for (int x = int(rect.origin.x); x < int(rect.origin.x + rect.size.width); ++x) {
      // The fourth byte of a pixel is its alpha, and 200 or more counts as opaque, which leaves
      // out faint edges. Higher rows overwrite barTop, so it ends just above the topmost opaque
      // row.
      if (sheet.getPixels()[std::size_t(y * sheet.getWidth() + x) * 4 + 3] >= 200) barTop = row + 1;
    }
  }
  // Without this, a frame with no opaque pixel would leave barTop at 0 and pass the next check
  // without testing anything.
  EXPECT_GT(barTop, 0);
  EXPECT_LE(float(barTop), textBottom) << "the shelf reaches the description";
}

TEST_F(GoodsCellTest, GoodsWithoutDescriptionRaiseTheirTitleLess) {
  GoodsCell* cell = cellFor(goods("8", kItemTypeGold, "2", {{"desc", ""}}));
  EXPECT_FALSE(cell->getDescLabel()->isVisible());
  // 28 is the middle of the 56-point row. The title rises 15 to 43, not 30 to 58 as it does above
  // a description.
  EXPECT_EQ(cell->getNameLabel()->getPositionY(), 28 + 15);
}

TEST_F(GoodsCellTest, EveryPackStateHasItsTextEnabledFlagTagAndBadge) {
  struct Case {
    const char* name;
    std::function<void(GoodsCellTest&)> arrange;
    PriceBtnStatus status;
    const char* text;
    bool enabled;
    const char* badge;
  };
  const Case cases[] = {
      {"not owned", [](GoodsCellTest&) {}, kPriceBtnStatusBuy, "¥1.00", true, "icon_hot.png"},
      {"ordering",
       [](GoodsCellTest&) { StoreDataManager::sharedManager()->addLanguageOrderWithID(kPackID); },
       kPriceBtnStatusOrdering, "购买中", false, "icon_hot.png"},
      {"downloading",
       [](GoodsCellTest&) {
         // Ownership is set as well as the download, so this case differs from "owned" only by the
         // entry in the download list.
         ownPack(kPackID);
         DownloadDataManager::sharedManager()->addLPToDownloadList("sound/sichuan/sound");
       },
       kPriceBtnStatusDownloading, "下载中", false, ""},
      {"owned", [](GoodsCellTest&) { ownPack(kPackID); }, kPriceBtnStatusDownload, "下   载", true,
       ""},
      // From here on the pack's folders are on the device.
      {"downloaded",
       [](GoodsCellTest& test) {
         ownPack(kPackID);
         test.downloadPackFolders();
       },
       kPriceBtnStatusUse, "应   用", true, ""},
      {"in use",
       [](GoodsCellTest& test) {
         // Shares its status with "downloaded"; being the current language is what changes the
         // text and disables the button.
         ownPack(kPackID);
         test.downloadPackFolders();
         SettingDataManager::sharedManager()->setCurLanguage(kPackID, "sichuan");
       },
       kPriceBtnStatusUse, "当前使用", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    // The goods are hot in every case, so the badge column shows the effect of the state alone:
    // the badge stays while the pack is for sale or on order and goes once it is owned.
    GoodsCell* cell = cellFor(goods("90", kItemTypeDialectPack, "1", {{"is_hot", "1"}}));
    EXPECT_EQ(cell->getCellStatus(), c.status);
    engine::ControlButton* button = cell->getBTN();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::ControlState::kNormal), c.text);
    EXPECT_EQ(button->isEnabled(), c.enabled);
    // A press is decided by the tag, so it has to agree with the status the row was given.
    EXPECT_EQ(button->getTag(), c.status);
    EXPECT_STREQ(badgeOf(button), c.badge);
    cell->removeFromParent();
    // Back to a pack nobody owns, orders or fetches.
    StoreDataManager::sharedManager()->removeLanguageOrderWithID(kPackID);
    DownloadDataManager::sharedManager()->removeLPFromDownloadList("sound/sichuan/sound");
    UserDataManager::sharedManager()->setUserLangList(nullptr);
    SettingDataManager::sharedManager()->setCurLanguage(89, "default");
  }
}

TEST_F(GoodsCellTest, BadgesAndButtonsOfDiscountsHotAndNewGoods) {
  // The discount reads as the percentage still to pay: "0" is free and gets the sale badge, while
  // "100" is no reduction and leaves the badge to is_hot. A null text means that the title is not
  // checked.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> fields;
    const char* badge;
    const char* text;
  } cases[] = {
      {"free", {{"discount", "0"}}, "icon_sale.png", "限时免费"},
      {"hot", {{"discount", "100"}, {"is_hot", "1"}}, "icon_hot.png", nullptr},
      {"new", {{"is_new", "1"}}, "icon_new.png", nullptr},
      {"plain", {}, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GoodsCell* cell = cellFor(goods("8", kItemTypeGold, "2", c.fields));
    EXPECT_STREQ(badgeOf(cell->getBTN()), c.badge);
    if (c.text) {
      EXPECT_EQ(cell->getBTN()->getTitleForState(engine::ControlState::kNormal), c.text);
    }
    cell->removeFromParent();
  }
}

TEST_F(GoodsCellTest, ADiscountGetsTheDiscountButtonAtItsOwnWidth) {
  GoodsCell* cell = cellFor(goods("23", kItemTypeProp, "16000", {{"discount", "80"}}));
  engine::ControlButton* button = cell->getBTN();
  ASSERT_NE(button, nullptr);
  // Only the lower bound is fixed, since the width follows the rendered price.
  EXPECT_GE(button->getContentSize().width, 160);
  EXPECT_EQ(button->getContentSize().height, 50);
  EXPECT_STREQ(badgeOf(button), "icon_sale.png");
}

TEST_F(GoodsCellTest, TheSameGoodsAndStateDoNotRebuildTheButton) {
  GoodsCell* cell = cellFor(goods("8", kItemTypeGold, "2"));
  // Identity is the test here: a rebuilt button would be another object even if it looked the
  // same. Null goods must leave it in place too.
  engine::ControlButton* first = cell->getBTN();
  cell->resetData(cell->getData(), kPriceBtnStatusBuy);
  EXPECT_EQ(cell->getBTN(), first);
  cell->resetData(nullptr, kPriceBtnStatusBuy);
  EXPECT_EQ(cell->getBTN(), first);
}

TEST_F(GoodsCellTest, PressingApplyMakesThePackCurrentAndRefreshes) {
  ownPack(kPackID);
  downloadPackFolders();
  GoodsCell* cell = cellFor(goods("90", kItemTypeDialectPack, "1"));
  ASSERT_EQ(cell->getBTN()->getTag(), kPriceBtnStatusUse);
  ASSERT_TRUE(driver->tapNode(cell->getBTN()));
  EXPECT_EQ(SettingDataManager::sharedManager()->getCurLanguageID(), kPackID);
  // The press stores the pack's display name, not its file name "sichuan".
  EXPECT_EQ(SettingDataManager::sharedManager()->getCurLanguageStr(), "四川话");
  EXPECT_EQ(recorder->count("refresh_view"), 1);
  // Applying a pack is finished inside the cell; the delegate hears only of purchases.
  EXPECT_TRUE(delegate.cellPresses.empty());
  // The row rebuilt for the new state shows the pack in use.
  cell->resetData(cell->getData(), PriceBtnStatus(cell->getData()->btnStatus()));
  EXPECT_EQ(cell->getBTN()->getTitleForState(engine::ControlState::kNormal), "当前使用");
  EXPECT_FALSE(cell->getBTN()->isEnabled());
}

TEST_F(GoodsCellTest, PressingDownloadStartsThePacksDownload) {
  ownPack(kPackID);
  GoodsCell* cell = cellFor(goods("90", kItemTypeDialectPack, "1"));
  ASSERT_EQ(cell->getBTN()->getTag(), kPriceBtnStatusDownload);
  ASSERT_TRUE(driver->tapNode(cell->getBTN()));
  // The press itself changes the button, without a resetData() from the test.
  EXPECT_FALSE(cell->getBTN()->isEnabled());
  EXPECT_EQ(cell->getBTN()->getTitleForState(engine::ControlState::kDisabled), "下载中");
  // The folder asked for is the parent of the pack's sound and voice folders.
  EXPECT_TRUE(DownloadDataManager::sharedManager()->isContainInDownloadList("sound/sichuan"));
  EXPECT_TRUE(delegate.cellPresses.empty());
}

TEST_F(GoodsCellTest, PressingBuyOnAPackOrdersDownloadsAndBuys) {
  GoodsCell* cell = cellFor(goods("90", kItemTypeDialectPack, "1"));
  ASSERT_EQ(cell->getBTN()->getTag(), kPriceBtnStatusBuy);
  ASSERT_TRUE(driver->tapNode(cell->getBTN()));
  // One press does three things: the row moves from Buy to Ordering, the pack's download is
  // listed, and the delegate is told once so that the purchase can go on. Tag and cell status must
  // change together.
  EXPECT_EQ(cell->getBTN()->getTag(), kPriceBtnStatusOrdering);
  EXPECT_EQ(cell->getCellStatus(), kPriceBtnStatusOrdering);
  EXPECT_FALSE(cell->getBTN()->isEnabled());
  EXPECT_EQ(cell->getBTN()->getTitleForState(engine::ControlState::kDisabled), "购买中");
  EXPECT_TRUE(DownloadDataManager::sharedManager()->isContainInDownloadList("sound/sichuan"));
  ASSERT_EQ(delegate.cellPresses.size(), 1u);
  EXPECT_EQ(delegate.cellPresses[0], cell->getData());
}

TEST_F(GoodsCellTest, APackOrderingOrDownloadingIgnoresPresses) {
  GoodsCell* cell = cellFor(goods("90", kItemTypeDialectPack, "1"));
  for (int tag : {kPriceBtnStatusOrdering, kPriceBtnStatusDownloading}) {
    // The tag is forced and the handler called directly, because a button in these states is
    // disabled and a tap would not exercise the handler's own check.
    cell->getBTN()->setTag(tag);
    cell->btnOnClick(cell->getBTN(), engine::ControlEvent::kTouchUpInside);
  }
  EXPECT_TRUE(delegate.cellPresses.empty());
  EXPECT_EQ(recorder->count("refresh_view"), 0);
  // The list is still null, so nothing was ever put up for download.
  EXPECT_EQ(DownloadDataManager::sharedManager()->getDownloadList(), nullptr);
}

TEST_F(GoodsCellTest, OtherGoodsBuyWhateverTheirTagAndTheListForwardsIt) {
  NormalGoodsView* view = NormalGoodsView::create(756, 280);
  view->setDelegate(&delegate);
  engine::Array* list = engine::Array::create();
  list->addObject(goods("8", kItemTypeGold, "2"));
  view->setDataSource(list);
  scene->addChild(view);
  view->getTableView()->reloadData();
  auto* cell = engine::as<GoodsCell>(view->getTableView()->cellAtIndex(0));
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(driver->tapNode(cell->getBTN()));
  // The press travels from the button to the cell, to the list as the cell's delegate, and then to
  // the list's own delegate. It therefore lands in viewPresses, with the very object from the data
  // source.
  ASSERT_EQ(delegate.viewPresses.size(), 1u);
  EXPECT_EQ(delegate.viewPresses[0], list->objectAtIndex(0));
}

}  // namespace
