/*
 * Touches menus through the shared dispatcher and checks which items hear of it, in what order,
 * and what happens when a menu or an item is changed, removed or turned off in mid-touch. Journal
 * items write each call the menu makes into one shared list, so the order can be compared as a
 * whole. The fixture's menu is already entered when a test starts and must be entered again when
 * it ends, because teardown exits it. The later tests cover the single kinds of item without any
 * touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemFont.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/ScrollView.h"
#include "engine/testing/EngineSingletons.h"

namespace engine {
namespace {

// Records the calls the menu makes, as the interface's clicking items do.
class JournalItem : public MenuItem {
 public:
  static JournalItem* create(std::vector<std::string>* journal, std::string name) {
    auto* item = new JournalItem();
    // The journal is only pointed to, so it must outlive the item; in the fixture both belong to
    // the same test.
    item->journal_ = journal;
    item->name_ = std::move(name);
    if (!item->initWithTarget(nullptr, nullptr)) return nullptr;
    item->setContentSize({40, 20});
    // Hands the reference from new to the pool, so the caller must add or retain the item to keep
    // it.
    item->autorelease();
    return item;
  }
  void selected() override {
    journal_->push_back(name_ + ".selected");
    MenuItem::selected();
  }
  void unselected() override {
    journal_->push_back(name_ + ".unselected");
    MenuItem::unselected();
  }
  void activate() override {
    // Written before the base call, which runs the item's callback: the entry is in the journal
    // even if that callback takes the menu apart.
    journal_->push_back(name_ + ".activate");
    MenuItem::activate();
  }

 private:
  std::vector<std::string>* journal_ = nullptr;
  std::string name_;
};

using Journal = std::vector<std::string>;

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item = JournalItem::create(&journal, "a");
    other = JournalItem::create(&journal, "b");
    // The null pointer ends the list of items.
    menu = Menu::create(item, other, nullptr);
    // The test's own reference lets a test take the menu off a parent without destroying it.
    menu->retain();
    // With the menu at the origin and unscaled, item positions are also the world points to touch.
    menu->setPosition(0, 0);
    item->setPosition(100, 100);  // covers (80..120, 90..110)
    other->setPosition(200, 100);
    menu->onEnter();
  }
  void TearDown() override {
    menu->onExit();
    menu->release();
    TouchDispatcher::getInstance().removeAllHandlers();
    EngineSingletons::releaseAll();
  }
  // Presses at the first point, moves through the others and lifts at the last. The path needs at
  // least one point; a single point is a tap without moves.
  void touch(std::initializer_list<Vec2> path) {
    TouchDispatcher& d = TouchDispatcher::getInstance();
    auto it = path.begin();
    d.touchBegan(1, *it);
    for (++it; it != path.end(); ++it) d.touchMoved(1, *it);
    d.touchEnded(1, *(path.end() - 1));
  }
  Journal journal;
  JournalItem* item = nullptr;
  JournalItem* other = nullptr;
  Menu* menu = nullptr;
};

TEST_F(MenuTest, RegistersAtMinus128SwallowsAndTouchCanBeTurnedOff) {
  EXPECT_EQ(menu->getTouchPriority(), Menu::kDefaultPriority);
  EXPECT_TRUE(TouchDispatcher::getInstance().hasHandler(menu));
  EXPECT_TRUE(menu->isSwallowsTouches());
  menu->setTouchEnabled(false);
  EXPECT_FALSE(TouchDispatcher::getInstance().hasHandler(menu));
  // A tap on item a leaves no entry, as the menu is out of the dispatcher.
  touch({{100, 100}});
  EXPECT_TRUE(journal.empty());
  menu->setTouchEnabled(true);
  EXPECT_TRUE(TouchDispatcher::getInstance().hasHandler(menu));
}

TEST_F(MenuTest, SelectUnselectAndActivateFollowTheFinger) {
  // The rules behind the table: a lift on the pressed item unselects it before activating it.
  // Leaving the item unselects it and coming back selects it again. A finger that slides from a
  // onto b does not select b, and a press outside the items is not taken, so a later move onto a
  // does nothing.
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    Journal expected;
  } cases[] = {
      {"tap", {{100, 100}}, {"a.selected", "a.unselected", "a.activate"}},
      {"leave and lift outside", {{100, 100}, {150, 100}}, {"a.selected", "a.unselected"}},
      {"leave and come back",
       {{100, 100}, {150, 100}, {101, 101}},
       {"a.selected", "a.unselected", "a.selected", "a.unselected", "a.activate"}},
      {"slide onto another item", {{100, 100}, {200, 100}}, {"a.selected", "a.unselected"}},
      {"down outside every item", {{10, 10}, {100, 100}}, {}},
  };
  for (const Case& c : cases) {
    // The cases share one menu, so each starts with an empty journal.
    journal.clear();
    TouchDispatcher& d = TouchDispatcher::getInstance();
    d.touchBegan(1, c.path.front());
    for (std::size_t i = 1; i < c.path.size(); ++i) d.touchMoved(1, c.path[i]);
    d.touchEnded(1, c.path.back());
    EXPECT_EQ(journal, c.expected) << c.name;
  }
}

TEST_F(MenuTest, DisabledItemsMenusAndInvisibleItemsTakeNothing) {
  item->setEnabled(false);
  touch({{100, 100}});
  // Each obstacle is lifted before the next is set, so each tap is blocked by one reason alone.
  item->setEnabled(true);
  menu->setEnabled(false);
  touch({{100, 100}});
  menu->setEnabled(true);
  item->setVisible(false);
  touch({{100, 100}});
  EXPECT_TRUE(journal.empty());
}

TEST_F(MenuTest, HitTestsThroughTheWorldTransformAndPriorityChangesAfterCreation) {
  menu->setAnchorPoint({0, 0});  // scale around the menu's corner
  menu->setScale(2);             // the item now covers (160..240, 180..220)
  touch({{100, 100}});
  EXPECT_TRUE(journal.empty());
  // Seen from the scaled menu this is (115, 105), inside item a, while the tap above at (100, 100)
  // comes out as (50, 50), outside it.
  touch({{230, 210}});
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "a.activate");
  menu->setHandlerPriority(-200);
  EXPECT_EQ(menu->getTouchPriority(), -200);
}

TEST_F(MenuTest, TargetSelectorAndCallbackGetTheSender) {
  struct Owner : Ref {
    void clicked(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
  } owner;
  // Item a reports through a target and member function, item b through a callback; both pass the
  // touched item as the sender.
  item->setTarget(&owner, menuSelector(&Owner::clicked));
  touch({{100, 100}});
  Ref* fromCallback = nullptr;
  other->setCallback([&](Ref* sender) { fromCallback = sender; });
  touch({{200, 100}});
  EXPECT_EQ(owner.senders, (std::vector<Ref*>{item}));
  EXPECT_EQ(fromCallback, other);
}

TEST_F(MenuTest, AnItemThatRemovesItsMenuWhenActivatedIsSafe) {
  Node* parent = Node::create();
  parent->onEnter();
  // The fixture has already entered the menu. It exits first, so that joining the entered parent
  // enters it once.
  menu->onExit();
  parent->addChild(menu);
  // The removal happens inside activate, while the menu is still handling the lift. The fixture's
  // reference keeps the menu alive through it.
  item->setCallback([&](Ref*) { menu->removeFromParent(); });
  touch({{100, 100}});
  EXPECT_EQ(menu->getParent(), nullptr);
  parent->onExit();
  // The removal left the menu off the tree, and TearDown expects it to be entered.
  menu->onEnter();
}

TEST_F(MenuTest, ItemsRemovedUnderTheFingerAreUnselectedAndHearNothingMore) {
  for (bool all : {false, true}) {
    journal.clear();
    // Holds the item while it is out of the menu, as the menu's reference may be the only other
    // one, so that it can be added back below.
    RefPtr<JournalItem> held(item);
    TouchDispatcher& d = TouchDispatcher::getInstance();
    d.touchBegan(1, {100, 100});
    if (all) {
      menu->removeAllChildren();
    } else {
      menu->removeChild(item);
    }
    EXPECT_EQ(menu->getSelectedItem(), nullptr) << all;
    // The finger passes over the item's old place and lifts there. The one unselect came from the
    // removal itself, and nothing follows it.
    d.touchMoved(1, {150, 100});
    d.touchMoved(1, {100, 100});
    d.touchEnded(1, {100, 100});
    EXPECT_EQ(journal, (Journal{"a.selected", "a.unselected"})) << all;
    menu->addChild(item);
  }
}

// Turned off for touches (which takes it out of the dispatcher), disabled or
// taken off the screen under a resting finger: the touch ends as a
// cancellation, so the next touch is taken.
TEST_F(MenuTest, AMenuTurnedOffUnderTheFingerEndsTheTouchAndTakesTheNext) {
  struct Case {
    const char* name;
    // Plain function pointers are enough here because the lambdas capture nothing.
    void (*turnOff)(Menu*);
    void (*turnOn)(Menu*);
  } cases[] = {
      {"touch off", [](Menu* m) { m->setTouchEnabled(false); },
       [](Menu* m) { m->setTouchEnabled(true); }},
      {"disabled", [](Menu* m) { m->setEnabled(false); }, [](Menu* m) { m->setEnabled(true); }},
      {"off the screen", [](Menu* m) { m->onExit(); }, [](Menu* m) { m->onEnter(); }},
  };
  TouchDispatcher& d = TouchDispatcher::getInstance();
  for (const Case& c : cases) {
    journal.clear();
    d.touchBegan(1, {100, 100});
    c.turnOff(menu);
    EXPECT_EQ(menu->getSelectedItem(), nullptr) << c.name;
    // The menu no longer follows this touch, so moving and lifting over item a neither selects nor
    // activates it.
    d.touchMoved(1, {101, 101});
    d.touchEnded(1, {100, 100});
    c.turnOn(menu);
    EXPECT_EQ(journal, (Journal{"a.selected", "a.unselected"})) << c.name;
    // The tap on b yields its full three entries, which shows that the menu does not still hold on
    // to the first touch.
    touch({{200, 100}});
    EXPECT_EQ(journal,
              (Journal{"a.selected", "a.unselected", "b.selected", "b.unselected", "b.activate"}))
        << c.name;
  }
}

TEST_F(MenuTest, AlignsItemsAroundTheOriginWithPadding) {
  other->setScale(2);  // 80 x 40
  // The widths are 40 and 40 * 2 = 80, and with the gap of 10 the row runs from -65 to 65. Item
  // b's centre is at -65 + 40 + 10 + 40 = 25.
  menu->alignItemsHorizontallyWithPadding(10);
  EXPECT_EQ(item->getPosition(), Vec2(-45, 0));  // total 130: -65 + 20
  EXPECT_EQ(other->getPosition(), Vec2(25, 0));
  // Vertically the items go from the top down: 35 - 20 - 10 - 20 = -15 is b's centre.
  menu->alignItemsVerticallyWithPadding(10);
  EXPECT_EQ(item->getPosition(), Vec2(0, 25));  // total 70: 35 - 10
  EXPECT_EQ(other->getPosition(), Vec2(0, -15));
}

TEST_F(MenuTest, AnEmptyItemWithASizeBlocksTouchesBehindIt) {
  MenuItem* blocker = MenuItem::create();
  blocker->setAnchorPoint({0, 0});
  blocker->setContentSize({800, 480});
  Menu* cover = Menu::create(blocker, nullptr);
  cover->setPosition(0, 0);
  // A priority of -139 comes before the fixture menu's -128, so the covering menu gets the tap
  // first and swallows it, although its item has nothing to run.
  cover->setTouchPriority(-139);
  cover->onEnter();
  touch({{100, 100}});
  EXPECT_TRUE(journal.empty());
  cover->onExit();
}

TEST_F(MenuTest, ItemsScrolledOutOfAClippingViewTakeNoTouch) {
  // Exits before it joins the view, which enters it again as part of its own tree.
  menu->onExit();
  ScrollView* view = ScrollView::create({150, 150});
  view->addChild(menu);  // into the container: item a in view, b outside
  view->onEnter();
  // Item b at x 200 lies beyond the 150-point view, so this tap must leave no entry; the three
  // found below are all from a.
  touch({{200, 100}});
  touch({{100, 100}});
  EXPECT_EQ(journal, (Journal{"a.selected", "a.unselected", "a.activate"}));
  // Without clipping, the same point on b reaches the item.
  view->setClippingToBounds(false);
  touch({{200, 100}});
  EXPECT_EQ(journal.back(), "b.activate");
  view->onExit();
  // Puts the menu back as the fixture had it, without a parent and entered, for TearDown.
  menu->removeFromParent();
  menu->onEnter();
}

TEST(MenuItemKindsTest, SpriteItemShowsTheNodeOfItsState) {
  Node* normal = Node::create();
  normal->setContentSize({30, 10});
  Node* selected = Node::create();
  Node* disabled = Node::create();
  MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
  EXPECT_EQ(item->getContentSize(), Size(30, 10));
  // The flags stand for the normal, selected and disabled node in that order; just one is true in
  // each state.
  auto shown = [&] {
    return std::vector<bool>{normal->isVisible(), selected->isVisible(), disabled->isVisible()};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  item->selected();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  item->unselected();
  item->setEnabled(false);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  // The normal node is required, as the item takes its size from it.
  EXPECT_EQ(MenuItemSprite::create(nullptr, selected), nullptr);
  // There is no fixture here, so the test empties the pool itself.
  AutoreleasePool::shared().drain();
}

TEST(MenuItemKindsTest, ImageItemWithAMissingPictureIsNull) {
  EXPECT_EQ(MenuItemImage::create("no_such_picture.png", "no_such_picture.png"), nullptr);
}

TEST(MenuItemKindsTest, ToggleMovesToTheNextSubItemBeforeCallingItsTarget) {
  MenuItem* off = MenuItem::create();
  off->setContentSize({10, 10});
  MenuItem* on = MenuItem::create();
  on->setContentSize({20, 20});
  std::vector<std::size_t> seen;
  // The first two nulls leave out the target and its function; the last one ends the list of
  // sub-items.
  MenuItemToggle* toggle = MenuItemToggle::createWithTarget(nullptr, nullptr, off, on, nullptr);
  toggle->setCallback([&](Ref* sender) {
    seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
  });
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);
  toggle->activate();
  EXPECT_EQ(toggle->getContentSize(), Size(20, 20));
  toggle->activate();
  // The callback already sees the new index: the first call moves 0 to 1, the second wraps from 1
  // back to 0.
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0}));
  toggle->setEnabled(false);
  // A disabled toggle ignores the call, so nothing is added to the list; its sub-items are
  // disabled along with it.
  toggle->activate();
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_FALSE(on->isEnabled());
  // Without sub-items there is no index to report, hence npos.
  EXPECT_EQ(MenuItemToggle::create()->getSelectedIndex(), MenuItemToggle::npos);
  AutoreleasePool::shared().drain();
}

TEST(MenuItemKindsTest, LabelAndFontItemsTakeTheLabelsSizeAndText) {
  MenuItemFont* font = MenuItemFont::create("确   定");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->getString(), "确   定");
  EXPECT_GT(font->getContentSize().width, 0);
  EXPECT_EQ(font->getContentSize(), font->getLabel()->getContentSize());
  Label* label = Label::create("x", "Arial", 20);
  label->setColor({10, 20, 30});
  MenuItemLabel* item = MenuItemLabel::create(label);
  // Disabling paints the label in the item's disabled colour, and enabling brings back the colour
  // the label had before.
  item->setEnabled(false);
  EXPECT_EQ(label->getColor(), item->getDisabledColor());
  item->setEnabled(true);
  EXPECT_EQ(label->getColor(), (Color3B{10, 20, 30}));
  // A new text changes the label's size, and the item's touch area has to follow.
  item->setString("longer text");
  EXPECT_EQ(item->getContentSize(), label->getContentSize());
  EXPECT_EQ(MenuItemLabel::create(nullptr), nullptr);
  EngineSingletons::releaseAll();
}

}  // namespace
}  // namespace engine
