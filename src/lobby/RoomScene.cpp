/*
 * Builds the parts that the room lists share and routes their events to other screens. The scene
 * serves as the table's data source and delegate, the bar's delegate and the target of its own
 * buttons, so what the player touches comes back here as a virtual call a list can override.
 * Drawing order matters between the pieces, which is why each addChild passes a z-order. The
 * player record is not kept here: the relief check and the bar's refresh read it from
 * UserDataManager each time they run.
 */
#include "lobby/RoomScene.h"

#include <algorithm>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/GoodsData.h"
#include "data/PlayerData.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kTitleTop{242, 216, 117};
constexpr engine::Color3B kTitleBottom{149, 135, 74};

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

}  // namespace

// The references are dropped in the body because the members' own destructors run only after it,
// which would be too late: the scene has to let go of its pieces before the sprite sheets are
// released.
RoomScene::~RoomScene() {
  setBackground(nullptr);
  setProfile(nullptr);
  setBackBTN(nullptr);
  setInfoBTN(nullptr);
  setTableView(nullptr);
  setDataSource(nullptr);
  releaseSpriteSheets();
}

bool RoomScene::init() {
  if (!KyScene::init()) return false;
  useSpriteSheet("room_pack.plist");
  sceneName = "RoomScene";
  backgroundMusic = "";
  const engine::Size visible = visibleSize();

  if (RoomBackgroundLayer* backdrop = RoomBackgroundLayer::create()) {
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    addChild(backdrop, 0);
    setBackground(backdrop);
  }
  if (KyControlButton* back = ButtonHelper::createBackButton()) {
    back->setPosition(40, visible.height - 50);
    back->setTouchPriority(kButtonPriority);
    back->addTargetWithActionForControlEvents(this, &RoomScene::backButtonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(back, kBackZOrder);
    setBackBTN(back);
  }
  // The table starts above the player bar and ends the same distance below the top: on a screen
  // 480 high it is 302 high and spans 89 to 391.
  engine::TableView* table =
      engine::TableView::create(this, {visible.width, visible.height - kTableMargin});
  // A missing table does not fail the scene, which still opens with its back button.
  // getTableView() then stays null, so code that uses it has to check, as centreRow does.
  if (!table) {
    engine::log("Warning: RoomScene::init: table == NULL");
    return true;
  }
  table->setDirection(engine::ScrollViewDirection::kHorizontal);
  table->setPosition(0, kTableBottom);
  table->setTableDelegate(this);
  table->setTouchPriority(kTablePriority);
  addChild(table, kTableZOrder);
  setTableView(table);
  return true;
}

void RoomScene::onEnter() {
  KyScene::onEnter();
  // Observed before the relief check, so that a profile arriving as a consequence of it finds
  // handleProfile in place.
  engine::NotificationCenter::getInstance()->addObserver(this, &RoomScene::handleProfile,
                                                         UserDataManager::kDidGetProfile);
  checkUserInfo();
}

// ------------------------------------------------------------ the lists' pieces

void RoomScene::addTitle(const char* markup) {
  const engine::Size visible = visibleSize();
  // A missing frame leaves out only that piece. The z-orders 2, 3 and 4 put the strip under the
  // rail and the title over both.
  if (engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName("all_bg_top.png")) {
    strip->setAnchorPoint({0.5f, 1});
    strip->setPosition(visible.width / 2, visible.height + 10);
    addChild(strip, 2);
  }
  if (engine::Sprite* rail = engine::Sprite::createWithSpriteFrameName("all_bg_wood.png")) {
    rail->setAnchorPoint({0.5f, 1});
    rail->setPosition(visible.width / 2, visible.height);
    addChild(rail, 3);
  }
  engine::RichLabel* title = engine::RichLabel::create(markup, ButtonHelper::kFontName, 52);
  title->enableGradient(kTitleTop, kTitleBottom);
  title->enableShadow({0, 0}, {0, 0, 0, 255}, 2);
  title->setPosition(visible.width / 2, visible.height - 50);
  addChild(title, 4);
}

void RoomScene::addInfoButton() {
  const engine::Size visible = visibleSize();
  engine::Scale9Sprite* face = engine::Scale9Sprite::createWithSpriteFrameName("icon_info.png");
  // Without the icon frame the button is still made on an empty sprite, keeping its size and its
  // action.
  KyControlButton* info = KyControlButton::create(face ? face : engine::Scale9Sprite::create());
  if (!info) return;
  info->setPreferredSize({73, 73});
  info->setPosition(visible.width - 40, visible.height - 50);
  info->setTouchPriority(kButtonPriority);
  info->addTargetWithActionForControlEvents(this, &RoomScene::infoOnClick,
                                            engine::ControlEvent::kTouchUpInside);
  addChild(info, 3);
  setInfoBTN(info);
}

// Leaves 460 of the screen to the rest of the line and stops growing at 211. A width of 640 gives
// 180, and from 671 upwards the result is 211.
float RoomScene::quickStartWidth(float visibleWidth) {
  return std::min(visibleWidth - 460, 211.0f);
}

// Null also when no data source is set yet or the entry is not a RoomData, so callers need a
// single check.
RoomData* RoomScene::roomAt(unsigned index) const {
  engine::Array* rooms = getDataSource();
  if (!rooms || index >= rooms->count()) return nullptr;
  return engine::as<RoomData>(rooms->objectAtIndex(index));
}

// The delegate is set before the bar can be pressed, and setProfile keeps the bar where
// handleProfile finds it for later refreshes.
void RoomScene::addProfileBar(bool isAlone, PlayerData* record, int zOrder) {
  RoomProfileLayer* bar = RoomProfileLayer::create(isAlone);
  if (!bar) return;
  bar->setDelegate(this);
  bar->resetData(record);
  bar->setPosition(0, 0);
  addChild(bar, zOrder);
  setProfile(bar);
}

bool RoomScene::offerGoldGoods(std::int64_t shortfall, KyGuideType offerGuide) {
  StoreDataManager* store = StoreDataManager::sharedManager();
  GoodsData* goods = store->goodsDataWithDelta(shortfall);
  if (!goods) return false;
  // The guide receives the price, title and description in this order. The cast gives "%.2f" the
  // double it expects, so a price of 6 reads "6.00".
  engine::Array* values = engine::Array::createWithObjects(
      {engine::String::createWithFormat("%.2f", static_cast<double>(goods->getRMB())),
       goods->getUITitle(), goods->getUIDesc()});
  if (store->isClearQuickCharge()) {
    showGuide(offerGuide, false, " 取   消 ", "充   值", values, goods);
  } else {
    showGuide(offerGuide, true, " 确   认 ", nullptr, values, goods);
  }
  return true;
}

void RoomScene::addQuickStartButton(const char* title) {
  const engine::Size visible = visibleSize();
  KyControlButton* quick = ButtonHelper::createGreenFrameButton(title, nullptr);
  if (!quick) return;
  const float width = quickStartWidth(visible.width);
  quick->setPreferredSize({width, quick->getPreferredSize().height});
  // Half the width is taken off so that the gap of 20 to the right edge holds at every width: 800
  // across gives a width of 211 and x = 674.5. The height scales with the screen, 45 at 480 and
  // 67.5 at 720.
  quick->setPosition(visible.width - 20 - width / 2, visible.height / 480 * 45);
  quick->addTargetWithActionForControlEvents(this, &RoomScene::quickStartButtonOnClick,
                                             engine::ControlEvent::kTouchUpInside);
  addChild(quick, 10);
}

// Does nothing without a bridge. A null label selects the one-argument event instead of being
// passed on.
void RoomScene::report(const char* event, const char* label) {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  if (!bridge) return;
  if (label) {
    bridge->onEvent(event, label);
  } else {
    bridge->onEvent(event);
  }
}

// ------------------------------------------------------------ buttons and the bar

void RoomScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  // Goes through the virtual method, so a list that overrides backOnClick changes this button as
  // well.
  backOnClick();
}

void RoomScene::quickStartButtonOnClick(engine::Ref* sender, engine::ControlEvent) {
  quickStartOnClick(sender);
}

void RoomScene::backOnClick() {
  showHallScene(true);
}

void RoomScene::infoOnClick(engine::Ref*, engine::ControlEvent) {
  showHelpScene(true);
}

void RoomScene::profileDidClickedEdit(KyProfileLayer*) {
  showUserInfoScene(true);
}

void RoomScene::profileDidClickedGold(KyProfileLayer*) {}

void RoomScene::profileDidClickedVoucher(KyProfileLayer*) {
  showStoreScene(kItemTypeExchange, true);
}

void RoomScene::handleProfile(engine::Ref*) {
  RoomProfileLayer* bar = getProfile();
  // The single-player bar shows a record of its own, which the online one must not replace.
  // Returning here skips the relief check too, while a scene without a bar still runs it.
  if (bar && bar->getIsAlone()) return;
  if (bar) bar->resetData(UserDataManager::sharedManager()->getData());
  checkUserInfo();
}

void RoomScene::checkUserInfo() {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  // The limit is inclusive: 100 gold asks for relief, 101 does not. Before a record has loaded
  // nothing is asked.
  if (player && player->getGold() <= kReliefGold) {
    UserDataManager::sharedManager()->requestGetRelief();
  }
}

// ------------------------------------------------------------ the table

engine::Size RoomScene::tableCellSizeForIndex(engine::TableView*, unsigned) {
  return {};
}

engine::TableViewCell* RoomScene::tableCellAtIndex(engine::TableView*, unsigned) {
  return nullptr;
}

unsigned RoomScene::numberOfCellsInTableView(engine::TableView*) {
  return 0;
}

void RoomScene::scrollViewDidScroll(engine::ScrollView*) {}

void RoomScene::scrollViewDidZoom(engine::ScrollView*) {}

void RoomScene::tableCellTouched(engine::TableView*, engine::TableViewCell*) {
  canSelectCell = true;
}

void RoomScene::tableCellHighlight(engine::TableView*, engine::TableViewCell*) {
  canSelectCell = true;
}

void RoomScene::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {
  canSelectCell = false;
}

void RoomScene::roomCellDidSelected(RoomCell*) {}

void RoomScene::roomCellDidClickedGold(RoomCell*) {}

void RoomScene::roomCellDidClickedVoucher(RoomCell*) {}

// Reading the guard also resets it. After a drag the first call returns false and the second true,
// so call it once per selection.
bool RoomScene::takeSelection() {
  if (canSelectCell) return true;
  canSelectCell = true;
  return false;
}

void RoomScene::centreRow(float rowWidth, float cellHeight) {
  engine::TableView* table = getTableView();
  if (!table) return;
  const float width = visibleSize().width;
  // On a screen 800 wide, a row of 600 is placed at x = 100 with a view of 600. A row of exactly
  // 800 takes the other branch, at x = 0 with bouncing on.
  if (rowWidth < width) {
    table->setPositionX((width - rowWidth) / 2);
    table->setViewSize({rowWidth, cellHeight});
    table->setBounceable(false);
  } else {
    table->setPositionX(0);
    table->setViewSize({width, cellHeight});
    table->setBounceable(true);
  }
}
