/*
 * Runs the activities list from what ActivityDataManager holds. buildFrame makes the widgets once,
 * during init; onEnter registers the observers, and load requests the list, either straight away
 * or from handleLogin. The answers come back as notifications whose argument goes unused: a
 * handler that refreshes the rows reads the manager's list again through reloadList.
 */
#include "features/ActivityScene.h"

#include <algorithm>

#include "app/GameApplicationBridge.h"
#include "data/ActivityDataManager.h"
#include "data/SettingDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"

namespace {

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

ActivityDataManager* activities() {
  return ActivityDataManager::sharedManager();
}

}  // namespace

ActivityScene* ActivityScene::create() {
  auto* scene = new ActivityScene();
  return engine::finishCreate(scene, scene->init());
}

ActivityScene::~ActivityScene() {
  setBackground(nullptr);
  setProfile(nullptr);
  setBackBTN(nullptr);
  setTableView(nullptr);
  setTipsLabel(nullptr);
  setDataSource(nullptr);
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool ActivityScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "ActivityScene";
  backgroundMusic = "";
  buildFrame();
  return true;
}

// The feature-screen frame: backdrop, title, back button, player strip,
// the panel and the list inside the backdrop, then the empty-list tip.
void ActivityScene::buildFrame() {
  setBackground(ActivityBackgroundLayer::create());
  FeatureScreen::addListBackdrop(this, background_);
  FeatureScreen::addListTitle(this, kTitle);

  setBackBTN(ButtonHelper::createBackButton());
  if (backBTN_) {
    backBTN_->addTargetWithActionForControlEvents(this, &ActivityScene::backButtonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    FeatureScreen::addBackButton(this, backBTN_);
  }
  setProfile(ActivityProfileLayer::create());
  FeatureScreen::addPlayerStrip(this, profile_);
  // The panel and the list are children of the backdrop, so without a backdrop no list is made;
  // later code therefore tests tableView_ before it calls reloadList.
  if (background_) {
    FeatureScreen::addListPanel(background_);
    setTableView(ActivityTableView::create(FeatureScreen::listSize(visibleSize())));
    if (tableView_) {
      tableView_->setDelegate(this);
      tableView_->getTable()->setTouchPriority(kListTouchPriority);
      FeatureScreen::addList(background_, tableView_);
    }
  }
  setTipsLabel(engine::Label::create(kEmptyTips, ButtonHelper::kFontName, 22));
  tipsLabel_->setColor({187, 165, 90});
  tipsLabel_->setPosition(visibleCentre());
  // Hidden until a list answer, good or bad, finds that there are no rows.
  tipsLabel_->setVisible(false);
  addChild(tipsLabel_, 2);
}

void ActivityScene::onEnter() {
  KyScene::onEnter();
  // The observers are in place before load sends the request, so an answer posted during the call
  // itself still finds its handler.
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, &ActivityScene::handleActivityList,
                      ActivityDataManager::kDidGetActivityList);
  center->addObserver(this, &ActivityScene::handleActivityListFailed,
                      ActivityDataManager::kGetActivityListFailed);
  center->addObserver(this, &ActivityScene::handleReceiveActivity,
                      ActivityDataManager::kDidReceiveActivity);
  center->addObserver(this, &ActivityScene::handleProfile, UserDataManager::kDidGetProfile);
  center->addObserver(this, &ActivityScene::handleReceiveAcitivityFailed,
                      ActivityDataManager::kReceiveActivityFailed);
  center->addObserver(this, &ActivityScene::handleDidChangeDownloadStatus,
                      ActivityDataManager::kDidChangeDownloadStatus);
  if (UserDataManager::sharedManager()->getIsLogin()) load();
}

void ActivityScene::handleLogin(engine::Ref* object) {
  KyScene::handleLogin(object);
  load();
}

// Shows what the manager holds at once, then asks for a fresh list.
void ActivityScene::load() {
  // Shown before the request, because the answer hides it again; the other way round, an answer
  // posted during the request would leave it standing.
  showLoading(visibleCentre(), false, nullptr);
  if (tableView_) reloadList();
  activities()->setUnreadCount(0);
  // A request that returns false is closed here, with the loading sign hidden and the failure
  // shown, instead of in a handler.
  if (!activities()->requestActivityList()) {
    hideLoading();
    showFailure(kListFailed);
  }
}

void ActivityScene::backOnClick() {
  popScene(true);
}

void ActivityScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}

void ActivityScene::showFailure(const char* text) {
  showGuide("yindao_pingjing.png", text, false, "确   定", nullptr, 0, nullptr, false);
}

// ------------------------------------------------------------ answers

// A list shown for the first time starts at its top; later reloads keep
// the place.
void ActivityScene::reloadList() {
  // Taken before setDataSource replaces the list shown so far. Going from null to 5 rows it is
  // true and the list moves to its top; on the next reload, with 5 held, it is false and no scroll
  // is made. The callers make sure that tableView_ is not null.
  const bool wasEmpty = !dataSource_ || dataSource_->count() == 0;
  setDataSource(activities()->getActivitys());
  tableView_->setActivitys(dataSource_);
  tableView_->reloadData();
  if (wasEmpty) FeatureScreen::scrollToTop(tableView_->getTable());
}

void ActivityScene::handleActivityList(engine::Ref*) {
  hideLoading();
  if (tableView_) reloadList();
  if (tipsLabel_) {
    engine::Array* list = activities()->getActivitys();
    tipsLabel_->setVisible(!list || list->count() == 0);
  }
}

void ActivityScene::handleActivityListFailed(engine::Ref*) {
  hideLoading();
  // The rows are not reloaded after a failure, and the tip appears only if the manager holds none.
  if (tipsLabel_) {
    engine::Array* list = activities()->getActivitys();
    tipsLabel_->setVisible(!list || list->count() == 0);
  }
  showFailure(kListFailed);
}

void ActivityScene::handleReceiveActivity(engine::Ref*) {
  hideLoading();
  engine::String* sound = SettingDataManager::sharedManager()->getCurLangSoundPath(kClaimSound);
  // The sound is optional: a null or empty path skips it.
  if (sound && !sound->getString().empty()) {
    engine::AudioEngine::getInstance()->playEffect(sound->getString());
  }
  if (tableView_) reloadList();
}

void ActivityScene::handleProfile(engine::Ref*) {
  hideLoading();
  if (profile_) profile_->resetData(UserDataManager::sharedManager()->getData());
}

void ActivityScene::handleReceiveAcitivityFailed(engine::Ref*) {
  hideLoading();
  showFailure(kClaimFailed);
}

void ActivityScene::handleDidChangeDownloadStatus(engine::Ref*) {
  // Reloads the whole list, since the notification is not read for the row it concerns.
  if (tableView_) reloadList();
}

// ------------------------------------------------------------ rows

void ActivityScene::activityTableCellDidClickedButton(ActivityTableCell* cell) {
  ActivityData* record = cell ? cell->getData() : nullptr;
  if (!record) return;
  // The action may lead to a reload that lets go of the record, and its names are still read
  // afterwards, so this reference holds it to the end of the method.
  engine::RefPtr<ActivityData> keep(record);
  actionWithType(record->getActionType(), record->getBTNData());
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    engine::String* name = record->getName();
    engine::String* button = record->getBTNName();
    // A record named "Gift" with the button "Open" is logged as "Gift_Open", and without a name as
    // "_Open".
    const std::string label = (name ? name->getString() : std::string()) + "_" +
                              (button ? button->getString() : std::string());
    bridge->onEvent("action_click", label.c_str());
  }
}
