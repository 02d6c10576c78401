/*
 * Shows the message list in a dimmed, full-screen dialog and keeps it in step with
 * MessageDataManager. onEnter shows the list the manager already holds, then requests a new one;
 * the notification handlers swap in the manager's current list and reload. The table pulls counts,
 * heights and rows from this object, all resting on messages_ and on showMoreCells_, the IDs of
 * the expanded messages. A tap on a row expands it in place, while a press on its button is passed
 * on to the layer's delegate.
 */
#include "ui/KySystemMessageLayer.h"

#include <algorithm>

#include "data/MessageDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RichLabel.h"

namespace {

constexpr engine::Color3B kTextColor{187, 165, 90};

}  // namespace

KySystemMessageLayer* KySystemMessageLayer::create() {
  auto* layer = new KySystemMessageLayer();
  return engine::finishCreate(layer, layer->init());
}

KySystemMessageLayer::~KySystemMessageLayer() {
  // The table holds this object as data source and delegate, and may outlive the release below as
  // a child of the node, so both links are cut first.
  if (table_) {
    table_->setDataSource(nullptr);
    table_->setTableDelegate(nullptr);
  }
  clearProperties();
  // clearProperties leaves this array alone, so it is dropped separately.
  setShowMoreCells(nullptr);
}

void KySystemMessageLayer::clearProperties() {
  setBackground(nullptr);
  setNode(nullptr);
  setCloseBTN(nullptr);
  setTable(nullptr);
  setTipsLabel(nullptr);
  setMessages(nullptr);
  setLoading(nullptr);
  setDelegate(nullptr);
}

bool KySystemMessageLayer::init() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  setShowMoreCells(engine::Array::create());
  engine::Director* director = engine::Director::getInstance();
  engine::Size visible = director->getVisibleSize();
  engine::Vec2 origin = director->getVisibleOrigin();
  // Leaves at least 20 points free on each side: a visible width of 640 gives a panel of at most
  // 600.
  const float width = std::min(visible.width - 40, kMaximumWidth);
  setContentSize(visible);

  // Has no action attached; it covers the visible area to take touches meant for whatever lies
  // beneath the dialog.
  engine::ControlButton* blocker = engine::ControlButton::create();
  blocker->setPreferredSize(visible);
  blocker->setAnchorPoint({0, 0});
  blocker->setPosition(origin);
  blocker->setTouchPriority(kBlockerPriority);
  addChild(blocker, 0);
  auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  dim->setPosition(origin);
  addChild(dim, 0);

  // The origin of this node is the middle of the visible area, so the positions of the panel's
  // parts below are offsets from the centre and may be negative.
  setNode(engine::Node::create());
  node_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(node_, 1);

  if (auto* panel = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                    {100, 90, 49, 18})) {
    panel->setContentSize({width, 420});
    node_->addChild(panel, 1);
  }

  KyControlButton* close = KyControlButton::create(
      engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1}));
  close->setPreferredSize({73, 73});
  close->addTargetWithActionForControlEvents(this, &KySystemMessageLayer::closeOnClick,
                                             engine::ControlEvent::kTouchUpInside);
  // Hangs over the upper right corner: for a panel 600 wide the centre is at (285, 200), while the
  // panel ends at 300 and 210.
  close->setPosition(width / 2 - 15, 200);
  close->setTouchPriority(kPanelPriority);
  node_->addChild(close, 4);
  setCloseBTN(close);

  auto* title = engine::RichLabel::create("[b]消息中心[/b]", "Arial", 30);
  // From (140, 108, 7) at the bottom up to (215, 217, 64).
  title->enableGradient({215, 217, 64}, {140, 108, 7});
  title->setPosition(0, 177);
  node_->addChild(title, 3);

  engine::TableView* table = engine::TableView::create(this, {width - 60, 330});
  table->setTableDelegate(this);
  table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table->setTouchPriority(kPanelPriority);
  // For a panel 600 wide the table is 540 wide and spans x -270 to 270 and y -180 to 150, which
  // leaves the title at 177 clear above it.
  table->setPosition(-width / 2 + 30, -180);
  node_->addChild(table, 1);
  setTable(table);

  auto* tips = engine::Label::create("当前暂无新消息", "Arial", 22);
  tips->setPosition(0, 0);
  tips->setColor(kTextColor);
  // Hidden until reloadData has looked at a list, so the dialog doesn't claim to be empty
  // beforehand.
  tips->setVisible(false);
  node_->addChild(tips, 2);
  setTipsLabel(tips);
  return true;
}

void KySystemMessageLayer::onEnter() {
  engine::Layer::onEnter();
  auto* centre = engine::NotificationCenter::getInstance();
  // Observers are added before the request at the end, so that even a reply posted during that
  // call is received.
  centre->addObserver(this, &KySystemMessageLayer::handleMessageList,
                      MessageDataManager::kDidGetMessageList);
  centre->addObserver(this, &KySystemMessageLayer::handleMessageListFailed,
                      MessageDataManager::kGetMessageListFailed);
  centre->addObserver(this, &KySystemMessageLayer::handleReceiveMessage,
                      MessageDataManager::kDidReceiveMessage);
  if (!UserDataManager::sharedManager()->getIsLogin()) {
    reloadData();  // an empty list says so
    return;
  }
  MessageDataManager* manager = MessageDataManager::sharedManager();
  // Comes before the request because the handlers take the spinner down; started afterwards, it
  // could stay up after an immediate reply.
  showLoading();
  setMessages(manager->getMessages());
  reloadData();
  manager->setUnreadCount(0);
  manager->requestMessageList();
}

void KySystemMessageLayer::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  engine::Layer::onExit();
}

void KySystemMessageLayer::reloadData() {
  if (table_) {
    // A list that arrives in an empty table shows its top (the table
    // would keep the offset of the empty list, which shows the bottom).
    const bool wasEmpty = table_->getNumberOfCells() == 0;
    table_->reloadData();
    // wasEmpty has to be read before the reload. A table that already had rows keeps its offset,
    // so a refresh doesn't throw the reader back to the top.
    if (wasEmpty && table_->getNumberOfCells() > 0) {
      table_->setContentOffset({0, table_->minContainerOffset().y}, false);
    }
  }
  if (tipsLabel_) tipsLabel_->setVisible(!messages_ || messages_->count() == 0);
}

void KySystemMessageLayer::showLoading() {
  // loading_ doubles as the flag that a spinner is up, so repeated calls don't stack a second one.
  if (loading_ || !node_ || !table_) return;
  SimpleLoadingLayer* spinner = SimpleLoadingLayer::create(false, nullptr);
  if (!spinner) return;
  engine::Size size = table_->getViewSize();
  // The table's position is its lower left corner; adding half the view size gives the centre,
  // (-270, -180) + (270, 165) = (0, -15) for a panel 600 wide.
  spinner->setPosition(table_->getPosition() + engine::Vec2(size.width / 2, size.height / 2));
  setLoading(spinner);
  node_->addChild(spinner, 5);
}

void KySystemMessageLayer::hideLoading() {
  if (loading_) loading_->removeFromParent();
  setLoading(nullptr);
}

void KySystemMessageLayer::closeOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->systemMessageLayerDidClickClose(this);
  } else {
    // Must stay the last step, since leaving the parent may destroy this layer.
    removeFromParent();
  }
}

void KySystemMessageLayer::handleMessageList(engine::Ref*) {
  hideLoading();
  MessageDataManager* manager = MessageDataManager::sharedManager();
  setMessages(manager->getMessages());
  reloadData();
  // Rows choose their colour from getDidRead as they are filled, so the messages are reported read
  // after the reload; the other way round, new ones could come up grey at once.
  manager->didReadAllMessage();
}

void KySystemMessageLayer::handleMessageListFailed(engine::Ref*) {
  // A failed request still shows what the manager holds, but doesn't mark it as read.
  hideLoading();
  setMessages(MessageDataManager::sharedManager()->getMessages());
  reloadData();
}

void KySystemMessageLayer::handleReceiveMessage(engine::Ref*) {
  hideLoading();
  setMessages(MessageDataManager::sharedManager()->getMessages());
  reloadData();
}

void KySystemMessageLayer::systemMessageCellDidClickedButton(KySystemMessageCell* cell) {
  if (delegate_) delegate_->systemMessageLayerDidClickCellBTN(this, cell);
}

// Gives null for a missing list or an index past its end; the callers below check for it or pass
// it on to code that does.
MessageData* KySystemMessageLayer::messageAt(unsigned idx) const {
  if (!messages_ || idx >= messages_->count()) return nullptr;
  return engine::as<MessageData>(messages_->objectAtIndex(idx));
}

float KySystemMessageLayer::tableWidth() const {
  return table_ ? table_->getViewSize().width : 0;
}

// Expansion is kept by message ID and not in the cell or by index, because cells are reused and
// rows move when the list changes. A message without an ID counts as collapsed.
bool KySystemMessageLayer::isExpanded(MessageData* message) const {
  return message && message->getID() && showMoreCells_ &&
         showMoreCells_->containsObject(message->getID());
}

unsigned KySystemMessageLayer::numberOfCellsInTableView(engine::TableView*) {
  return messages_ ? unsigned(messages_->count()) : 0;
}

engine::Size KySystemMessageLayer::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
  const float width = tableWidth();
  MessageData* message = messageAt(idx);
  if (!message) return {width, kDefaultRowHeight};
  // Must match the height resetData gives the cell: both use maxHeight or minHeight for the same
  // width, or rows would overlap or leave gaps.
  return {width, isExpanded(message) ? message->maxHeight(width) : message->minHeight(width)};
}

engine::TableViewCell* KySystemMessageLayer::tableCellAtIndex(engine::TableView* table,
                                                              unsigned idx) {
  auto* cell = engine::as<KySystemMessageCell>(table->dequeueCell());
  if (!cell) {
    cell = KySystemMessageCell::create(tableWidth(), kDefaultRowHeight);
    if (!cell) return nullptr;
    // Needed for new cells only; a dequeued one keeps the delegate and width it was created with.
    cell->setDelegate(this);
  }
  MessageData* message = messageAt(idx);
  cell->resetData(message, isExpanded(message));
  return cell;
}

void KySystemMessageLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  if (cell) expandRow(cell->getIdx());
}

void KySystemMessageLayer::expandRow(unsigned idx) {
  MessageData* message = messageAt(idx);
  const float width = tableWidth();
  if (!message || !message->getID() || isExpanded(message)) return;
  // Equal heights mean the collapsed row already shows the whole message.
  if (message->maxHeight(width) <= message->minHeight(width)) return;

  // The ID goes in before the reload, which asks isExpanded for the new height and text. The
  // offset is also read first, as reloading may move it.
  showMoreCells_->addObject(message->getID());
  const float remembered = table_->getContentOffset().y;
  reloadData();
  const float viewHeight = table_->getViewSize().height;
  const float contentHeight = table_->getContentSize().height;
  const float rowTop = table_->offsetFromIndex(idx).y + message->maxHeight(width);
  float offset = 0;
  // Offsets count from the bottom of the content. With a view of 330, a row top at 850 and a
  // remembered offset of -500, the top would sit at 350, out of sight, so the offset becomes 330 -
  // 850 = -520.
  if (rowTop + remembered > viewHeight) {
    offset = viewHeight - rowTop;  // the row's top edge at the top of the view
  } else {
    const float lowest = viewHeight - contentHeight;
    // Content of 200 in a view of 330 gives lowest = 130, which keeps the rows at the top. That
    // case is split off because std::clamp needs its lower bound not to exceed the upper; content
    // of 900 clamps to -570..0.
    offset = lowest > 0 ? lowest : std::clamp(remembered, lowest, 0.0f);
  }
  table_->setContentOffset({0, offset}, false);
}
