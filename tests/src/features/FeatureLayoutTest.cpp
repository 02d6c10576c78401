// The worked numbers of the feature screens' layouts: list widths, the web
// views' rectangles in screen pixels, the example hands' tile positions, the
// nickname's cut, the win rate and the activities' expansion offsets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/HandTilesData.h"
#include "engine/base/Array.h"
#include "engine/scene/SpriteFrameCache.h"
#include "features/ActivityTableView.h"
#include "features/FeatureScreen.h"
#include "features/HandTilesLayer.h"
#include "features/HelpTabLayer.h"
#include "features/PersonalInfoView.h"
#include "features/ProtocolScene.h"
#include "features/RankingTabLayer.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "table/MeldLayer.h"
#include "table/TileMenuItem.h"
#include "tests/support/InterfaceKitFixture.h"

namespace {

TEST(FeatureLayout, LeaderboardListIsTheWidthLessTwoMargins) {
  struct Case {
    float width;
    float list;
  } cases[] = {{800, 720}, {300, 260}, {854, 768.6f}, {400, 360}};
  for (const Case& c : cases) {
    EXPECT_NEAR(RankingTabLayer::listWidth(c.width), c.list, 1e-3) << c.width;
  }
}

TEST(FeatureLayout, SideMarginIsFivePercentAtLeastTwenty) {
  EXPECT_DOUBLE_EQ(FeatureScreen::sideMargin(640), 32);
  EXPECT_DOUBLE_EQ(FeatureScreen::sideMargin(380), 20);
  EXPECT_DOUBLE_EQ(FeatureScreen::sideMargin(800), 40);
}

TEST(FeatureLayout, HelpPageCoversTheContentAreaInScreenPixels) {
  // 1280 × 720 pixels at H = 480: W = 853.3, s = 1.5, margin 42.7.
  const engine::Rect rect = HelpTabLayer::webRect({1280.0f / 1.5f, 480}, 720);
  EXPECT_NEAR(rect.origin.x, 64, 1e-3);
  EXPECT_NEAR(rect.origin.y, 165, 1e-3);
  EXPECT_NEAR(rect.size.width, 1152, 1e-3);
  EXPECT_NEAR(rect.size.height, 517.5, 1e-3);
}

TEST(FeatureLayout, WebPageIsFivePointsInsideThePanel) {
  // 800 × 480 points on 1600 × 960 pixels: m 40, P 720, L 345.
  const engine::Rect rect = ProtocolScene::webRect({800, 480}, {1600, 960});
  EXPECT_FLOAT_EQ(rect.origin.x, 80);
  EXPECT_FLOAT_EQ(rect.origin.y, 220);
  EXPECT_FLOAT_EQ(rect.size.width, 1440);
  EXPECT_FLOAT_EQ(rect.size.height, 690);
}

TEST(FeatureLayout, NicknameIsCutAtAWholeCharacterWithinTenBytes) {
  struct Case {
    std::string name;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"abcdefghij", "abcdefghij"},      // exactly 10 bytes: whole
      {"abcdefghijk", "abcdefghij..."},  // 11 bytes: the first 10 and "..."
      {"雀友一二", "雀友一..."},         // 12 bytes: 9 bytes are 3 whole characters
      {"a雀友一二", "a雀友一..."},       // 13 bytes: the 10th byte ends a character
      {"ab雀友一二", "ab雀友..."},       // 14 bytes: the cut would split the 4th
      {"雀友一", "雀友一"},              // 9 bytes: whole
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PersonalInfoView::getSubEditTextString(c.name), c.shown) << c.name;
  }
}

TEST(FeatureLayout, WinRateWithOneDecimalOrDashesWithoutGames) {
  EXPECT_EQ(PersonalInfoView::winRateText(3, 1, 0), "胜率:75.0%(3胜1负)");
  EXPECT_EQ(PersonalInfoView::winRateText(0, 0, 0), "胜率:--(0胜0负)");
  EXPECT_EQ(PersonalInfoView::winRateText(1, 1, 1), "胜率:33.3%(1胜1负)");
}

TEST(FeatureLayout, ExpandedRowKeepsItsTopInView) {
  struct Case {
    float view, content, rowY, rowHeight, offset, expected;
  } cases[] = {
      // The expanded row's top would rise above the view: it goes to the top.
      {300, 900, 100, 250, 0, 300 - 350},
      // Inside the view: the old offset, kept within [V − C, 0].
      {300, 900, 400, 144, -500, -500},
      {300, 900, 400, 144, -700, -600},
      {300, 900, 100, 144, 20, 0},
      // Content shorter than the view starts at the view's top.
      {300, 250, 0, 144, 0, 50},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(
        ActivityTableView::expandedOffset(c.view, c.content, c.rowY, c.rowHeight, c.offset),
        c.expected)
        << c.rowY << " " << c.offset;
  }
}

class HandTilesLayerTest : public test_support::InterfaceKitFixture {
 protected:
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mahjong_pack.plist");
  }

  static HandTilesData* hand(int tiles, bool win, int melds) {
    HandTilesData* data = HandTilesData::create(engine::Dictionary::create());
    engine::Array* hand = engine::Array::create();
    for (int i = 0; i < tiles; ++i) hand->addObject(MahjongTile::creat(1 + i % 9));
    data->setHandTiles(hand);
    if (win) data->setWinTile(MahjongTile::creat(9));
    engine::Array* meldList = engine::Array::create();
    for (int i = 0; i < melds; ++i) {
      meldList->addObject(Meld::create(kMeldTypePong, MahjongTile::creat(10 + i)));
    }
    data->setMelds(meldList);
    return data;
  }

  static std::vector<float> tileXs(HandTilesLayer* layer) {
    std::vector<float> xs;
    engine::Array* items = layer->getHandTiles();
    for (std::size_t i = 0; i < items->count(); ++i) {
      xs.push_back(engine::as<engine::Node>(items->objectAtIndex(i))->getPosition().x);
    }
    return xs;
  }

  static std::vector<float> meldXs(HandTilesLayer* layer) {
    std::vector<float> xs;
    for (engine::Node* child : layer->getChildren()) {
      if (auto* meld = engine::as<MeldLayer>(child)) {
        xs.push_back(meld->getPosition().x);
        EXPECT_FLOAT_EQ(meld->getScale(), 0.85f);
      }
    }
    return xs;
  }
};

TEST_F(HandTilesLayerTest, ThirteenTilesAndTheWinningTile) {
  HandTilesLayer* layer = HandTilesLayer::create(hand(13, true, 0));
  ASSERT_NE(layer, nullptr);
  std::vector<float> xs = tileXs(layer);
  ASSERT_EQ(xs.size(), 14u);
  EXPECT_FLOAT_EQ(xs.front(), -376);
  EXPECT_FLOAT_EQ(xs[12], 296);
  EXPECT_FLOAT_EQ(xs.back(), 362);
  EXPECT_TRUE(meldXs(layer).empty());
}

TEST_F(HandTilesLayerTest, TwoMeldsAndSevenTiles) {
  HandTilesLayer* layer = HandTilesLayer::create(hand(7, false, 2));
  ASSERT_NE(layer, nullptr);
  std::vector<float> xs = tileXs(layer);
  ASSERT_EQ(xs.size(), 7u);
  EXPECT_FLOAT_EQ(xs.front(), -40);
  EXPECT_FLOAT_EQ(xs.back(), 296);
  EXPECT_EQ(meldXs(layer), (std::vector<float>{-316, -148}));
  EXPECT_FALSE(layer->getMenu()->isTouchEnabled());
}

}  // namespace
