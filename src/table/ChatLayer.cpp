/*
 * Builds the chat panel once in init() and then drives it through two flags: a tap on a tab or
 * family icon stores the new index, sets typeDirty_ or familyDirty_ and calls reloadData(), which
 * redraws just the flagged part. Taps on an emoticon or phrase row go to the delegate and draw
 * nothing here. Bubbles take a separate path, from the chat notification through handleOnChat() to
 * showChat(), and work whether the panel is open or not. show() and hide() scale the panel and
 * switch its input through setCatching().
 */
#include "table/ChatLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/ChatDataManager.h"
#include "data/ChatTypeData.h"
#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "table/CommonTableCell.h"
#include "ui/KyControlButton.h"
#include "util/KyUtil.h"

namespace {

constexpr const char* kFont = "Arial";
const engine::Color3B kTextColour{187, 165, 90};
const engine::Color3B kDarkText{28, 28, 28};
const engine::Color3B kHighlight{255, 102, 0};
const engine::Color3B kDimmedIcon{121, 121, 121};
const engine::Color3B kPressedEmoticon{158, 158, 158};
constexpr float kTabWidth = 39;
constexpr float kTabMinHeight = 88;
constexpr float kEmoticonSize = 72;
constexpr float kFrameSeconds = 0.2f;
// With 0.2 s a frame, a one-frame emoticon runs for 2 s and ends before its bubble goes at 2.5 s.
// Three frames would need 6 s, so the bubble's removal cuts the animation short.
constexpr unsigned kEmoticonLoops = 10;
constexpr float kEmoticonBackScale = 4.0f;
const engine::Rect kTabInsets(30, 44, 1, 1);
const engine::Rect kBubbleInsets(72, 40, 1, 1);

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// Turns a null string into an empty one, so callers need a single empty() test for both cases.
std::string text(engine::String* value) {
  return value ? value->getString() : std::string();
}

// An empty name gives null without asking the cache, so callers handle it just like a missing
// frame.
engine::SpriteFrame* frameNamed(const std::string& name) {
  return name.empty() ? nullptr
                      : engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

}  // namespace

ChatLayer* ChatLayer::create() {
  auto* layer = new ChatLayer();
  return engine::finishCreate(layer, layer->init());
}

ChatLayer::~ChatLayer() {
  // The table holds this layer as its data source and delegate. Clearing both keeps the table from
  // calling a destroyed layer if something else still holds a reference to it.
  if (table_) {
    table_->setDataSource(nullptr);
    table_->setTableDelegate(nullptr);
  }
  // Repeats the removal done in onExit(), which covers a layer destroyed without having left the
  // scene.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// The shared origin of the panel, in menuNode_ coordinates. The shift of 20 to the right leaves
// room for the tabs, which hang off the left edge. reloadData() uses the same point to bring a
// page back, so both must agree.
engine::Vec2 ChatLayer::panelCentre() const {
  const engine::Size visible = visibleSize();
  return {visible.width / 2 + 20, visible.height / 2};
}

// Fills rows from left to right and downwards, in steps of 460 / 5 = 92. For n = 7 the column is 2
// and the row is 1, which gives (2 * 92 + 40, -92 - 40) = (224, -132), relative to the emoticon
// menu. n must not be negative.
engine::Vec2 ChatLayer::expressionPlace(int n) {
  const float step = kCellWidth / kPerRow;
  return {float(n % kPerRow) * step + 40, -float(n / kPerRow) * step - 40};
}

std::string ChatLayer::expressionFrameName(ExpressionData* expression) {
  if (!expression) return {};
  const std::string frame = text(expression->getDefaultFrame());
  const std::string prefix = text(expression->getPrefix());
  const std::string name = text(expression->getName());
  // With a prefix and name but no default frame the result is empty, as joining the two alone
  // would give an incomplete frame name.
  if (!prefix.empty() && !name.empty())
    return frame.empty() ? std::string() : prefix + name + frame;
  return frame;
}

bool ChatLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = visibleSize();
  const engine::Vec2 P = panelCentre();
  // Phrase bubbles are placed by the middle of their left edge. On a screen 720 high these points
  // lie at y = 144 and y = 576.
  ACommonPos_ = {100, 0.2f * visible.height};
  BCommonPos_ = {200, 0.8f * visible.height};
  setContentSize(visible);

  engine::Node* menuNode = engine::Node::create();
  menuNode->setContentSize(visible);
  // Anchored at the bottom right and placed in that corner, the node covers the layer exactly at
  // scale 1, so its children can use screen coordinates. show() and hide() therefore make the
  // panel grow from and shrink into that corner. It starts at scale 0, which is the hidden state.
  menuNode->setAnchorPoint({1, 0});
  menuNode->setPosition(visible.width, 0);
  menuNode->setScale(0);
  addChild(menuNode, 1);
  setMenuNode(menuNode);

  // A silent catcher that takes every touch while the panel is open.
  if (engine::ControlButton* catcher =
          engine::ControlButton::create(engine::Scale9Sprite::create())) {
    catcher->setPreferredSize(visible);
    catcher->setAnchorPoint({0, 0});
    catcher->setPosition(0, 0);
    catcher->setTouchPriority(kCatcherPriority);
    menuNode->addChild(catcher, 0);
    catcher_ = catcher;
  }
  if (auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height)) {
    dim->setPosition(0, 0);
    menuNode->addChild(dim, 0);
  }
  if (auto* back =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    back->setPreferredSize({kPanelWidth, kPanelHeight});
    back->setPosition(P);
    menuNode->addChild(back, 1);
  }
  if (auto* closeBack =
          engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1})) {
    if (KyControlButton* close = KyControlButton::create(closeBack)) {
      close->setPreferredSize({73, 73});
      close->setPosition(P + engine::Vec2(242, 165));
      close->setTouchPriority(kIconPriority);
      close->addTargetWithActionForControlEvents(this, &ChatLayer::cancelOnClick,
                                                 engine::ControlEvent::kTouchUpInside);
      menuNode->addChild(close, 5);
    }
  }

  setTypeItems(engine::Array::create());
  engine::Menu* tabs = engine::Menu::create();
  // The order matters: reloadData() compares a tab's place in typeItems_ with typeIndex_ and takes
  // index 1 for the phrases.
  for (const char* title : {"表\n情", "常\n用\n语"}) {
    if (KyMenuItemSprite* tab = typeItem(title)) {
      tabs->addChild(tab);
      typeItems_->addObject(tab);
    }
  }
  tabs->alignItemsVerticallyWithPadding(5);
  tabs->setPosition(P.x - 258.5f, P.y + 30);
  tabs->setTouchPriority(kTabPriority);
  menuNode->addChild(tabs, 6);
  typeMenu_ = tabs;

  engine::Node* expressionNode = engine::Node::create();
  expressionNode->setPosition(P);
  menuNode->addChild(expressionNode, 4);
  setExpressionNode(expressionNode);
  if (auto* strip = engine::Scale9Sprite::createWithSpriteFrameName(
          "liaotian_biaoqing_qiehuan_bg.png", {10, 10, 1, 1})) {
    strip->setAnchorPoint({0.5f, 0});
    strip->setPreferredSize({480, 54});
    strip->setPosition(0, 168);
    // The flip works around the bottom anchor, so the strip hangs down from y = 168 to y = 114.
    // Its middle is y = 141, where the family icons are placed.
    strip->setScaleY(-1);
    expressionNode->addChild(strip, 0);
  }
  engine::Menu* families = engine::Menu::create();
  families->setPosition(0, 141);
  families->setTouchPriority(kIconPriority);
  expressionNode->addChild(families, 1);
  setFamilyMenu(families);
  engine::Menu* emoticons = engine::Menu::create();
  emoticons->setPosition(-230, 110);
  emoticons->setTouchPriority(kIconPriority);
  expressionNode->addChild(emoticons, 1);
  setExpressionMenu(emoticons);

  // The phrases come before their table, whose first load shows the top.
  ChatDataManager* chat = ChatDataManager::sharedManager();
  // Only the first group of phrases is used. Without one commons_ stays null and the table reports
  // zero rows.
  if (engine::Array* groups = chat->getCommonTypes(); groups && groups->count() > 0) {
    if (auto* first = engine::as<ChatTypeData>(groups->objectAtIndex(0))) {
      setCommons(first->getDatas());
    }
  }
  engine::Node* commonNode = engine::Node::create();
  commonNode->setPosition(P);
  menuNode->addChild(commonNode, 4);
  setCommonNode(commonNode);
  // The view is 330 high, which shows six rows of 55. Its offset of (-230, -165) is half its size,
  // so it sits centred on the panel.
  if (engine::TableView* table = engine::TableView::create(this, {kCellWidth, 330})) {
    table->setDirection(engine::ScrollViewDirection::kVertical);
    table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
    table->setTableDelegate(this);
    table->setPosition(-230, -165);
    table->setTouchPriority(kTablePriority);
    commonNode->addChild(table, 1);
    setTable(table);
  }

  // Must come after familyMenu_ is set, since the icons are added to it, and before reloadData(),
  // which fills the emoticon grid from expressionTypes_. Both dirty flags start as true, so that
  // first reload sets up the tabs and the grid.
  loadFamilies();
  reloadData();
  setCatching(false);
  return true;
}

void ChatLayer::loadFamilies() {
  // Both arrays are created before the early return below, so reloadData() can walk familyItems_
  // even when the manager has no families.
  setExpressionTypes(engine::Array::create());
  setFamilyItems(engine::Array::create());
  engine::Array* families = ChatDataManager::sharedManager()->getExpressionTypes();
  if (!families) return;
  for (engine::Ref* object : *families) {
    auto* family = engine::as<ChatTypeData>(object);
    if (!family) continue;
    const std::string sheet = text(family->getPVRName());
    // The sheet has to be in the frame cache before familyItem() looks up its icon by name. A
    // family that names no sheet is kept, and its frames must then already be cached.
    if (!sheet.empty()) {
      engine::String* path = KyUtil::getEMOPathWithName(sheet.c_str());
      if (!path ||
          !engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path->getString())) {
        engine::log("Warning: ChatLayer::loadFamilies: no sprite sheet %s", sheet.c_str());
        continue;
      }
    }
    expressionTypes_->addObject(family);
    const std::string prefix = text(family->getPrefix());
    const std::string icon = text(family->getIconName());
    if (!prefix.empty() && !icon.empty()) {
      if (KyMenuItemSprite* item = familyItem(prefix + icon)) {
        familyItems_->addObject(item);
        familyMenu_->addChild(item);
      }
    }
  }
  // Done once after the loop, because the layout depends on how many icons were added.
  familyMenu_->alignItemsHorizontallyWithPadding(40);
}

KyMenuItemSprite* ChatLayer::typeItem(const char* title) {
  // This label is only measured and never added to a node. Text 60 high gives 80 and is raised to
  // the minimum of 88, while text 90 high gives a tab of 110.
  engine::Label* probe = engine::Label::create(title, kFont, 24);
  const float h = std::max(probe ? probe->getContentSize().height + 20 : 0.0f, kTabMinHeight);
  // Builds one complete look of the tab. It runs once for the normal and once for the selected
  // state, as a node can't have two parents.
  auto look = [&](const char* frame, const engine::Vec2& at, const engine::Color3B& colour) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({kTabWidth, h});
    if (auto* back = engine::Scale9Sprite::createWithSpriteFrameName(frame, kTabInsets)) {
      back->setAnchorPoint({0, 0});
      back->setPreferredSize({kTabWidth, h});
      back->setPosition(at);
      node->addChild(back, 0);
    }
    if (engine::Label* label = engine::Label::create(title, kFont, 24)) {
      label->setColor(colour);
      label->setPosition(kTabWidth / 2, h / 2);
      node->addChild(label, 1);
    }
    return node;
  };
  return KyMenuItemSprite::create(look("bt_liaotian01.png", {-1, 3}, kDarkText),
                                  look("bt_liaotian02.png", {0, 0}, kTextColour), this,
                                  engine::menuSelector(&ChatLayer::typeItemOnClick));
}

KyMenuItemSprite* ChatLayer::familyItem(const std::string& frame) {
  auto* normal = engine::Sprite::createWithSpriteFrameName(frame);
  // A second sprite of the same frame, left at full brightness, so the current family stands out
  // from the dimmed ones.
  auto* chosen = engine::Sprite::createWithSpriteFrameName(frame);
  if (!normal || !chosen) return nullptr;
  normal->setColor(kDimmedIcon);
  return KyMenuItemSprite::create(normal, chosen, this,
                                  engine::menuSelector(&ChatLayer::familyItemOnClick));
}

KyMenuItemSprite* ChatLayer::expressionItem(ExpressionData* expression) {
  const std::string frame = expressionFrameName(expression);
  auto* face = engine::Sprite::createWithSpriteFrameName(frame);
  auto* pressed = engine::Sprite::createWithSpriteFrameName(frame);
  // The width check protects the division below, and a null result makes reloadData() skip this
  // emoticon.
  if (!face || !pressed || face->getContentSize().width <= 0) return nullptr;
  auto boxed = [](engine::Sprite* sprite, float scale) {
    engine::Node* box = engine::Node::create();
    box->setContentSize({kEmoticonSize, kEmoticonSize});
    sprite->setScale(scale);
    sprite->setPosition(kEmoticonSize / 2, kEmoticonSize / 2);
    box->addChild(sprite);
    return box;
  };
  pressed->setColor(kPressedEmoticon);
  // The normal face is scaled to fill the 72 wide box, so a frame 160 wide gets 72 / 160 = 0.45.
  // The pressed face uses 0.45 whatever its width.
  KyMenuItemSprite* item = KyMenuItemSprite::create(
      boxed(face, kEmoticonSize / face->getContentSize().width), boxed(pressed, 0.45f), this,
      engine::menuSelector(&ChatLayer::expressionItemOnClick));
  if (item) {
    item->setContentSize({kEmoticonSize, kEmoticonSize});
    // The record travels with the item, so expressionItemOnClick() can read it back without
    // working out an index.
    item->setUserObject(expression);
  }
  return item;
}

// The layer listens only between onEnter() and onExit(). Chat items posted outside that time are
// not drawn later.
void ChatLayer::onEnter() {
  engine::Layer::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(this, &ChatLayer::handleOnChat,
                                                         ChatDataManager::kDidOnChat);
}

void ChatLayer::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  engine::Layer::onExit();
}

// Scaling the panel to zero changes only how it looks, so input is switched separately here. The
// null checks allow for controls that init() could not create.
void ChatLayer::setCatching(bool on) {
  if (catcher_) catcher_->setEnabled(on);
  for (engine::Menu* menu : {typeMenu_.get(), familyMenu_.get(), expressionMenu_.get()}) {
    if (menu) menu->setEnabled(on);
  }
  if (table_) table_->setTouchEnabled(on);
}

void ChatLayer::show() {
  shown_ = true;
  setCatching(true);
  // Stops a shrink that may still be running from hide(), which would otherwise compete for the
  // scale. The panel then overshoots to 1.1 and settles at 1.0, in 0.15 s altogether.
  menuNode_->stopAllActions();
  menuNode_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.05f, 1.0f)}));
}

void ChatLayer::hide() {
  shown_ = false;
  // Input goes off at once, so a tap during the 0.1 s shrink can't choose anything.
  setCatching(false);
  menuNode_->stopAllActions();
  menuNode_->runAction(engine::ScaleTo::create(0.1f, 0));
}

void ChatLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  hide();
}

void ChatLayer::typeItemOnClick(engine::Ref* sender) {
  auto* item = engine::as<engine::MenuItem>(sender);
  if (!item) return;
  // Done before the index test, because a tap on the current tab returns early and reloadData()
  // would not get to restore its selected look.
  item->selected();
  const int index = int(typeItems_->indexOfObject(item));
  if (index < 0 || index == typeIndex_) return;
  typeIndex_ = index;
  typeDirty_ = true;
  reloadData();
}

void ChatLayer::familyItemOnClick(engine::Ref* sender) {
  auto* item = engine::as<engine::MenuItem>(sender);
  if (!item) return;
  // Keeps the current icon lit when it is tapped again, for the same reason as with the tabs.
  item->selected();
  const int index = int(familyItems_->indexOfObject(item));
  if (index < 0 || index == familyIndex_) return;
  familyIndex_ = index;
  familyDirty_ = true;
  reloadData();
}

void ChatLayer::expressionItemOnClick(engine::Ref* sender) {
  auto* item = engine::as<engine::MenuItem>(sender);
  auto* expression = item ? engine::as<ExpressionData>(item->getUserObject()) : nullptr;
  // delegate_ is a plain pointer that is not retained, so its owner must clear it before going
  // away. The panel stays open unless the delegate hides it.
  if (expression && delegate_) delegate_->chatLayerDidSelectedExpression(this, expression);
}

// Clears each flag as it handles it, so a call with neither flag set changes neither the pages nor
// the grid.
void ChatLayer::reloadData() {
  if (typeDirty_) {
    typeDirty_ = false;
    for (std::size_t i = 0; i < typeItems_->count(); ++i) {
      auto* tab = engine::as<engine::MenuItem>(typeItems_->objectAtIndex(i));
      if (int(i) == typeIndex_) {
        tab->selected();
      } else {
        tab->unselected();
      }
    }
    const bool phrases = typeIndex_ == 1;
    commonNode_->setVisible(phrases);
    expressionNode_->setVisible(!phrases);
    // setCatching() enables the controls of both pages alike, whichever is showing. The unused
    // page is therefore moved far to the left as well as made invisible.
    if (phrases) {
      commonNode_->setPosition(panelCentre());
      expressionNode_->setPosition(-1000, 0);
    } else {
      expressionNode_->setPosition(panelCentre());
      commonNode_->setPosition(-1000, 0);
    }
  }
  if (familyDirty_) {
    familyDirty_ = false;
    // Tied to the family flag, so the phrase table is loaded by the first reload and again at each
    // change of family, but not at a change of tab.
    if (table_) table_->reloadData();
    for (std::size_t i = 0; i < familyItems_->count(); ++i) {
      auto* icon = engine::as<engine::MenuItem>(familyItems_->objectAtIndex(i));
      if (int(i) == familyIndex_) {
        icon->selected();
      } else {
        icon->unselected();
      }
    }
    if (expressionMenu_ && expressionTypes_ && expressionTypes_->count() > 0) {
      // The old items must leave the menu while the array still lists them, since replacing the
      // array loses track of them.
      if (expressionItems_) {
        for (engine::Ref* object : *expressionItems_) {
          if (auto* old = engine::as<engine::Node>(object)) old->removeFromParent();
        }
      }
      setExpressionItems(engine::Array::create());
      // setFamilyIndex() accepts any number, so the range is checked here. An index outside it
      // leaves expressions_ null and the grid empty.
      auto* family = familyIndex_ >= 0 && std::size_t(familyIndex_) < expressionTypes_->count()
                         ? engine::as<ChatTypeData>(expressionTypes_->objectAtIndex(familyIndex_))
                         : nullptr;
      setExpressions(family ? family->getDatas() : nullptr);
      int n = 0;
      if (expressions_) {
        for (engine::Ref* object : *expressions_) {
          KyMenuItemSprite* item = expressionItem(engine::as<ExpressionData>(object));
          if (!item) continue;
          // n advances only for items that were created, so a skipped emoticon leaves no gap in
          // the grid.
          item->setPosition(expressionPlace(n++));
          expressionMenu_->addChild(item);
          expressionItems_->addObject(item);
        }
      }
    }
  }
  // A reload while the panel is hidden must not leave its controls active.
  if (!shown_) setCatching(false);
}

// ---- the phrase list ----------------------------------------------------------------

engine::Size ChatLayer::cellSizeForTable(engine::TableView*) {
  return {kCellWidth, kCellHeight};
}

unsigned ChatLayer::numberOfCellsInTableView(engine::TableView*) {
  return commons_ ? unsigned(commons_->count()) : 0;
}

engine::TableViewCell* ChatLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  // Reuses a row that scrolled out of view when there is one, and resetData() then replaces its
  // old phrase. An index past the end gives a blank row with null data, which tableCellTouched()
  // ignores.
  auto* cell = engine::as<CommonTableCell>(table->dequeueCell());
  if (!cell) cell = CommonTableCell::create(kCellWidth, kCellHeight);
  if (!cell) return nullptr;
  cell->resetData(commons_ && idx < commons_->count()
                      ? engine::as<CommonData>(commons_->objectAtIndex(idx))
                      : nullptr);
  return cell;
}

void ChatLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  auto* row = engine::as<CommonTableCell>(cell);
  if (row && row->getData() && delegate_)
    delegate_->chatLayerDidSelectedCommon(this, row->getData());
}

void ChatLayer::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  if (auto* row = engine::as<CommonTableCell>(cell)) row->getContent()->setColor(kHighlight);
}

void ChatLayer::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
  // Has to be the colour CommonTableCell::init() gives its label, or a row would look different
  // after its first touch.
  if (auto* row = engine::as<CommonTableCell>(cell)) row->getContent()->setColor(kTextColour);
}

// ---- bubbles ------------------------------------------------------------------------

void ChatLayer::handleOnChat(engine::Ref* object) {
  // The shield setting hides the player's own items as well as the opponent's. It is tested only
  // here, so a direct call of showChat() still draws.
  if (SettingDataManager::sharedManager()->getChatShieldStatus()) return;
  auto* item = engine::as<ChatData>(object);
  if (!item) return;
  showChat(item);
}

// Needs both prefix and name, unlike expressionFrameName(), which can fall back to the default
// frame alone. Returns null when there is nothing to show, and the caller then adds no bubble.
engine::Node* ChatLayer::emoticonBubble(ExpressionData* expression, bool own) {
  const std::string prefix = text(expression->getPrefix());
  const std::string name = text(expression->getName());
  if (prefix.empty() || name.empty()) return nullptr;
  engine::Node* bubble = engine::Node::create();
  engine::Array* frames = expression->getFrameList();
  // The frame list holds name endings, each joined to prefix + name. Without a list the default
  // frame is shown as a still picture.
  if (frames && frames->count() > 0) {
    std::vector<engine::SpriteFrame*> shown;
    for (engine::Ref* object : *frames) {
      engine::SpriteFrame* frame =
          frameNamed(prefix + name + text(engine::as<engine::String>(object)));
      if (!frame) return nullptr;  // a missing frame shows nothing at all
      shown.push_back(frame);
    }
    engine::Sprite* face = engine::Sprite::createWithSpriteFrame(shown.front());
    engine::Animation* animation = engine::Animation::create(shown, kFrameSeconds, kEmoticonLoops);
    animation->setRestoreOriginalFrame(true);
    face->setPosition(0, 0);
    face->runAction(engine::Animate::create(animation));
    bubble->addChild(face, 1);
  } else {
    engine::SpriteFrame* frame = frameNamed(prefix + name + text(expression->getDefaultFrame()));
    if (!frame) return nullptr;
    engine::Sprite* face = engine::Sprite::createWithSpriteFrame(frame);
    face->setPosition(0, 0);
    bubble->addChild(face, 2);
  }
  if (auto* back = engine::Sprite::createWithSpriteFrameName("liaotian_biaoqing_bg.png")) {
    back->setPosition(0, 0);
    back->setScale(kEmoticonBackScale);
    bubble->addChild(back, 0);
  }
  const engine::Size visible = visibleSize();
  bubble->setPosition(visible.width / 2, (own ? 0.3f : 0.7f) * visible.height);
  return bubble;
}

engine::Node* ChatLayer::phraseBubble(CommonData* phrase, bool own) {
  engine::Node* bubble = engine::Node::create();
  bubble->setPosition(own ? ACommonPos_ : BCommonPos_);
  // A space stands in for empty text, so the bubble is still drawn, at its minimum width.
  engine::Label* words = engine::Label::create(
      text(phrase->getContent()).empty() ? " " : text(phrase->getContent()), kFont, 20);
  if (!words) return nullptr;
  words->setColor(kTextColour);
  words->setAnchorPoint({0, 0.5f});
  words->setPosition(own ? engine::Vec2(20, 16) : engine::Vec2(20, -10));
  bubble->addChild(words, 2);
  if (auto* back = engine::Scale9Sprite::createWithSpriteFrameName(
          own ? "liaotian_bg_xia.png" : "liaotian_bg_shang.png", kBubbleInsets)) {
    back->setAnchorPoint({0, 0.5f});
    back->setPosition(0, 0);
    // The words start at x = 20, so the extra 40 leaves 20 on both sides. Words 100 wide give 140,
    // raised to 180, and words 200 wide give 240.
    back->setPreferredSize(
        {std::max(kMinPhraseBubble, words->getContentSize().width + 40), kPhraseBubbleHeight});
    bubble->addChild(back, 0);
  }
  const std::string voice = text(phrase->getName());
  // The voice starts while the bubble is being built, before showChat() adds it to the layer. A
  // phrase without a name or a voice path is shown silently.
  if (!voice.empty()) {
    if (engine::String* path =
            SettingDataManager::sharedManager()->getCurLangVoicePath(voice.c_str())) {
      engine::AudioEngine::getInstance()->playEffect(path->getString());
    }
  }
  return bubble;
}

engine::Node* ChatLayer::showChat(ChatData* item) {
  if (!item || !item->getUid() || item->getType() == 0) return nullptr;
  // Compares the text of the ids, not the pointers. Until setSelfID() has been called, every item
  // counts as the opponent's.
  const bool own = selfID_ && item->getUid()->getString() == selfID_->getString();
  engine::Node* bubble = nullptr;
  if (item->getType() == kChatTypeExpression) {
    // The type number and the actual class must agree. If they don't, no bubble is made and the
    // result is null.
    if (auto* expression = engine::as<ExpressionData>(item))
      bubble = emoticonBubble(expression, own);
  } else if (item->getType() == kChatTypeCommon) {
    if (auto* phrase = engine::as<CommonData>(item)) bubble = phraseBubble(phrase, own);
  }
  if (!bubble) return nullptr;
  bubble->setTag(kBubbleTag);
  // Added to the layer and not to menuNode_, which is scaled to zero while the panel is hidden.
  // Order 2 puts it above the open panel, which has order 1.
  addChild(bubble, 2);
  // The bubble removes itself after 2.3 + 0.2 = 2.5 s, so a caller should not keep the returned
  // pointer beyond that without retaining it.
  bubble->runAction(engine::Sequence::create({
      engine::DelayTime::create(kBubbleSeconds),
      engine::ScaleTo::create(kBubbleShrink, 0),
      engine::RemoveSelf::create(),
  }));
  return bubble;
}
