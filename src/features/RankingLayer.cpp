/*
 * Assembles a modal standings window and keeps it in step with RaceDataManager. Init builds the
 * layers from back to front, subscribes to the list notification, and then either draws the list
 * already held or requests one. A notification leads to reloadData, which pulls the list and the
 * player's entry from the manager and passes them to the table and the fixed line. Geometry comes
 * from listWidth and listLeft, so frame, columns and list share one width.
 */
#include "features/RankingLayer.h"

#include <algorithm>

#include "data/RaceDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/KyMenuItem.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr engine::Color3B kOwnPlaceColor{28, 28, 28};

}  // namespace

RankingLayer* RankingLayer::create() {
  auto* layer = new RankingLayer();
  return engine::finishCreate(layer, layer->init());
}

// Pairs with the addObserver in init; otherwise the notification centre would still hold a handler
// for a destroyed layer.
RankingLayer::~RankingLayer() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// A visible width of 700 gives 490 with a left edge of 105; at 1000 the cap applies and gives 550
// with a left edge of 225.
float RankingLayer::listWidth(float visibleWidth) {
  return float(std::min(0.7 * double(visibleWidth), 550.0));
}

float RankingLayer::listLeft(float visibleWidth) {
  return (visibleWidth - listWidth(visibleWidth)) / 2;
}

bool RankingLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  float panel = listWidth(visible.width);
  float left = listLeft(visible.width);
  addBlocker(visible);
  addFrame(visible, panel);
  addHeader(visible, panel, left);

  // The list spans from 55 to H − 125, which is exactly where the 40-point strip of the own line,
  // centred on H − 105, begins.
  setTableView(RankingTableView::create({panel, visible.height - 180}));
  if (tableView_) {
    tableView_->setPosition(left, 55);
    tableView_->getTable()->setTouchPriority(kControlPriority);
    addChild(tableView_, 2);
  }
  addSelfLine(visible, panel, left);

  RaceDataManager* race = RaceDataManager::sharedManager();
  // Subscribed before the request, so an answer delivered during the call is not missed, and after
  // the views are built, because the handler uses them.
  engine::NotificationCenter::getInstance()->addObserver(this, &RankingLayer::handleRaceRankingList,
                                                         RaceDataManager::kDidGetRaceRankingList);
  if (race->getRankings()) {
    reloadData();
  } else {
    race->requestRaceRankingList();
  }
  return true;
}

// Dims the screen and covers it with an item that has no action, to catch touches meant for what
// lies below. kControlPriority must stay below kBlockerPriority: lower numbers are served first,
// so the list and the close button get their touches before the blocker does.
void RankingLayer::addBlocker(const engine::Size& visible) {
  addChild(engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height), 0);
  KyMenuItem* catcher = KyMenuItem::create();
  catcher->setContentSize(visible);
  catcher->setAnchorPoint({0, 0});
  catcher->setPosition(0, 0);
  engine::Menu* menu = engine::Menu::createWithItem(catcher);
  menu->setPosition(0, 0);
  menu->setTouchPriority(kBlockerPriority);
  addChild(menu, 0);
}

void RankingLayer::addFrame(const engine::Size& visible, float panel) {
  if (auto* frame = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                    {124, 99, 1, 1})) {
    frame->setContentSize({panel + 50, visible.height - 50});
    frame->setPosition(visible.width / 2, visible.height / 2);
    addChild(frame, 1);
  }
  if (KyControlButton* close = KyControlButton::create(
          engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1}))) {
    close->setPreferredSize({73, 73});
    // Ten points right of the list's edge: with W = 1000 and a list of 550 the button is centred
    // on 785, inside the frame's right edge at 800.
    close->setPosition(visible.width / 2 + panel / 2 + 10, visible.height - 35);
    close->setTouchPriority(kControlPriority);
    close->addTargetWithActionForControlEvents(this, &RankingLayer::closeOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    addChild(close, 3);
  }
}

void RankingLayer::addHeader(const engine::Size& visible, float panel, float left) {
  float y = visible.height - 60;
  for (double share : {0.12, 0.74}) {
    if (auto* separator = engine::Sprite::createWithSpriteFrameName("match_tankuang_fenge.png")) {
      separator->setPosition(float(left + share * panel), y);
      addChild(separator, 2);
    }
  }
  // Only the first entry names std::pair; it fixes the element type that the braced entries after
  // it convert to. With left 225 and panel 550 the captions land at 258, 456 and 698.
  for (auto [text, share] : {std::pair{"名次", 0.06}, {"昵称", 0.42}, {"比赛积分", 0.86}}) {
    engine::Label* label = engine::Label::create(text, "Arial", 24);
    label->setColor(kCaptionColor);
    label->setPosition(float(left + share * panel), y);
    addChild(label, 2);
  }
}

void RankingLayer::addSelfLine(const engine::Size& visible, float panel, float left) {
  float y = visible.height - 105;
  setSelfCell(RankingTableCell::create(panel));
  if (selfCell_) {
    selfCell_->setAnchorPoint({0.5f, 0.5f});
    // Lets the centred anchor take effect, so the cell lines up with the strip, which is placed at
    // the same point.
    selfCell_->ignoreAnchorPointForPosition(false);
    selfCell_->setPosition(visible.width / 2, y);
    addChild(selfCell_, 3);
  }
  if (auto* badge = engine::Sprite::createWithSpriteFrameName("match_wanjiamingci.png")) {
    badge->setPosition(float(left + 0.06 * panel), y);
    addChild(badge, 2);
  }
  if (auto* strip = engine::Scale9Sprite::createWithSpriteFrameName("paihang_geren_bg.png",
                                                                    {100, 20, 43, 1})) {
    strip->setContentSize({panel, 40});
    strip->setPosition(visible.width / 2, y);
    addChild(strip, 2);
  }
}

void RankingLayer::reloadData() {
  if (!tableView_) return;
  RaceDataManager* race = RaceDataManager::sharedManager();
  // Takes a counted reference to the manager's array, not a copy, so the list stays alive here
  // even if the manager lets go of it.
  setDataSource(race->getRankings());
  setSelfRank(race->getSelfRank());
  tableView_->setRankings(dataSource_);
  tableView_->reloadData();
  // Without an own entry the table is still refreshed and the fixed line is left as it is.
  if (!selfCell_ || !selfRank_) return;
  selfCell_->resetData(selfRank_);
  // The own place sits on a light badge: dark text there, whatever the place.
  selfCell_->getRanking()->setColor(kOwnPlaceColor);
  // These colours must follow resetData, so that they win over whatever the cell picks for the
  // place.
  selfCell_->getNickName()->setColor(kCaptionColor);
  selfCell_->getScore()->setColor(kCaptionColor);
}

void RankingLayer::handleRaceRankingList(engine::Ref*) {
  reloadData();
}

void RankingLayer::closeOnClick(engine::Ref*, engine::ControlEvent) {
  // The parent may hold the last reference, so the layer can be destroyed by this call and nothing
  // may use it afterwards.
  removeFromParent();
}
