// The settings screen, the web page screen and the help screen headless:
// the settings cards at W 854 and 800, the mute switch and the sliders, the
// documents opened in the web page screen, the pages' rectangles in screen
// pixels, the allow-list, and the web view removed on back and on leaving.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/HelpDataManager.h"
#include "data/SettingDataManager.h"
#include "engine/core/GLView.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/SceneStack.h"
#include "features/HandTilesLayer.h"
#include "features/HelpScene.h"
#include "features/PointHelpCell.h"
#include "features/ProtocolScene.h"
#include "features/SettingScene.h"
#include "table/MeldLayer.h"
#include "tests/src/ui/SceneTestSupport.h"

namespace {

// Builds the real screens over a recording bridge and checks two sides: the nodes on screen, and
// the calls that would reach the platform's web view. Tests that depend on the screen's size
// replace the driver first, because a scene takes its measures when it is created. Stored
// settings, the scene stack and the preselected help section are likewise set before the scene.
// Web view calls are counted over a whole test, so several tests note the count before the step
// they check.
class FeaturePageTest : public SceneTest {
 protected:
  // A driver whose screen has that frame in pixels over a design 480 high.
  void useScreen(const engine::Size& design, const engine::Size& frame) {
    // The old driver is destroyed before the new one is built, so two never exist at once. The
    // view is fetched afterwards and therefore belongs to the new driver.
    driver.reset();
    driver = std::make_unique<engine::TestDriver>(design);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->setFrameSize(frame.width, frame.height);
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::kNoBorder);
  }

  // Returns the arguments of the latest call, or an empty list if there was none, so a comparison
  // fails normally. Code that indexes the result has to check for empty first.
  std::vector<std::string> lastWebView() const {
    const auto* call = bridge.last("showWebView");
    return call ? call->arguments : std::vector<std::string>{};
  }

  // Null when the running scene is of another class, so the tests also use it to ask which screen
  // is showing.
  template <class Scene>
  Scene* running() const {
    return engine::as<Scene>(engine::SceneStack::getInstance().getRunning());
  }
};

// ------------------------------------------------------------ settings

TEST_F(FeaturePageTest, SettingsCardsKeep88PointsFromBothEdges) {
  // The card is the width less 88 points on each side: 854 − 176 = 678 and 800 − 176 = 624.
  struct Case {
    float width;
    float card;
  } cases[] = {{854, 678}, {800, 624}};
  for (const Case& c : cases) {
    // Frame and design are equal here, so one point is one pixel and the widths can be compared
    // directly.
    useScreen({c.width, 480}, {c.width, 480});
    SettingScene* scene = show(SettingScene::create());
    SettingScrollView* list = scene->getScrollView();
    ASSERT_NE(list, nullptr);
    for (NormalCell* row : {list->getVerCell(), list->getPrivacyCell(), list->getProtocolCell()}) {
      EXPECT_FLOAT_EQ(row->getBackground()->getContentSize().width, c.card) << c.width;
    }
    // The card's left edge at 88 points in the window.
    engine::Node* card = list->getVerCell()->getBackground();
    EXPECT_NEAR(card->convertToWorldSpace({0, 0}).x, 88, 1e-3) << c.width;
    EXPECT_NEAR(list->getTableView()->convertToWorldSpace({0, 0}).x, 88, 1e-3);
  }
}

TEST_F(FeaturePageTest, SettingsListOfNineRowsScrollsInItsView) {
  SettingScene* scene = show(SettingScene::create());
  SettingScrollView* list = scene->getScrollView();
  engine::TableView* table = list->getTableView();
  EXPECT_EQ(table->getNumberOfCells(), 9u);
  EXPECT_FLOAT_EQ(table->getViewSize().height, 390);
  // The rows are 570 high in a view of 390, which leaves 180 points to scroll.
  EXPECT_FLOAT_EQ(table->getContentSize().height, 570);
  // The recording bridge answers the version "1.0".
  EXPECT_EQ(list->getVerCell()->getTitle()->getString(), "1.0");
}

TEST_F(FeaturePageTest, StoredMuteShowsGreySlidersUntilSwitchedOff) {
  // Both values are stored before the scene exists, so the test sees what the screen reads while
  // it is built.
  SettingDataManager::sharedManager()->setBgMusicVol(0.25f);
  SettingDataManager::sharedManager()->setMuteStatus(true);
  SettingScene* scene = show(SettingScene::create());
  SettingScrollView* list = scene->getScrollView();
  engine::ControlSwitch* mute = list->getMuteCell()->getMuteSwitch();
  SoundsCell* sounds = list->getSoundCell();
  ASSERT_NE(mute, nullptr);
  EXPECT_TRUE(mute->isOn());
  EXPECT_FALSE(sounds->getMusicVolSlieder()->isVisible());
  EXPECT_TRUE(sounds->getMusicVolSliederGray()->isVisible());
  // Each volume has a normal and a grey slider, and mute swaps which one is visible. The grey one
  // takes no touches, so the volume can't be moved while muted.
  EXPECT_FALSE(sounds->getMusicVolSliederGray()->isTouchEnabled());

  // Earlier sounds are forgotten, so that the one click counted below belongs to the switch.
  clearSounds();
  mute->setOn(false);
  mute->sendActionsForControlEvents(engine::ControlEvent::kValueChanged);
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(SettingDataManager::sharedManager()->getMuteStatus());
  EXPECT_TRUE(sounds->getMusicVolSlieder()->isVisible());
  EXPECT_FALSE(sounds->getSoundVolSliederGray()->isVisible());
  // The volume stored before muting is still there: mute changes which slider shows, not the
  // value.
  EXPECT_FLOAT_EQ(sounds->getMusicVolSlieder()->getValue(), 0.25f);
}

TEST_F(FeaturePageTest, MovingASliderStoresTheVolumeAndMovesItsGreyTwin) {
  SettingScene* scene = show(SettingScene::create());
  SoundsCell* sounds = scene->getScrollView()->getSoundCell();
  sounds->getSoundVolSlieder()->setValue(0);
  sounds->getSoundVolSlieder()->sendActionsForControlEvents(engine::ControlEvent::kValueChanged);
  EXPECT_FLOAT_EQ(SettingDataManager::sharedManager()->getEffectVol(), 0);
  // The grey slider follows at once, so switching mute on later shows the current level.
  EXPECT_FLOAT_EQ(sounds->getSoundVolSliederGray()->getValue(), 0);
}

TEST_F(FeaturePageTest, PrivacyRowOpensTheDocumentInTheWebPageScreen) {
  // The document's screen is added on top as 17 and the entries below stay, which is how going
  // back finds the settings screen again.
  setStack({1, 12});
  SettingScene* scene = show(SettingScene::create());
  SettingScrollView* list = scene->getScrollView();
  list->tableCellTouched(list->getTableView(), list->getPrivacyCell());
  driver->step(2);
  ASSERT_NE(running<ProtocolScene>(), nullptr);
  EXPECT_EQ(stack(), (std::vector<int>{1, 12, 17}));
  std::vector<std::string> page = lastWebView();
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page[0], "http://127.0.0.1:10080/doc/privacy.html");

  // The settings screen that owned this list has been replaced, so the pointer must not be used
  // any more.
  list = nullptr;
  running<ProtocolScene>()->backOnClick();
  driver->step(2);
  // At least one, because going back and leaving the screen may each remove the view.
  EXPECT_GE(bridge.count("removeWebView"), 1);
  EXPECT_NE(running<SettingScene>(), nullptr);
}

TEST_F(FeaturePageTest, VersionRowAsksTheShellForAnUpdate) {
  SettingScene* scene = show(SettingScene::create());
  SettingScrollView* list = scene->getScrollView();
  list->tableCellTouched(list->getTableView(), list->getVerCell());
  EXPECT_EQ(bridge.count("checkUpdate"), 1);
}

// ------------------------------------------------------------ web page

TEST_F(FeaturePageTest, WebPageRectangleInPixelsOnADoubleDensityScreen) {
  // 1600 over 800 gives two pixels a point, so the rectangle expected below is 40, 110, 720 and
  // 345 in points.
  useScreen({800, 480}, {1600, 960});
  show(ProtocolScene::create("[b]隐私协议[/b]", "http://127.0.0.1:10080/doc/privacy.html"));
  EXPECT_EQ(lastWebView(), (std::vector<std::string>{"http://127.0.0.1:10080/doc/privacy.html",
                                                     "80", "220", "1440", "690"}));
  // The title is looked up by its raw string, markup included.
  EXPECT_NE(driver->findByText("[b]隐私协议[/b]"), nullptr);
}

TEST_F(FeaturePageTest, OnlyHttpPagesOnAnAllowedHostReachTheWebView) {
  // Each address fails for its own reason: three have a scheme other than http or https, one names
  // another host, and one puts a user name before an allowed host. The count runs on through the
  // loop, so it must still be zero after the last.
  for (const char* url : {"ftp://127.0.0.1/doc/privacy.html", "javascript:alert(1)",
                          "http://elsewhere.example/doc/privacy.html", "file:///etc/passwd",
                          "http://user@127.0.0.1/doc"}) {
    show(ProtocolScene::create("", url));
    EXPECT_EQ(bridge.count("showWebView"), 0) << url;
  }
  // The counterpart that must pass: https is accepted as well as http, and a port does not spoil
  // the match of the host. It also shows that the zeros above are not due to a screen that never
  // opens a page.
  show(ProtocolScene::create("", "https://127.0.0.1:10080/doc/eula.html"));
  EXPECT_EQ(bridge.count("showWebView"), 1);
}

TEST_F(FeaturePageTest, WebViewGoesWhenThePageIsLeftAnyOtherWay) {
  show(ProtocolScene::create("", "http://127.0.0.1:10080/doc/eula.html"));
  // Noted after the page is open, so a removal made while opening does not count.
  const int before = bridge.count("removeWebView");
  driver->run(ProbeScene::create());
  driver->step();
  EXPECT_GT(bridge.count("removeWebView"), before);
}

// ------------------------------------------------------------ help

TEST_F(FeaturePageTest, HelpOpensOnThePreselectedListSection) {
  // This is a static value read when the scene is created, so it has to be set first.
  HelpDataManager::selectedHelpIndex = 1;
  HelpScene* scene = show(HelpScene::create());
  HelpTabLayer* tab = scene->getTab();
  EXPECT_EQ(tab->getSelectedIndex(), 1);
  auto* item = engine::as<engine::MenuItem>(tab->getItems()->objectAtIndex(1));
  EXPECT_TRUE(item->isSelected());
  EXPECT_FALSE(engine::as<engine::MenuItem>(tab->getItems()->objectAtIndex(0))->isSelected());
  EXPECT_TRUE(tab->getTable()->isVisible());
  EXPECT_EQ(tab->getTable()->getNumberOfCells(), 3u);
  EXPECT_EQ(bridge.count("showWebView"), 0);
  // Rows with an example hand are 180 high, the others 108.
  EXPECT_FLOAT_EQ(tab->tableCellSizeForIndex(tab->getTable(), 0).height, 180);
}

// The first fan type of the packaged help, "大四喜": two melds, seven hand
// tiles and the winning tile, laid out from the bottom of its 180-point row
// up: the example hand, the explanation, the name. The list is 854 − 2 × 42.7
// points wide, so the hand is drawn at k = (768.6 − 40) / 780.
TEST_F(FeaturePageTest, AHelpRowStacksItsHandItsExplanationAndItsName) {
  HelpDataManager::selectedHelpIndex = 1;
  HelpScene* scene = show(HelpScene::create());
  engine::TableView* table = scene->getTab()->getTable();
  auto* row = engine::as<PointHelpCell>(table->cellAtIndex(0));
  ASSERT_NE(row, nullptr);
  EXPECT_NEAR(row->getContentSize().width, 768.6f, 0.01f);
  EXPECT_EQ(row->getContentSize().height, 180);
  // The row is 20 points narrower on each side for the hand, so k = 728.6 / 780, about 0.934.
  const float k = (768.6f - 40) / 780;

  HandTilesLayer* hand = row->getHandTiles();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->getParent(), row);
  EXPECT_NEAR(hand->getScale(), k, 1e-4f);
  EXPECT_EQ(hand->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_NEAR(hand->getPosition().x, 384.3f, 0.01f);
  // About 34.6 + 20 = 54.6. The hand's children are placed around its origin, which is why x is
  // the middle of the row, 768.6 / 2, although the anchor is (0, 0).
  EXPECT_NEAR(hand->getPosition().y, 37 * k + 20, 0.01f);
  EXPECT_FALSE(hand->getMenu()->isTouchEnabled());
  std::vector<float> tiles;
  for (engine::Ref* item : *hand->getHandTiles()) {
    tiles.push_back(engine::as<engine::Node>(item)->getPosition().x);
  }
  // Seven tiles 56 apart, from -40 to 296, then the winning tile 66 further on at 362, which
  // leaves a gap of 10 before it.
  EXPECT_EQ(tiles, (std::vector<float>{-40, 16, 72, 128, 184, 240, 296, 362}));
  std::vector<float> melds;
  for (engine::Node* child : hand->getChildren()) {
    // The hand has other children too; the cast gives null for those and they are passed over.
    if (engine::as<MeldLayer>(child)) {
      melds.push_back(child->getPosition().x);
      EXPECT_FLOAT_EQ(child->getScale(), 0.85f);
    }
  }
  EXPECT_EQ(melds, (std::vector<float>{-316, -148}));

  engine::RichLabel* detail = row->getDetail();
  EXPECT_EQ(detail->getString(), "由东南西北四副刻子（杠）组成的胡牌");
  EXPECT_NEAR(detail->getPosition().x, 10, 1e-4f);
  // About 69.1 + 30 = 99.1: the explanation starts above the scaled hand, so it moves with k.
  EXPECT_NEAR(detail->getPosition().y, 74 * k + 30, 0.01f);
  engine::RichLabel* title = row->getTitle();
  EXPECT_EQ(title->getString(), "[b][color=ffff6600]大四喜[/color] 88番[/b]");
  EXPECT_NEAR(title->getPosition().x, 10, 1e-4f);
  EXPECT_NEAR(title->getPosition().y, detail->getPosition().y + detail->getContentSize().height + 5,
              0.01f);
  // With a height of zero the check above would pass although the two texts overlap.
  EXPECT_GT(detail->getContentSize().height, 0);
}

TEST_F(FeaturePageTest, HelpWebSectionCoversTheContentAreaAndGoesWithTheListTab) {
  useScreen({854, 480}, {1280, 720});
  HelpDataManager::selectedHelpIndex = 0;
  HelpScene* scene = show(HelpScene::create());
  HelpTabLayer* tab = scene->getTab();
  EXPECT_FALSE(tab->getTable()->isVisible());
  // The scale is 720 / 480 = 1.5, so 165 and 517.5 are 110 and 345 points, the same as on the web
  // page screen. 64 and 1152 are 5% and 90% of the 1280 pixels. Fractions are kept in the strings.
  EXPECT_EQ(lastWebView(), (std::vector<std::string>{"http://127.0.0.1:10080/doc/rules.html", "64",
                                                     "165", "1152", "517.5"}));
  const int removed = bridge.count("removeWebView");
  tab->selectWithIndex(1);
  EXPECT_GT(bridge.count("removeWebView"), removed);
  EXPECT_TRUE(tab->getTable()->isVisible());
  EXPECT_EQ(bridge.count("showWebView"), 1);
}

TEST_F(FeaturePageTest, HelpPreselectionBeyondTheSectionsOpensTheFirst) {
  // An index out of range goes to the first section; it is not cut down to the last one.
  HelpDataManager::selectedHelpIndex = 7;
  HelpScene* scene = show(HelpScene::create());
  EXPECT_EQ(scene->getTab()->getSelectedIndex(), 0);
}

TEST_F(FeaturePageTest, HelpBackKeyRemovesThePageAndForgetsTheSection) {
  setStack({1, 12, 2});
  HelpDataManager::selectedHelpIndex = 0;
  show(HelpScene::create());
  driver->stepSeconds(0.2f);
  const int removed = bridge.count("removeWebView");
  driver->pressBack();
  // The page has to be gone shortly after the key. The change of screen is given more time and is
  // checked afterwards.
  driver->stepSeconds(0.3f);
  EXPECT_GT(bridge.count("removeWebView"), removed);
  driver->stepSeconds(1.5f);
  EXPECT_NE(running<SettingScene>(), nullptr);
  // Zero is a real section, so "none chosen" has to be -1.
  EXPECT_EQ(HelpDataManager::selectedHelpIndex, -1);
}

}  // namespace
