/*
 * Runs the user centre screen. init() builds the fixed parts, while onEnter() subscribes to the
 * profile and password notifications and starts a profile request. A profile reaches the tabs
 * through setData() and then reloadData(). The scene is also the tab view's delegate, so purchase
 * and charge requests made inside a tab come back here. Leaving starts in backOnClick(), which
 * either pops the scene or opens a guide whose answer arrives in guideButtonOnClicked().
 */
#include "features/UserInfoScene.h"

#include <cstdio>

#include "app/GameApplicationBridge.h"
#include "data/GoodsData.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ControlButton.h"
#include "features/FeatureScreen.h"
#include "features/PersonalInfoView.h"
#include "ui/ButtonHelper.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"
#include "ui/KyGuideLayer.h"

namespace {

constexpr int kPasswordChanged = 200;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

UserDataManager* users() {
  return UserDataManager::sharedManager();
}

}  // namespace

UserInfoScene* UserInfoScene::create() {
  auto* scene = new UserInfoScene();
  return engine::finishCreate(scene, scene->init());
}

UserInfoScene::~UserInfoScene() {
  setTabView(nullptr);
  setData(nullptr);
  releaseSpriteSheets();
  // The purge comes after the sheets are released, so textures that just those sheets were holding
  // can go too.
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool UserInfoScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "UserInfoScene";
  backgroundMusic = "";
  // The switch thumb and the slider thumb are the table settings' frames.
  useSpriteSheet(kControlSheet);
  const engine::Size visible = visibleSize();

  if (UserInfoBgLayer* backdrop = UserInfoBgLayer::create()) {
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    addChild(backdrop, 0);
  }
  engine::RichLabel* title = FeatureScreen::createTitle(kTitle, FeatureScreen::TitleLook::kPanel);
  title->setPosition(visible.width / 2, visible.height - 50);
  addChild(title, 1);

  if (KyControlButton* back = ButtonHelper::createBackButton()) {
    back->setPreferredSize({73, 73});
    back->setAnchorPoint({0.5f, 0.5f});
    back->setPosition(40, visible.height - 50);
    back->addTargetWithActionForControlEvents(this, &UserInfoScene::backButtonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(back, 1);
  }
  // A missing frame leaves the account button out, and init() still succeeds.
  auto* frame = engine::Scale9Sprite::createWithSpriteFrameName("icon_account.png", {60, 0, 1, 1});
  if (KyControlButton* account = frame ? KyControlButton::create(frame) : nullptr) {
    account->setPreferredSize({73, 73});
    account->setAnchorPoint({0.5f, 0.5f});
    account->setPosition(visible.width - 40, visible.height - 50);
    account->addTargetWithActionForControlEvents(this, &UserInfoScene::accountButtonOnClick,
                                                 engine::ControlEvent::kTouchUpInside);
    addChild(account, 1);
  }
  return true;
}

void UserInfoScene::onEnter() {
  KyScene::onEnter();
  auto* center = engine::NotificationCenter::getInstance();
  // Both observers are in place before requestProfile() is called, so its answer cannot arrive
  // unheard. onExit() removes them again.
  center->addObserver(this, &UserInfoScene::handleProfile, UserDataManager::kDidGetProfile);
  center->addObserver(this, &UserInfoScene::handleEditPassWord,
                      UserDataManager::kDidSetPasswordKey);
  // With no stored profile there are no tabs until handleProfile() receives one; the request below
  // is sent in both cases.
  if (PlayerData* own = users()->getData()) {
    setData(own);
    reloadData();
  }
  showLoading(visibleCentre(), false, nullptr);
  users()->requestProfile(nullptr);
}

void UserInfoScene::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  KyScene::onExit();
}

// ------------------------------------------------------------ tabs

void UserInfoScene::reloadData() {
  // There are three cases: no data takes the tab view down, an existing tab view is given the new
  // record in place, and otherwise a tab view is created.
  if (!data_) {
    if (tabView_) tabView_->removeFromParent();
    setTabView(nullptr);
    return;
  }
  if (tabView_) {
    tabView_->resetData(data_);
    return;
  }
  setTabView(UserInfoTabView::create(data_));
  if (!tabView_) return;
  // The origin lies 150 below the top and the tab view's frame is H - 170 high, which leaves 20
  // points under it. For H = 640 the origin is at 490, the frame is 470 high and its bottom is at
  // 20.
  tabView_->setPosition(0, visibleSize().height - 150);
  tabView_->setDelegate(this);
  // create() has already shown a tab while the delegate was still null, so the view made then has
  // to be given the delegate now. This must follow setDelegate().
  tabView_->setTabViewDelegate();
  addChild(tabView_, 0);
}

void UserInfoScene::handleProfile(engine::Ref* object) {
  // The loading display goes before the type is checked, so a notification without a PlayerData
  // also ends the wait. The tabs then keep what they were showing.
  hideLoading();
  if (auto* player = engine::as<PlayerData>(object)) {
    setData(player);
    reloadData();
  }
}

// ------------------------------------------------------------ leaving

void UserInfoScene::backOnClick() {
  // The remembered tab is reset before the unsaved-edits check. If the guide keeps the user here,
  // the next reload therefore shows the personal tab.
  users()->setUserInfoTabID(-1);
  if (data_ && data_->getIsUserInfoEdited()) {
    showGuide(kUnsavedGuide, nullptr, nullptr);
    return;
  }
  popScene(true);
}

void UserInfoScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}

// Sends the name and sex held by the manager's own record, with a null name sent as an empty
// string. The edited flag is cleared at once, without waiting for the server's answer, and the
// notification is posted afterwards so that it carries the new state.
void UserInfoScene::saveEdits() {
  if (PlayerData* own = users()->getData()) {
    engine::String* name = own->getName();
    const std::string sex = std::to_string(own->getSex());
    users()->requestEditUserInfo(name ? name->getCString() : "", sex.c_str());
  }
  if (!data_) return;
  data_->setIsUserInfoEdited(false);
  engine::NotificationCenter::getInstance()->postNotification(
      PersonalInfoView::kSaveUserInfo, engine::Bool::create(data_->getIsUserInfoEdited()));
}

// The guide's buttons are told apart by their titles, so kSaveTitle and kCancelTitle must match
// the button texts exactly, inner spaces included. A sender that is not a ControlButton gives an
// empty title and matches neither. The base class is called in every case.
void UserInfoScene::guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) {
  auto* button = engine::as<engine::ControlButton>(sender);
  const std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
  if (title == kSaveTitle) {
    saveEdits();
  } else if (title == kCancelTitle) {
    // The tab wrote the edits into the shared record; the server's copy
    // puts the nickname and sex back.
    users()->requestProfile(nullptr);
    popScene(true);
    // The flag belongs to the player record and not to the scene, so it has to be cleared although
    // the scene is being left.
    if (data_) data_->setIsUserInfoEdited(false);
  }
  KyScene::guideButtonOnClicked(guide, sender);
}

void UserInfoScene::handleLogin(engine::Ref* object) {
  KyScene::handleLogin(object);
  showHallScene(true);
}

void UserInfoScene::accountButtonOnClick(engine::Ref*, engine::ControlEvent) {
  accountBtnOnClick();
}

void UserInfoScene::accountBtnOnClick() {
  // Without a bridge just the event is skipped; the login layer is shown either way.
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer)
    bridge->onEvent("info_relogin");
  showLoginLayer();
}

// ------------------------------------------------------------ password

// Only a successful answer that carries the new password replaces the
// saved one (sealed, as every saved password); any other leaves it.
void UserInfoScene::handleEditPassWord(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  // An answer that is not a dictionary or has no code is dropped without an alert.
  if (!reply || !reply->hasKey("code")) return;
  if (reply->intForKey("code") != kPasswordChanged) {
    showPasswordAlert(kPasswordFailed);
    return;
  }
  const std::string password = reply->stringForKey("password");
  if (!password.empty()) {
    users()->setPassword(password);
    users()->saveUserInfo();
  } else {
    engine::log(
        "Warning: UserInfoScene::handleEditPassWord: the answer carries no password; the "
        "saved one is kept");
  }
  showPasswordAlert(kPasswordSaved);
}

void UserInfoScene::showPasswordAlert(const char* text) {
  KyAlertView* alert =
      KyAlertView::create(text, text, false, "确  定", "match_bt_04.png", nullptr, nullptr, {0, 0});
  if (!alert) return;
  alert->setPosition(visibleCentre());
  addChild(alert, kAlertZOrder);
}

// ------------------------------------------------------------ store

void UserInfoScene::userInfoSceneDidClickedCharge() {
  if (checkNetwork()) quickCharge(0, kQuickChargeGuide);
}

void UserInfoScene::userInfoSceneDidClickedBuyWithKyItemType(KyItemType type, short tab) {
  StoreDataManager* store = StoreDataManager::sharedManager();
  // A VIP request is answered with a guide on this scene when the store has a quick VIP offer.
  // Without such an offer it falls through to the store, as the other item types do.
  if (type == kItemTypeVIP) {
    if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
      bridge->onEvent("info_buy", "成为VIP");
    }
    if (GoodsData* quick = store->getQuickVIP()) {
      char price[32];
      // The price is written with two decimals, so 30 becomes "30.00"; snprintf cuts anything
      // longer than 31 characters.
      std::snprintf(price, sizeof price, "%.2f", double(quick->getRMB()));
      engine::String* title = quick->getUITitle();
      // The order is title, then price. An empty string stands in for a missing title, so the
      // array gets no null entry and the price stays second.
      engine::Array* values = engine::Array::createWithObjects(
          {title ? static_cast<engine::Ref*>(title) : engine::String::create(""),
           engine::String::create(price)});
      if (store->isClearQuickCharge()) {
        showGuide(kQuickVIPGuide, false, " 取   消 ", "购   买", values, quick);
      } else {
        showGuide(kQuickVIPGuide, true, " 确   认 ", nullptr, values, quick);
      }
      return;
    }
  }
  // The tab is stored before the store scene opens, so that the user centre can come back to it.
  users()->setUserInfoTabID(tab);
  showStoreScene(type, true);
}
