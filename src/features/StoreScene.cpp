/*
 * Assembles the store screen and links its shelf and profile row to the data managers. init()
 * builds the parts from the entrance type but gives the shelf no goods; onEnter() starts listening
 * and pushes in the list at hand. Later lists and profiles arrive as notifications through
 * refreshView() and handleProfile(). A tap on goods comes back from either view to buy(). The
 * store's entrance type is shared state: the shelf writes the shown tab's type there, and leaving
 * the scene resets it to gold.
 */
#include "features/StoreScene.h"

#include <string>

#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"
#include "data/DownloadDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/StoreBackgroundLayer.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

namespace {

// The underline in addServiceLine() repeats these three values as a literal, so the two must
// change together.
constexpr engine::Color3B kServiceColor{187, 165, 90};
constexpr engine::Color3B kTitleTop{234, 211, 118};
constexpr engine::Color3B kTitleBottom{147, 132, 72};

StoreDataManager* store() {
  return StoreDataManager::sharedManager();
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// The bridge's number comes first; with no bridge, or an empty answer, the deployment settings
// supply it.
std::string serviceNumber() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  std::string number = bridge ? bridge->getServiceCall() : std::string();
  return number.empty() ? DeploymentSettings::shared().serviceNumber : number;
}

}  // namespace

StoreScene* StoreScene::create() {
  auto* scene = new StoreScene();
  return engine::finishCreate(scene, scene->init());
}

StoreScene::~StoreScene() {
  clearProperties();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

void StoreScene::clearProperties() {
  setShelfLayer(nullptr);
  setProfile(nullptr);
  setCurTabDataList(nullptr);
}

bool StoreScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "StoreScene";
  backgroundMusic = "";
  entranceType_ = KyItemType(0);
  clearProperties();
  // Has to be known before the parts are added: the title and the shelf are made from it.
  entranceType_ = KyItemType(store()->getEntranceType());

  engine::Size visible = visibleSize();
  if (StoreBackgroundLayer* backdrop = StoreBackgroundLayer::create()) {
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    addChild(backdrop, 0);
  }
  addTitle();
  addBackButton();
  addServiceLine();
  addProfile();
  addShelf();
  // Both refreshView() and handleProfile() take the loading indicator away again.
  showLoading(visibleCentre(), false, nullptr);
  return true;
}

void StoreScene::addTitle() {
  engine::Size visible = visibleSize();
  engine::RichLabel* title =
      engine::RichLabel::create(entranceType_ == kItemTypeExchange ? kExchangeTitle : kStoreTitle,
                                ButtonHelper::kFontName, 42);
  title->enableGradient(kTitleTop, kTitleBottom);
  title->enableShadow({0, -2}, {0, 0, 0, 255}, 4);
  title->setPosition(visible.width / 2, visible.height - 50);
  addChild(title, 1);
}

void StoreScene::addBackButton() {
  engine::Size visible = visibleSize();
  KyControlButton* back = ButtonHelper::createBackButton();
  if (!back) return;
  back->setAnchorPoint({0.5f, 0.5f});
  back->setPosition(44, visible.height - 50);
  back->addTargetWithActionForControlEvents(this, &StoreScene::backButtonOnClick,
                                            engine::ControlEvent::kTouchUpInside);
  addChild(back, 1);
}

// The service number as an underlined link that opens the call alert.
void StoreScene::addServiceLine() {
  engine::Size visible = visibleSize();
  engine::Label* label =
      engine::Label::create("联系客服:" + serviceNumber(), ButtonHelper::kFontName, 22);
  label->setColor(kServiceColor);
  const float width = label->getContentSize().width;
  engine::LayerColor* underline = engine::LayerColor::create({187, 165, 90, 255}, width, 1);
  underline->setPosition(0, -2);
  label->addChild(underline, 1);
  KyControlButton* link = KyControlButton::create(label, engine::Scale9Sprite::create());
  if (!link) return;
  link->setAnchorPoint({0.5f, 0.5f});
  // The anchor is the centre, so half the width is taken off to leave 20 points at the right: text
  // 260 wide on a screen 1136 wide is centred at 986 and ends at 1116.
  link->setPosition(visible.width - 20 - width / 2, visible.height - 50);
  link->setTouchPriority(kServiceTouchPriority);
  link->addTargetWithActionForControlEvents(this, &StoreScene::serviceOnClick,
                                            engine::ControlEvent::kTouchUpInside);
  addChild(link, 1);
}

void StoreScene::addProfile() {
  StoreProfileLayer* row = StoreProfileLayer::create();
  if (!row) return;
  row->setPosition(44, visibleSize().height - 130);
  row->resetData(UserDataManager::sharedManager()->getData());
  setProfile(row);
  addChild(row);
}

void StoreScene::addShelf() {
  ShelfLayer* shelf = ShelfLayer::create(entranceType_);
  if (!shelf) return;
  shelf->setPosition(0, visibleSize().height - 150);
  // Both delegates go in before any goods do, because the shelf passes them on only when it first
  // builds a view.
  shelf->setVIPDelegate(this);
  shelf->setDelegate(this);
  setShelfLayer(shelf);
  addChild(shelf);
}

// ------------------------------------------------------------ life cycle

void StoreScene::onEnter() {
  KyScene::onEnter();
  auto* center = engine::NotificationCenter::getInstance();
  // The observers are added before the request below, so even an answer that arrives at once is
  // caught.
  center->addObserver(this, &StoreScene::refreshView, DownloadDataManager::kRefreshView);
  center->addObserver(this, &StoreScene::refreshView, StoreDataManager::kDidGetGoodsList);
  center->addObserver(this, &StoreScene::refreshView, StoreDataManager::kDidGetExchangeList);
  center->addObserver(this, &StoreScene::handleProfile, UserDataManager::kDidGetProfile);
  entranceType_ = KyItemType(store()->getEntranceType());
  if (entranceType_ == kItemTypeExchange) {
    // The list already held is shown first; the answer to the request comes in later through
    // kDidGetExchangeList.
    refreshView(store()->exchangeList());
    store()->requestExchangeList();
  } else {
    refreshView(store()->storeList());
  }
}

void StoreScene::onExit() {
  // A new store scene reads this in init(), so it starts on gold unless another type is set before
  // then.
  store()->setEntranceType(kItemTypeGold);
  KyScene::onExit();
}

void StoreScene::refreshView(engine::Ref* object) {
  hideLoading();
  // An object that is not an array, null included, keeps the current list, so the shelf reloads
  // the same tabs. The setter retains a new list, which therefore outlives the notification that
  // brought it.
  if (auto* tabs = engine::as<engine::Array>(object)) setCurTabDataList(tabs);
  if (!shelfLayer_) return;
  shelfLayer_->setTabDataList(curTabDataList_);
  shelfLayer_->reloadData(false);
}

// Since the shelf writes the type of the tab it shows, the test at the end asks whether the
// dialect packs are in front; for other tabs the shelf is not reloaded.
void StoreScene::handleProfile(engine::Ref*) {
  hideLoading();
  if (profile_) profile_->resetData(UserDataManager::sharedManager()->getData());
  // The pack buttons follow the owned packs of the new profile.
  if (store()->getEntranceType() == kItemTypeDialectPack) refreshView(nullptr);
}

// ------------------------------------------------------------ buttons

void StoreScene::buy(GoodsData* goods) {
  if (!goods) return;
  // The store is told of the tap before the purchase starts.
  store()->STStoreBuyGoodsClick(goods);
  buyGoods(goods, true, true, 0);
}

void StoreScene::normalGoodsViewDidSelectedWithData(NormalGoodsView*, GoodsData* goods) {
  buy(goods);
}

void StoreScene::VIPViewDidSelectedWithData(VIPView*, GoodsData* goods) {
  buy(goods);
}

void StoreScene::backOnClick() {
  // Reset before the pop, so code that runs during it already reads gold; onExit() writes the same
  // value for other ways out.
  store()->setEntranceType(kItemTypeGold);
  popScene(true);
}

void StoreScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}

void StoreScene::serviceOnClick(engine::Ref*, engine::ControlEvent) {
  showCallServiceAlert();
}
