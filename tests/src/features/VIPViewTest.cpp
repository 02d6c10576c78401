// The VIP tab headless against the store's goods from the fake game server:
// the level column, the privilege grid and the goods buttons with the
// figures of their layout.
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "features/VIPView.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"

namespace {

// Stands in for the tab's owner and keeps every goods pointer the view hands over, in the order of
// the taps. The pointers are plain ones, so an entry is good only while the store keeps its goods.
class RecordingVIPDelegate : public VIPViewDelegate {
 public:
  void VIPViewDidSelectedWithData(VIPView*, GoodsData* goods) override { presses.push_back(goods); }
  std::vector<GoodsData*> presses;
};

class VIPViewTest : public FeatureSceneTest {
 protected:
  void SetUp() override {
    FeatureSceneTest::SetUp();
    // The level shown is a static of the view and so outlives each test. Put back to -1, it keeps
    // a level opened by one test from deciding what the next one sees.
    VIPView::mCurVIPLevel = -1;
  }

  // The goods are read from the store manager at the moment of the call, so a test that wants
  // goods must connect first. Null means that the view refused to be made, and nothing is then
  // added to the scene.
  VIPView* openVIP() {
    engine::Scene* scene = engine::Scene::create();
    driver->run(scene);
    driver->step();
    engine::Array* goods = StoreDataManager::sharedManager()->goodsListWithType(kItemTypeVIP);
    VIPView* view = VIPView::create(756, 280, goods);
    if (!view) return nullptr;
    view->setDelegate(&delegate);
    view->setPosition(44, 330);
    scene->addChild(view, 2);
    return view;
  }

  // Buttons come back in child order, which the tests use as their order from left to right. A
  // view without a detail layer gives an empty list instead of a crash.
  static std::vector<engine::ControlButton*> goodsButtons(VIPView* view) {
    std::vector<engine::ControlButton*> buttons;
    if (!view->getLayer()) return buttons;
    for (engine::Node* child : view->getLayer()->getChildren()) {
      if (auto* button = engine::as<engine::ControlButton>(child)) buttons.push_back(button);
    }
    return buttons;
  }

  RecordingVIPDelegate delegate;
};

TEST_F(VIPViewTest, TheFiguresOfTheLayout) {
  const struct {
    int level;
    float y;
  } items[] = {{1, -46}, {2, -140}, {3, -234}};
  // Each level lies 94 below the one before: -46, -140, -234.
  for (const auto& c : items) EXPECT_EQ(VIPView::levelItemY(c.level, 280), c.y) << c.level;
  // w = 756: cells 126 wide, a gap of trunc(260 / 6) = 43 at both ends and 86 between.
  const struct {
    unsigned index;
    engine::Vec2 at;
  } cells[] = {
      {0, {43, -100}}, {1, {255, -100}}, {2, {467, -100}}, {3, {43, -180}}, {5, {467, -180}}};
  // Three cells make a row, with columns 126 + 86 = 212 apart and rows 80 apart. Index 5 is
  // therefore the third cell of the second row, at 43 + 2 * 212 = 467 and -180.
  for (const auto& c : cells) EXPECT_EQ(VIPView::privilegeCellPosition(c.index, 756), c.at);
  // Arguments are index, count and width. The figures agree with (2 * index + 1) * trunc(638 / (2
  // * count)), 638 being 756 less the 118 where the detail layer starts: for two buttons the unit
  // is 159, giving 159 and 477, and for the third of three it is 106, giving 530.
  EXPECT_EQ(VIPView::goodsButtonX(0, 2, 756), 159);
  EXPECT_EQ(VIPView::goodsButtonX(1, 2, 756), 477);
  EXPECT_EQ(VIPView::goodsButtonX(0, 1, 756), 319);
  EXPECT_EQ(VIPView::goodsButtonX(2, 3, 756), 530);
}

TEST_F(VIPViewTest, AnEmptyTabMakesNoView) {
  EXPECT_EQ(VIPView::create(756, 280, nullptr), nullptr);
  EXPECT_EQ(VIPView::create(756, 280, engine::Array::create()), nullptr);
}

TEST_F(VIPViewTest, LevelOneOpensWithItsTwoGoodsYellowThenGreen) {
  connect();  // VIP goods 1 (¥6) and 61 (¥2), both of level 1
  VIPView* view = openVIP();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(VIPView::mCurVIPLevel, 1);
  // Two goods of the same level share one menu item, whose tag is the level.
  ASSERT_EQ(view->getVIPMenu()->getChildren().size(), 1u);
  auto* item = engine::as<engine::MenuItem>(view->getVIPMenu()->getChildByTag(1));
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isSelected());
  EXPECT_EQ(item->getPosition(), engine::Vec2(59, -46));
  // The background sits one unit below the selected item, here -47 against -46.
  EXPECT_EQ(view->getMenuItemBg()->getPositionY(), -47);
  ASSERT_NE(view->getLayer(), nullptr);
  EXPECT_EQ(view->getLayer()->getTag(), 1);
  EXPECT_EQ(view->getLayer()->getPosition(), engine::Vec2(118, 0));

  std::vector<engine::ControlButton*> buttons = goodsButtons(view);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->getPosition(), engine::Vec2(159, -250));
  EXPECT_EQ(buttons[1]->getPosition(), engine::Vec2(477, -250));
  EXPECT_GE(buttons[0]->getContentSize().width, 211);
  // The last button is the green one.
  engine::SpriteFrame* green =
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("match_bt_02.png");
  // Frames are compared by pointer, so the button must use the very frame the cache holds under
  // that name.
  EXPECT_EQ(
      buttons[1]->getBackgroundSpriteForState(engine::ControlState::kNormal)->getSpriteFrame(),
      green);
  EXPECT_NE(
      buttons[0]->getBackgroundSpriteForState(engine::ControlState::kNormal)->getSpriteFrame(),
      green);

  ASSERT_TRUE(driver->tapNode(buttons[1]));
  ASSERT_EQ(delegate.presses.size(), 1u);
  // The second button must report the second goods, which ties the order of the buttons to that of
  // the goods.
  EXPECT_EQ(delegate.presses[0]->getItemID(), 61);
}

TEST_F(VIPViewTest, APrivilegeTheLevelLacksIsGrey) {
  connect();
  VIPView* view = openVIP();
  ASSERT_NE(view, nullptr);
  // Level 1 (item 1) grants privilege 51 only; the list is 51, 52, 53.
  std::vector<engine::Label*> names;
  std::vector<KyImageLayer*> icons;
  for (engine::Node* child : view->getLayer()->getChildren()) {
    // Privilege cells are told from the goods buttons and other children by their size alone.
    if (child->getContentSize() != engine::Size(100, 60)) continue;
    for (engine::Node* part : child->getChildren()) {
      // Labels and icons are gathered in the same walk, so names[i] and icons[i] belong to the
      // same cell as long as each cell holds one of both. The two counts of three below guard
      // that.
      if (auto* label = engine::as<engine::Label>(part)) names.push_back(label);
      if (auto* icon = engine::as<KyImageLayer>(part)) icons.push_back(icon);
    }
  }
  ASSERT_EQ(names.size(), 3u);
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(names[0]->getColor(), engine::Color3B(187, 165, 90));
  EXPECT_FALSE(icons[0]->isGrey());
  for (int i : {1, 2}) {
    EXPECT_EQ(names[i]->getColor(), engine::Color3B(201, 201, 201));
    EXPECT_TRUE(icons[i]->isGrey());
  }
}

TEST_F(VIPViewTest, WithoutLevelOneNothingShowsUntilALevelIsTapped) {
  connect(R"({"store": {"goods": [{"itemId": "2", "type": "1", "seq": "1", "rmb": "15"},
                                   {"itemId": "3", "type": "1", "seq": "1", "rmb": "30", "discount": "0"}]}})");
  VIPView* view = openVIP();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(VIPView::mCurVIPLevel, -1);
  EXPECT_EQ(view->getLayer(), nullptr);
  ASSERT_EQ(view->getVIPMenu()->getChildren().size(), 2u);
  engine::Node* level3 = view->getVIPMenu()->getChildByTag(3);
  ASSERT_NE(level3, nullptr);
  // The place follows the level and not the index: this is the second item of the menu, yet it
  // takes the third slot and leaves the first one empty.
  EXPECT_EQ(level3->getPositionY(), -234);
  ASSERT_TRUE(driver->tapNode(level3));
  ASSERT_NE(view->getLayer(), nullptr);
  EXPECT_EQ(view->getLayer()->getTag(), 3);
  EXPECT_EQ(view->getMenuItemBg()->getPositionY(), -235);
  // Free goods: a plain price button reading "限时免费" (and the card's days)
  // with the sale badge.
  std::vector<engine::ControlButton*> buttons = goodsButtons(view);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->getTitleForState(engine::ControlState::kNormal), "限时免费(30天)");
  EXPECT_EQ(buttons[0]->getPosition(), engine::Vec2(319, -250));
  bool sale = false;
  engine::SpriteFrame* badge =
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("icon_sale.png");
  for (engine::Node* child : buttons[0]->getChildren()) {
    auto* sprite = engine::as<engine::Sprite>(child);
    // One matching child is enough, and children that are not sprites are passed over by the null
    // test.
    sale = sale || (sprite && sprite->getSpriteFrame() == badge);
  }
  EXPECT_TRUE(sale);

  // Tapping the level shown builds its detail again.
  engine::Layer* before = view->getLayer();
  ASSERT_TRUE(driver->tapNode(level3));
  EXPECT_NE(view->getLayer(), before);
  EXPECT_EQ(before->getParent(), nullptr);
}

}  // namespace
