/*
 * Shows one ranking type at a time. A tab pick goes through selectWithIndex to reloadData, which
 * looks up the type at selectedIndex_ and has showSelectedType refresh the list, the own row and
 * the button caption. The table then pulls its rows from rankings_ through the data source
 * methods. A type whose entries are null causes a request and a spinner, which goes once a reload
 * finds entries. A touched row becomes selectedData_, which feeds the popup and is the entry that
 * handleProfile updates later.
 */
#include "features/RankingTabLayer.h"

#include <string>

#include "app/GameApplicationBridge.h"
#include "data/RankingDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"
#include "ui/KyMenuItemSprite.h"
#include "ui/KyScene.h"

namespace {

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// False for null as well as for an empty string, so a caller may dereference the pointer after a
// true result.
bool hasText(const engine::String* text) {
  return text && !text->getString().empty();
}

constexpr float kActionButtonWidth = 131;

}  // namespace

RankingTabLayer* RankingTabLayer::create() {
  auto* layer = new RankingTabLayer();
  return engine::finishCreate(layer, layer->init());
}

RankingTabLayer::~RankingTabLayer() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // The table holds plain pointers back to this layer as data source and delegate. They are
  // cleared while table_ is still set, so a table that outlives this body cannot call into a
  // destroyed layer.
  if (table_) {
    table_->setDataSource(nullptr);
    table_->setTableDelegate(nullptr);
  }
  setMenu(nullptr);
  setItems(nullptr);
  setTable(nullptr);
  setRankings(nullptr);
  setTypeDatas(nullptr);
  setSelfCell(nullptr);
  setActionBTN(nullptr);
  setSelectedType(nullptr);
  setSelectedData(nullptr);
  setPlayerDetail(nullptr);
  setLoading(nullptr);
}

// For a visible width of 1000 the margin is 50 and the list 900 wide; at 300 the minimum margin of
// 20 applies and leaves 260.
float RankingTabLayer::listWidth(float visibleWidth) {
  return float(visibleWidth - 2 * FeatureScreen::sideMargin(visibleWidth));
}

bool RankingTabLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = visibleSize();
  const float margin = float(FeatureScreen::sideMargin(visible.width));
  listWidth_ = listWidth(visible.width);
  // With a visible height of 640 this is 476, which leaves 396 for the table after the own row's
  // 80. The table then ends at 100 + 396 = 496, just under the frame's top at 20 + 481 = 501 and
  // the tabs at 519.
  contentHeight_ = visible.height - 164;

  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    // The frame is centred and 10 wider than the list, so it shows 5 points on either side.
    frame->setContentSize({listWidth_ + 10, contentHeight_ + 5});
    frame->setAnchorPoint({0.5f, 0});
    frame->setPosition(visible.width / 2, 20);
    addChild(frame, 1);
  }

  setTable(engine::TableView::create(this, {listWidth_, contentHeight_ - kRowHeight}));
  if (table_) {
    table_->setDirection(engine::ScrollViewDirection::kVertical);
    table_->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
    table_->setTableDelegate(this);
    // 100 is the own row's bottom at 20 plus its height of 80, so the list starts where that row
    // ends. Change the three together.
    table_->setPosition(margin, 100);
    table_->setTouchPriority(kTouchPriority);
    addChild(table_, 3);
  }

  const float rowX = visible.width / 2 - listWidth_ / 2;
  if (auto* own = engine::Scale9Sprite::createWithSpriteFrameName("paihang_geren_bg.png",
                                                                  {100, 20, 43, 1})) {
    own->setContentSize({listWidth_, kRowHeight});
    own->setAnchorPoint({0, 0});
    own->setPosition(rowX, 20);
    addChild(own, 4);
  }
  setSelfCell(RankingCell::create(listWidth_, kRowHeight));
  if (selfCell_) {
    selfCell_->setPosition(rowX, 20);
    addChild(selfCell_, 4);
  }

  // The loading caption stays until showSelectedType has run with a type or without one, which
  // needs a non-empty type list.
  setActionBTN(ButtonHelper::createGreenButton(kLoadingTitle, nullptr));
  if (actionBTN_) {
    actionBTN_->setPreferredSize({kActionButtonWidth, actionBTN_->getContentSize().height});
    // 60 is the vertical middle of the own row, which spans 20 to 100. The x is taken from the
    // list's right edge: 500 + 450 - 80 = 870 at a visible width of 1000.
    actionBTN_->setPosition(visible.width / 2 + listWidth_ / 2 - 80, 60);
    actionBTN_->setTouchPriority(kTouchPriority);
    actionBTN_->addTargetWithActionForControlEvents(this, &RankingTabLayer::actionOnClick,
                                                    engine::ControlEvent::kTouchUpInside);
    addChild(actionBTN_, 4);
  }

  // This has to follow the table, the own row and the button, because the refresh passes over
  // widgets that are still null. With no types known yet nothing is selected, and a later
  // reloadData asks the manager again.
  if (!typeDatas_ || typeDatas_->count() == 0) {
    setTypeDatas(RankingDataManager::sharedManager()->rankingTypeList());
    reloadData();
  }

  setPlayerDetail(SeatPlayerDetailLayer::create());
  if (playerDetail_) addChild(playerDetail_, 5);

  engine::NotificationCenter::getInstance()->addObserver(this, &RankingTabLayer::handleProfile,
                                                         UserDataManager::kDidGetProfile);
  return true;
}

// ------------------------------------------------------------ tabs

void RankingTabLayer::reloadData() {
  // An empty type list is fetched again on each call, so the tabs can appear on a later reload if
  // the types were not there during init.
  if (!typeDatas_ || typeDatas_->count() == 0) {
    setTypeDatas(RankingDataManager::sharedManager()->rankingTypeList());
  }
  if (!typeDatas_ || typeDatas_->count() == 0) return;
  // The tabs are built once: while menu_ is set, a changed typeDatas_ does not alter them.
  if (!menu_) buildTabMenu();
  // -1 means that no tab has been picked. Selecting the first one comes back into this method, so
  // returning here avoids a second refresh.
  if (selectedIndex_ == -1) {
    selectWithIndex(0);
    return;
  }
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // value.
  if (selectedIndex_ < 0 || std::size_t(selectedIndex_) >= typeDatas_->count()) return;
  setSelectedType(engine::as<RankingTypeData>(typeDatas_->objectAtIndex(selectedIndex_)));
  showSelectedType();
}

void RankingTabLayer::buildTabMenu() {
  const engine::Size visible = visibleSize();
  // Items are collected in the order of the types, because the position found in items_ on a click
  // is used as the index into typeDatas_.
  setItems(engine::Array::create());
  engine::Menu* menu = engine::Menu::create();
  for (std::size_t i = 0; i < typeDatas_->count(); ++i) {
    auto* type = engine::as<RankingTypeData>(typeDatas_->objectAtIndex(i));
    engine::String* title = type ? type->getTitle() : nullptr;
    KyMenuItemSprite* item =
        FeatureScreen::createTabItem(hasText(title) ? title->getCString() : " ", this,
                                     engine::menuSelector(&RankingTabLayer::itemOnClick));
    if (!item) continue;
    items_->addObject(item);
    menu->addChild(item);
  }
  // Alignment spreads the children present at this moment, so it comes after the loop.
  menu->alignItemsHorizontally();
  menu->setPosition(visible.width / 2, visible.height - 121);
  menu->setTouchPriority(kTouchPriority);
  setMenu(menu);
  addChild(menu, 2);
}

void RankingTabLayer::showSelectedType() {
  RankingTypeData* type = selectedType_;
  if (table_) {
    // Only a null list counts as missing. An empty one hides the spinner and sends no request,
    // while a missing one is requested again on every refresh.
    if (type && type->getDatas()) {
      hidLoading();
    } else {
      showLoading();
      if (type) RankingDataManager::sharedManager()->requestRankingListWithID(type->getID());
    }
    engine::Array* entries = type ? type->getDatas() : nullptr;
    // Compared before setRankings overwrites the old pointer. The list jumps to the top only when
    // another array is shown, so reloading the same array leaves the scroll position to the table.
    const bool changed = entries != rankings_;
    setRankings(entries);
    table_->reloadData();
    if (changed) FeatureScreen::scrollToTop(table_);
  }
  if (selfCell_) selfCell_->resetData(type ? type->getSelfRanking() : nullptr);
  if (actionBTN_) {
    engine::String* tip = type ? type->getActionTip() : nullptr;
    actionBTN_->setTitleForState(hasText(tip) ? tip->getString() : kDefaultActionTip,
                                 engine::ControlState::kNormal);
  }
}

void RankingTabLayer::selectWithIndex(int index) {
  // A move that returns true must also have set selectedIndex_ to something other than -1, or
  // reloadData would call back here without end.
  if (FeatureScreen::moveTabSelection(items_, selectedIndex_, index)) reloadData();
}

void RankingTabLayer::itemOnClick(engine::Ref* sender) {
  selectWithIndex(FeatureScreen::tabIndexOf(items_, sender));
}

// ------------------------------------------------------------ spinner

void RankingTabLayer::showLoading() {
  // At most one spinner exists, however many refreshes find the entries missing.
  if (loading_) return;
  setLoading(SimpleLoadingLayer::create(false, ""));
  if (!loading_) return;
  loading_->setPosition(KyScene::visibleCentre());
  addChild(loading_, 15);
}

void RankingTabLayer::hidLoading() {
  if (!loading_) return;
  // The spinner leaves the layer first, because setLoading(nullptr) clears the pointer needed to
  // remove it.
  loading_->removeFromParent();
  setLoading(nullptr);
}

// ------------------------------------------------------------ rows

engine::Size RankingTabLayer::tableCellSizeForIndex(engine::TableView*, unsigned) {
  return {listWidth_, kRowHeight};
}

unsigned RankingTabLayer::numberOfCellsInTableView(engine::TableView*) {
  return rankings_ ? unsigned(rankings_->count()) : 0;
}

engine::TableViewCell* RankingTabLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<RankingCell>(table->dequeueCell());
  if (!cell) cell = RankingCell::create(listWidth_, kRowHeight);
  if (cell && rankings_ && idx < rankings_->count()) {
    // A dequeued cell still carries the row it showed before, so the record is set on reused and
    // new cells alike.
    cell->resetData(engine::as<RankingData>(rankings_->objectAtIndex(idx)));
  }
  return cell;
}

void RankingTabLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  if (!cell) return;
  auto* row = engine::as<RankingCell>(cell);
  if (row && row->getData()) {
    // The entry is kept after the popup opens, since handleProfile needs it when the player's
    // record arrives.
    setSelectedData(row->getData());
    if (playerDetail_) {
      playerDetail_->resetData(selectedData_->getPlayer());
      playerDetail_->show();
    }
  }
  // The row swells to 1.2 and returns within 0.2 seconds, even when it has no record to open.
  cell->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f),
                                           engine::ScaleTo::create(0.1f, 1.0f)));
}

// A fresh record of the player last touched replaces the entry's, so the
// next touch on that row shows it.
void RankingTabLayer::handleProfile(engine::Ref* object) {
  auto* player = engine::as<PlayerData>(object);
  if (!player || !selectedData_) return;
  engine::String* id = selectedData_->getID();
  engine::String* uid = player->getUid();
  // The ids are compared by text, as the two strings are separate objects. A profile of another
  // player, or one without an id, changes nothing.
  if (id && uid && id->getString() == uid->getString()) selectedData_->setPlayer(player);
}

// ------------------------------------------------------------ action

// "%s_%s" with the type's title and its action tip (the button's default
// caption when it has none), "TabID=%s" for a type with only an id, and
// "未知" otherwise.
std::string RankingTabLayer::guideLabel() const {
  if (!selectedType_) return "未知";
  engine::String* title = selectedType_->getTitle();
  engine::String* tip = selectedType_->getActionTip();
  engine::String* id = selectedType_->getID();
  // A type titled "A" without a tip gives "A_奋斗去", the same caption its button shows.
  if (hasText(title)) {
    return title->getString() + "_" + (hasText(tip) ? tip->getString() : kDefaultActionTip);
  }
  if (hasText(id)) return "TabID=" + id->getString();
  return "未知";
}

void RankingTabLayer::actionOnClick(engine::Ref*, engine::ControlEvent) {
  // The event is reported even with no type selected, then labelled "未知", whereas the delegate is
  // called only when there is a type whose action can be passed.
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    bridge->onEvent(kGuideEvent, guideLabel().c_str());
  }
  if (delegate_ && selectedType_)
    delegate_->rankingTabDidClickToDo(this, selectedType_->getAction());
}
