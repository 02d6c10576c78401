/*
 * Shows a modal popup with a horizontal row of daily tasks above a scrolling announcement. init
 * fixes the panel size first, then adds blocker, dimmer, panel, table and notice, whose positions
 * are relative to the popup's centre. The table calls back for its columns, which read the
 * attendance data. If the announcement is still empty, a timer polls the app bridge until text
 * arrives. The close button removes the whole layer.
 */
#include "features/EverydayTaskLayer.h"

#include <algorithm>

#include "app/GameApplicationBridge.h"
#include "data/TaskData.h"
#include "data/TaskDataManager.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/EverydayTaskCell.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kTitleTop{140, 108, 7};
constexpr engine::Color3B kTitleBottom{215, 217, 64};
constexpr engine::Color3B kNoticeColor{187, 165, 90};
constexpr float kNoticeViewHeight = 80;

}  // namespace

EverydayTaskLayer* EverydayTaskLayer::create() {
  auto* layer = new EverydayTaskLayer();
  return engine::finishCreate(layer, layer->init());
}

EverydayTaskLayer::~EverydayTaskLayer() {
  unscheduleAllSelectors();
  // The data source must be detached before clearProperties sets table_ to null. The table is also
  // a child node, so it may live on after this object's own reference is gone.
  if (table_) table_->setDataSource(nullptr);
  clearProperties();
}

// The setters drop the references held; delegate_ is a plain pointer and is just reset. As init
// calls this too, a delegate has to be set after create().
void EverydayTaskLayer::clearProperties() {
  setNode(nullptr);
  setTitle(nullptr);
  setCancelBTN(nullptr);
  setTable(nullptr);
  setScrollView(nullptr);
  setNotice(nullptr);
  setDataSource(nullptr);
  delegate_ = nullptr;
}

// Keeps 20 points free on both sides until the maximum is reached: a visible width of 800 gives
// 760, provided the maximum is not smaller.
float EverydayTaskLayer::panelWidthFor(float visibleWidth) {
  return visibleWidth - 40 >= kMaxPanelWidth ? kMaxPanelWidth : visibleWidth - 40;
}

// Without a bridge the result is empty, which addNotice and updateTip treat the same as an
// announcement that has not arrived.
std::string EverydayTaskLayer::announcement() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  return bridge ? bridge->getAnnouncement() : std::string();
}

bool EverydayTaskLayer::init() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // Set before the add methods run, since panel, table, columns and notice all derive their widths
  // from it.
  panelWidth_ = panelWidthFor(visible.width);
  panelHeight_ = 430;
  setContentSize(visible);

  // Nothing under the popup reacts while it is up.
  KyControlButton* blocker = KyControlButton::create(engine::Scale9Sprite::create());
  if (blocker) {
    blocker->setPreferredSize(visible);
    blocker->setAnchorPoint({0.5f, 0.5f});
    blocker->setPosition(0, 0);
    blocker->setTouchPriority(kBlockerTouchPriority);
    addChild(blocker, 0);
  }
  engine::LayerColor* dimmer =
      engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  // The layer's origin is the popup's centre, so the dimmer starts half a screen to the left and
  // below to cover the visible area.
  dimmer->setPosition(-visible.width / 2, -visible.height / 2);
  addChild(dimmer, 0);

  setNode(engine::Node::create());
  addChild(node_, 1);
  // The panel goes into node_, while the table is added to the layer itself at the same order 1.
  // Adding node_ first puts the table after it.
  addPanel(visible);
  addTable();
  addNotice();
  return true;
}

void EverydayTaskLayer::addPanel(const engine::Size&) {
  if (auto* panel = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                    {100, 90, 49, 18})) {
    panel->setContentSize({panelWidth_, panelHeight_});
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(0, 0);
    node_->addChild(panel, 1);
  }
  auto* closeFrame =
      engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1});
  setCancelBTN(closeFrame ? KyControlButton::create(closeFrame) : nullptr);
  if (cancelBTN_) {
    cancelBTN_->setPreferredSize({73, 73});
    // With a centred anchor the 73-point button sticks out over the corner: 36.5 - 15 = 21.5
    // points past the right edge, and 205 + 36.5 - 215 = 26.5 above the top of the 430-high panel.
    cancelBTN_->setPosition(panelWidth_ / 2 - 15, 205);
    cancelBTN_->setTouchPriority(kControlTouchPriority);
    cancelBTN_->addTargetWithActionForControlEvents(this, &EverydayTaskLayer::cancelOnClick,
                                                    engine::ControlEvent::kTouchUpInside);
    node_->addChild(cancelBTN_, 4);
  }
  setTitle(engine::RichLabel::create(kTitleText, ButtonHelper::kFontName, 30));
  title_->enableGradient(kTitleTop, kTitleBottom);
  title_->setPosition(0, 182);
  node_->addChild(title_, 3);
}

void EverydayTaskLayer::addTable() {
  setTable(engine::TableView::create(this, {panelWidth_ - 40, kRowHeight}));
  if (!table_) return;
  // Starts 20 points inside the panel's left edge; being 40 narrower than the panel, the table
  // leaves the same margin on the right.
  table_->setPosition(-panelWidth_ / 2 + 20, -70);
  table_->setTouchEnabled(true);
  table_->setDirection(engine::ScrollViewDirection::kHorizontal);
  table_->setTouchPriority(kControlTouchPriority);
  addChild(table_, 1);
  setDataSource(TaskDataManager::sharedManager()->allAttendanceData());
}

void EverydayTaskLayer::addNotice() {
  std::string text = announcement();
  if (text.empty()) {
    // The waiting text fills the notice at once, and the timer is started only in this case.
    text = kWaitingText;
    schedule(&EverydayTaskLayer::updateTip, kPollInterval);
  }
  // The text is 20 points narrower than its box, which is the panel less 58, so 10 points stay
  // free on either side.
  const float noticeWidth = panelWidth_ - 78;
  setNotice(engine::RichLabel::create(text, ButtonHelper::kFontName, 22, {noticeWidth, 0},
                                      engine::TextHAlignment::kCenter,
                                      engine::TextVAlignment::kCenter));
  notice_->setFillColor(kNoticeColor);
  notice_->setAnchorPoint({0, 0.5f});
  notice_->setPosition(0, 0);

  if (auto* box = engine::Scale9Sprite::createWithSpriteFrameName("xuecao_jiesuan_fanshu.png",
                                                                  {24, 24, 1, 1})) {
    box->setContentSize({panelWidth_ - 58, 100});
    box->setAnchorPoint({0.5f, 0});
    box->setPosition(0, -180);
    node_->addChild(box, 2);
  }
  setScrollView(engine::ScrollView::create({noticeWidth, kNoticeViewHeight}));
  scrollView_->getContainer()->addChild(notice_, 2);
  scrollView_->setContentSize(notice_->getContentSize());
  // The box spans y -180 to -80 and this 80-high view spans -170 to -90, again 10 points inside
  // it. A change to one needs the matching change to the other.
  scrollView_->setPosition(-noticeWidth / 2, -170);
  scrollView_->setDirection(engine::ScrollViewDirection::kVertical);
  scrollView_->setTouchEnabled(true);
  scrollView_->setTouchPriority(kNoticeTouchPriority);
  scrollView_->setContentOffset({0, kNoticeViewHeight - notice_->getContentSize().height}, false);
  node_->addChild(scrollView_, 3);
}

// Polling ends in two ways: the notice is gone, or a text has come. An empty answer leaves the
// timer running for another try.
void EverydayTaskLayer::updateTip(float) {
  if (!notice_) {
    unschedule(&EverydayTaskLayer::updateTip);
    return;
  }
  std::string text = announcement();
  if (text.empty()) return;
  unschedule(&EverydayTaskLayer::updateTip);
  notice_->setString(text);
}

void EverydayTaskLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  // Has to stay the last statement: the parent may hold the last reference, and the layer is then
  // destroyed here.
  removeFromParent();
}

// ------------------------------------------------------------ rows

unsigned EverydayTaskLayer::numberOfCellsInTableView(engine::TableView*) {
  // The count is cast because std::min needs both arguments to be of one type. A null source gives
  // an empty table.
  return dataSource_ ? std::min(unsigned(dataSource_->count()), kMaxRows) : 0;
}

engine::Size EverydayTaskLayer::tableCellSizeForIndex(engine::TableView*, unsigned) {
  // A quarter of the table's width puts four columns in view: a 760 panel has a 720 table and
  // columns of 180. tableCellAtIndex must create its cells with the same size.
  return {(panelWidth_ - 40) / 4, kRowHeight};
}

engine::TableViewCell* EverydayTaskLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<TaskTableCell>(table->dequeueCell());
  if (!cell) cell = EverydayTaskCell::create((panelWidth_ - 40) / 4, kRowHeight);
  if (!cell) return nullptr;
  auto* task = dataSource_ && idx < dataSource_->count()
                   ? engine::as<TaskData>(dataSource_->objectAtIndex(idx))
                   : nullptr;
  if (task) {
    cell->resetData(task);
    // Passed on at every fill, so a delegate set later also reaches reused cells; a null one
    // leaves the cell's present delegate in place.
    if (delegate_) cell->setDelegate(delegate_);
  }
  return cell;
}
