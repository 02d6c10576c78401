/*
 * Slides a list of table activities in and out when its tab is tapped. What slides hangs on node_,
 * which show() and hide() move between x = -kSlide and 0. The first show() while logged in puts up
 * the cached list and a spinner and requests a fresh one; the answer comes as a notification to
 * handleSeatActivityList, which reloads the table. The table draws its rows from activitys_, so a
 * new list must be set before reloadData().
 */
#include "table/SeatActivityLayer.h"

#include <string>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/ActivityData.h"
#include "data/ActivityDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/ScaleTo.h"
#include "table/SeatActivityCell.h"

SeatActivityLayer* SeatActivityLayer::create(const engine::Size& listSize) {
  auto* layer = new SeatActivityLayer();
  return engine::finishCreate(layer, layer->init(listSize));
}

bool SeatActivityLayer::init(const engine::Size& listSize) {
  if (!engine::Layer::init()) return false;
  // Stored before the table is created, because the row size and new cells are computed from it.
  listSize_ = listSize;
  engine::Node* node = engine::Node::create();
  node->setPosition(0, 0);
  addChild(node);
  setNode(node);

  // The tab gets an empty sprite: it is a 44 × 44 touch area, and the frame and arrow added below
  // supply the picture.
  KyControlButton* tab = KyControlButton::create(engine::Scale9Sprite::create());
  if (!tab) return false;
  tab->setPreferredSize({44, 44});
  tab->setPosition(0, 0);
  tab->addTargetWithActionForControlEvents(this, &SeatActivityLayer::btnOnClick,
                                           engine::ControlEvent::kTouchUpInside);
  node->addChild(tab, 2);
  setBTN(tab);
  if (engine::Sprite* frame =
          engine::Sprite::createWithSpriteFrameName("seat_activity_frame.png")) {
    frame->setAnchorPoint({0, 0.5f});
    frame->setPosition(-17, 0);
    node->addChild(frame, 1);
    setBackground(frame);
  }
  if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("seat_right_mark.png")) {
    arrow->setPosition(0, 0);
    node->addChild(arrow, 2);
    setMark(arrow);
  }
  engine::TableView* table = engine::TableView::create(this, listSize);
  if (!table) return false;
  // Centres the list on the layer's y = 0: a list 300 high spans -150 to 150.
  table->setPosition(13, -listSize.height / 2);
  table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table->setTableDelegate(this);
  table->setTouchPriority(10);
  node->addChild(table, 1);
  setTable(table);

  // The badge stays on the tab's place while the panel slides.
  if (engine::Scale9Sprite* badge =
          engine::Scale9Sprite::createWithSpriteFrameName("redpoint.png")) {
    badge->setPosition(-5, 28);
    addChild(badge, 5);
    setUnreadActivityBG(badge);
  }
  if (engine::Label* count = engine::Label::create("!", "Arial", 17)) {
    count->setColor({255, 255, 255});
    count->setPosition(-5, 28);
    addChild(count, 6);
    setUnreadActivity(count);
  }
  // Needs both badge parts in place. It gives the badge its first state: "!" while no list is
  // known, hidden once there is one.
  setUnreadActivityCount(0);
  if (engine::Label* tips = engine::Label::create("暂无牌局活动", "Arial", 24)) {
    tips->setColor({187, 165, 90});
    tips->setPosition(listSize.width / 2 + 6, 0);
    tips->setVisible(false);
    node->addChild(tips, 2);
    setTips(tips);
  }
  return true;
}

void SeatActivityLayer::onEnter() {
  engine::Layer::onEnter();
  // Answers are heard only between onEnter and onExit; onExit removes the observer again.
  engine::NotificationCenter::getInstance()->addObserver(
      this, &SeatActivityLayer::handleSeatActivityList,
      ActivityDataManager::kDidGetSeatActivityList);
}

void SeatActivityLayer::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  engine::Layer::onExit();
}

void SeatActivityLayer::show(bool animated) {
  isShowing = true;
  // Stops a slide still under way, so a quick second tap does not leave two moves working on the
  // node.
  node_->stopAllActions();
  if (animated) {
    if (mark_) {
      mark_->stopAllActions();
      mark_->runAction(engine::ScaleTo::create(kSlideSeconds, -1, 1));
    }
    node_->runAction(engine::MoveTo::create(kSlideSeconds, {-kSlide, 0}));
  } else {
    if (mark_) mark_->setScaleX(-1);
    node_->setPosition(-kSlide, 0);
  }
  // Without a login needsRequest stays true, so a later show() tries again. Once the request is
  // made, reopening the panel does not repeat it.
  if (needsRequest && UserDataManager::sharedManager()->getIsLogin()) {
    ActivityDataManager* manager = ActivityDataManager::sharedManager();
    setActivitys(manager->getSeatActivitys());
    reloadData();
    needsRequest = false;
    // The spinner goes up before the request, so even an answer delivered at once would find it
    // and take it down.
    showLoading();
    manager->requestSeatActivityList();
  }
  // An open panel needs no badge; hide() decides about it anew.
  if (unreadActivityBG_) unreadActivityBG_->setVisible(false);
  if (unreadActivity_) unreadActivity_->setVisible(false);
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer)
    bridge->onEvent("action_slide");
}

void SeatActivityLayer::hide(bool animated) {
  isShowing = false;
  node_->stopAllActions();
  if (animated) {
    if (mark_) mark_->runAction(engine::ScaleTo::create(kSlideSeconds, 1, 1));
    node_->runAction(engine::MoveTo::create(kSlideSeconds, {0, 0}));
  } else {
    if (mark_) mark_->setScaleX(1);
    node_->setPosition(0, 0);
  }
  // With a known list the count 0 hides the badge. If no list has arrived yet, the "!" that show()
  // hid comes back.
  setUnreadActivityCount(0);
}

void SeatActivityLayer::btnOnClick(engine::Ref*, engine::ControlEvent) {
  if (isShowing) {
    hide(true);
  } else {
    show(true);
  }
}

// The count matters only once the manager has a list: 3 shows "3" and 0 hides the badge. Before
// that "!" is shown whatever the count.
void SeatActivityLayer::setUnreadActivityCount(int count) {
  const bool listKnown = ActivityDataManager::sharedManager()->getSeatActivitys() != nullptr;
  const bool visible = listKnown ? count > 0 : true;
  if (unreadActivityBG_) unreadActivityBG_->setVisible(visible);
  if (!unreadActivity_) return;
  unreadActivity_->setVisible(visible);
  unreadActivity_->setString(listKnown ? std::to_string(count) : "!");
}

void SeatActivityLayer::reloadData() {
  table_->reloadData();
  // The hint for an empty list also appears when no list has been set at all.
  if (tips_) tips_->setVisible(!activitys_ || activitys_->count() == 0);
}

void SeatActivityLayer::showLoading() {
  if (loading_) return;
  SimpleLoadingLayer* spinner = SimpleLoadingLayer::create(false, nullptr);
  if (!spinner) return;
  if (table_) {
    const engine::Size size = table_->getViewSize();
    // The table's position is its lower left corner, so half the view size is added. A 240 × 300
    // list at (13, -150) puts the spinner at (133, 0).
    spinner->setPosition(table_->getPosition() + engine::Vec2{size.width / 2, size.height / 2});
  }
  node_->addChild(spinner, 5);
  setLoading(spinner);
}

void SeatActivityLayer::hideLoading() {
  if (!loading_) return;
  loading_->removeFromParent();
  // Clearing the reference lets showLoading create a new spinner; while it is set, showLoading
  // returns early.
  setLoading(nullptr);
}

// Reads the list from the manager, not from the notification's object. A list that arrives before
// the panel was opened also clears needsRequest, so the first show() then sends no request.
void SeatActivityLayer::handleSeatActivityList(engine::Ref*) {
  hideLoading();
  setActivitys(ActivityDataManager::sharedManager()->getSeatActivitys());
  reloadData();
  needsRequest = false;
}

engine::Size SeatActivityLayer::cellSizeForTable(engine::TableView*) {
  return {listSize_.width, kRowHeight};
}

unsigned SeatActivityLayer::numberOfCellsInTableView(engine::TableView*) {
  return activitys_ ? unsigned(activitys_->count()) : 0;
}

engine::TableViewCell* SeatActivityLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  // Reuses a row that scrolled out of view if there is one; a null from dequeueCell stays null
  // through the cast and leads to a new cell.
  auto* cell = dynamic_cast<SeatActivityCell*>(table->dequeueCell());
  if (!cell) cell = SeatActivityCell::create(listSize_.width, kRowHeight);
  if (!cell) return nullptr;
  ActivityData* activity = nullptr;
  if (activitys_ && idx < activitys_->count()) {
    activity = dynamic_cast<ActivityData*>(activitys_->objectAtIndex(idx));
  }
  cell->resetData(activity);
  return cell;
}

// Rows do not react to taps.
void SeatActivityLayer::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
