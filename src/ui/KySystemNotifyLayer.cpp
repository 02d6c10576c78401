/*
 * Drives the notice strip from two flags, showingAll_ and showingOne_, and the shared counter
 * DidShowCount. The timers, the taps and hide only set the flags; reloadData then brings
 * everything into line with them. It advances the counter, takes hold of the current list,
 * switches the touch areas, moves the strip through placeNode and refills the table. The table
 * callbacks read the same flags and counter, so these must be set before the table reloads. The
 * polling timer only sends a request; what arrives in the shared list is picked up by a later
 * showOne.
 */
#include "ui/KySystemNotifyLayer.h"

#include <algorithm>

#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/scene/MoveTo.h"
#include "net/PomeloManager.h"
#include "ui/KyControlButton.h"
#include "ui/KySystemNotifyCell.h"

namespace {

constexpr engine::Color3B kHighlightColor{255, 102, 0};
constexpr float kListShare = 0.8f;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

}  // namespace

int KySystemNotifyLayer::DidShowCount = 0;

KySystemNotifyLayer* KySystemNotifyLayer::create(float width) {
  auto* layer = new KySystemNotifyLayer();
  return engine::finishCreate(layer, layer->initWithWidth(width));
}

KySystemNotifyLayer::~KySystemNotifyLayer() {
  clearProperties();
}

void KySystemNotifyLayer::clearProperties() {
  setNode(nullptr);
  setBackground(nullptr);
  setOpenBTN(nullptr);
  setCloseBTN(nullptr);
  setTableBGBTN(nullptr);
  setTable(nullptr);
  setDataSource(nullptr);
}

engine::Array* KySystemNotifyLayer::notices() {
  // Read afresh on every call, while dataSource_ holds the list of the last reload, which the
  // table rows come from.
  return PomeloManager::SystemNotifys;
}

bool KySystemNotifyLayer::init() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  showingAll_ = showingOne_ = false;
  cellHeight_ = 66;
  engine::Size visible = visibleSize();
  setNode(engine::Node::create());
  node_->setPosition(visible.width / 2, visible.height);
  addChild(node_);
  return true;
}

engine::ControlButton* KySystemNotifyLayer::makeTouchArea(const engine::Size& size, int priority) {
  // An empty sprite makes the button invisible: it serves only as a rectangle that takes touches.
  // It starts disabled, and enableTouches turns it on in the state that needs it.
  KyControlButton* button = KyControlButton::create(engine::Scale9Sprite::create());
  button->setPreferredSize(size);
  button->setTouchPriority(priority);
  button->setTouchEnabled(false);
  return button;
}

bool KySystemNotifyLayer::initWithWidth(float width) {
  if (!init()) return false;
  setWidth(width);
  engine::Size visible = visibleSize();
  float listHeight = kListShare * visible.height;

  if (auto* background =
          engine::Scale9Sprite::createWithSpriteFrameName("notice_top_bg.png", {30, 6, 6, 1})) {
    background->setContentSize({width + 30, listHeight});
    // The bottom edge sits on node_, so the strip extends upwards from it. With node_ at the top
    // of the screen the whole strip is out of view, and lowering node_ pulls it in.
    background->setAnchorPoint({0.5f, 0});
    background->setOpacity(200);
    node_->addChild(background, 0);
  }

  setCloseBTN(makeTouchArea(visible, kClosePriority));
  closeButton_->setPosition(visible.width / 2, visible.height / 2);
  closeButton_->addTargetWithActionForControlEvents(this, &KySystemNotifyLayer::closeOnClick,
                                                    engine::ControlEvent::kTouchUpInside);
  // A child of the layer and not of node_, so it keeps covering the screen while the strip moves.
  addChild(closeButton_);

  setOpenBTN(makeTouchArea({width, cellHeight_}, kOpenPriority));
  // Matches the place of the single row: the table starts 20 points above node_, so a row of 66
  // has its middle at 33 + 20 = 53.
  openButton_->setPosition(0, cellHeight_ / 2 + 20);
  openButton_->addTargetWithActionForControlEvents(this, &KySystemNotifyLayer::openOnClick,
                                                   engine::ControlEvent::kTouchUpInside);
  node_->addChild(openButton_);

  // Keeps touches on the open list from reaching the close button.
  setTableBGBTN(makeTouchArea({width, listHeight}, kTableBackingPriority));
  tableBackground_->setPosition(0, listHeight / 2 + 20);
  node_->addChild(tableBackground_);

  setTable(engine::TableView::create(this, {width, listHeight}));
  table_->setTableDelegate(this);
  table_->setPosition(-width / 2, 20);
  table_->setVerticalFillOrder(engine::TableViewFillOrder::kBottomUp);
  table_->setTouchPriority(kTablePriority);
  table_->setTouchEnabled(false);
  node_->addChild(table_, 2);
  return true;
}

void KySystemNotifyLayer::showOne() {
  engine::Array* list = notices();
  if (!list || DidShowCount >= int(list->count())) return;
  // With the list open the flag stays off, so the two states never hold together; the reload then
  // adds the next notice to the open list as one more row.
  if (!showingAll_) showingOne_ = true;
  reloadData();
}

void KySystemNotifyLayer::showAll() {
  showingAll_ = true;
  showingOne_ = false;
  reloadData();
}

void KySystemNotifyLayer::hide() {
  showingAll_ = showingOne_ = false;
  reloadData();
}

void KySystemNotifyLayer::openOnClick(engine::Ref*, engine::ControlEvent) {
  showAll();
}

void KySystemNotifyLayer::closeOnClick(engine::Ref*, engine::ControlEvent) {
  hide();
}

void KySystemNotifyLayer::enableTouches() {
  // The open and close buttons share a priority, which is harmless because at most one of the two
  // flags is set, so they are never enabled together.
  if (openButton_) openButton_->setTouchEnabled(showingOne_);
  if (closeButton_) closeButton_->setTouchEnabled(showingAll_);
  if (tableBackground_) tableBackground_->setTouchEnabled(showingAll_);
  if (table_) table_->setTouchEnabled(showingAll_);
}

// Moves the strip to its state's place; returns the table's height.
float KySystemNotifyLayer::placeNode() {
  engine::Array* list = notices();
  bool haveNotices = list && list->count() > 0;
  // Without notices a shown state has nothing to place: the strip stays where it is and no hide
  // timer starts. The hidden state goes on, since it needs no list.
  if (!node_ || ((showingAll_ || showingOne_) && !haveNotices)) return 0;
  float visibleHeight = visibleSize().height;
  float top = visibleHeight;
  float tableHeight = 0;
  if (showingAll_) {
    int shown = std::min(int(list->count()), DidShowCount);
    // On a screen 640 high, 2 shown notices give a band of 2 * 66 + 20 = 152, so node_ goes to 488
    // and the table is 132 high. With 10 notices 680 is cut to 512, the table gets 492 and the
    // rest is reached by scrolling.
    float band = std::min(shown * cellHeight_ + 20, kListShare * visibleHeight);
    top = visibleHeight - band;
    tableHeight = band - 20;
  } else if (showingOne_) {
    top = visibleHeight - (cellHeight_ + 20);
    tableHeight = cellHeight_;
    // Runs once, after kShowOneTime; hide then reloads and sends the strip back up.
    schedule(
        kHideKey, [this](float) { hide(); }, 0, 0, kShowOneTime);
  }
  // Ends a move still under way, which would otherwise pull the strip towards its former place at
  // the same time.
  node_->stopAllActions();
  node_->runAction(engine::MoveTo::create(kMoveTime, {node_->getPositionX(), top}));
  return tableHeight;
}

void KySystemNotifyLayer::reloadData() {
  engine::Array* list = notices();
  if (!list) return;
  int length = int(list->count());
  if (showingOne_) {
    // Nothing new to drop down: leaving here keeps the row on show and its running hide timer as
    // they are.
    if (DidShowCount >= length) return;
    ++DidShowCount;
  } else if (DidShowCount < length) {
    ++DidShowCount;
  }
  setDataSource(list);
  enableTouches();
  // Must come before placeNode, which may start this timer anew. A timer left over from a single
  // notice would also close a list opened by a tap on it.
  unschedule(kHideKey);
  float tableHeight = placeNode();
  if (!table_) return;
  table_->setViewSize({width_, tableHeight});
  table_->reloadData();
  table_->setContentOffset({0, 0}, false);
}

engine::Size KySystemNotifyLayer::tableCellSizeForIndex(engine::TableView*, unsigned) {
  return {width_, cellHeight_};
}

unsigned KySystemNotifyLayer::numberOfCellsInTableView(engine::TableView*) {
  if (!dataSource_ || dataSource_->count() == 0) return 0;
  // The counter can exceed the length if the list has become shorter, so the smaller of the two
  // counts.
  if (showingAll_) return unsigned(std::min(int(dataSource_->count()), DidShowCount));
  return showingOne_ ? 1 : 0;
}

engine::TableViewCell* KySystemNotifyLayer::tableCellAtIndex(engine::TableView* table,
                                                             unsigned idx) {
  auto* cell = engine::as<KySystemNotifyCell>(table->dequeueCell());
  if (!cell) cell = KySystemNotifyCell::create(width_, cellHeight_);
  if (!cell || !dataSource_) return cell;
  std::size_t length = dataSource_->count();
  std::size_t index = idx;
  // The list is newest first, so the notices counted as shown are its last DidShowCount elements.
  // With 5 notices and a count of 2, row 0 is element 3, the latest one counted, and row 1 is
  // element 4, the oldest. A single dropped-down row is row 0 too.
  if (DidShowCount >= 0 && length > std::size_t(DidShowCount)) index += length - DidShowCount;
  if (index < length)
    cell->resetData(engine::as<engine::Dictionary>(dataSource_->objectAtIndex(index)));
  return cell;
}

void KySystemNotifyLayer::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
  if (auto* row = engine::as<KySystemNotifyCell>(cell))
    row->getMessage()->setColor(kHighlightColor);
}

void KySystemNotifyLayer::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
  if (auto* row = engine::as<KySystemNotifyCell>(cell)) {
    row->getMessage()->setColor(KySystemNotifyCell::kTextColor);
  }
}

void KySystemNotifyLayer::onEnter() {
  engine::Layer::onEnter();
  // DidShowCount is shared by all layers of this class, so it may have moved on since this table
  // was last filled.
  if (table_) table_->reloadData();
  schedule(&KySystemNotifyLayer::updateMessage, 180.0f, engine::Scheduler::kRepeatForever, 5.0f);
  schedule(&KySystemNotifyLayer::updateShowOne, 30.0f, engine::Scheduler::kRepeatForever, 3.0f);
}

void KySystemNotifyLayer::onExit() {
  unschedule(&KySystemNotifyLayer::updateMessage);
  unschedule(&KySystemNotifyLayer::updateShowOne);
  engine::Layer::onExit();
}

void KySystemNotifyLayer::updateMessage(float) {
  UserDataManager* user = UserDataManager::sharedManager();
  if (!user || !user->getIsLogin()) return;
  PomeloManager::sharedManger()->requestSystemMessage(user->getUid());
}

void KySystemNotifyLayer::updateShowOne(float) {
  showOne();
}
