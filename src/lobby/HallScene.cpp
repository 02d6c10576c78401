/*
 * Runs the lobby screen: it builds the layers, turns taps and the data managers' notifications
 * into popups, badge counts and scene changes, and decides which daily popup the player gets.
 * Sign-in data leads through showAttendanceLayer to the sign-in dialog, the task popup or the
 * first-charge offer, and a claim made in the dialog can lead on to an advert. Offer popups are
 * all made by showOffer and recognised later by their tag, carrying the goods as their user
 * object. While the welcome guides are open, isShowRegisterGuide holds the daily popups back. Two
 * static flags outlive the scene, so a return to the lobby behaves differently from the first
 * entry.
 */
#include "lobby/HallScene.h"

#include <cstdio>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/AchievementDataManager.h"
#include "data/ActivityDataManager.h"
#include "data/DataManager.h"
#include "data/GiftPackage.h"
#include "data/GoodsData.h"
#include "data/LoadingDataManager.h"
#include "data/MessageDataManager.h"
#include "data/PlayerData.h"
#include "data/RewardData.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TaskData.h"
#include "data/TaskDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "features/TaskTableCell.h"
#include "net/PomeloManager.h"
#include "ui/KyADLayer.h"
#include "ui/KyClickSound.h"
#include "ui/KyGuideLayer.h"

// Static, because each visit may build a new scene object: onEnter has to know whether any lobby
// was entered before.
bool HallScene::s_isFirstHallEnter = true;
// Set by the first-charge offer and by the sign-in dialog alike, so whichever comes first rules
// out a later first-charge offer.
bool HallScene::s_didShowFirstCharge = false;

namespace {

constexpr const char* kReconnectText = "正在重新链接...";
// These titles are compared as well as shown: alertViewDidClickedButton recognises a button by its
// exact text, inner and outer spaces included. Popups must therefore be built from these same
// constants.
constexpr const char* kBuyTitle = "购   买";
constexpr const char* kConfirmTitle = " 确   认 ";
constexpr const char* kChargeTitle = "充   值";
constexpr const char* kCancelTitle = " 取   消 ";
constexpr const char* kCancelFrame = "match_bt_07.png";
constexpr const char* kBuyFrame = "match_bt_05.png";
constexpr const char* kOfferTitle = "优惠信息";
constexpr const char* kOfferDescription = "暂无优惠信息介绍";
constexpr const char* kGiftTitle = "礼   包";
constexpr const char* kGiftDescription = "礼包介绍";
constexpr const char* kGiftFallbackFrame = "liwu.png";
// Task types the daily-task popup reports on.
constexpr TaskActionType kJoinMatchTask = 4;
constexpr TaskActionType kLuckyTask = 9;
constexpr TaskActionType kChallengeTask = 12;
constexpr TaskActionType kVIPTask = 13;
constexpr TaskActionType kSignInTask = 16;
// Relief gold is asked for at this much gold or less.
constexpr std::int64_t kReliefLimit = 99;
// Bonus source of the sign-in task's gold.
constexpr int kSignInBonusSource = 2;

// Read afresh on each use and possibly null; the event helpers below then drop the event silently.
AppMiddleLayer* bridge() {
  return GameApplicationBridge::appMiddleLayer;
}

void sendEvent(const char* id) {
  if (bridge()) bridge()->onEvent(id);
}

void sendEvent(const char* id, const std::string& label) {
  if (bridge()) bridge()->onEvent(id, label.c_str());
}

// Covers null as well as empty text. The result may point into the given String, so use it only
// while that String lives and is unchanged.
const char* textOr(engine::String* text, const char* fallback) {
  return text && !text->getString().empty() ? text->getCString() : fallback;
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

engine::Vec2 visibleOrigin() {
  return engine::Director::getInstance()->getVisibleOrigin();
}

bool isLoggedIn() {
  return UserDataManager::sharedManager()->getIsLogin();
}

PlayerData* ownPlayer() {
  return UserDataManager::sharedManager()->getData();
}

// The goods an offer's buttons act on: the store's goods of the package's
// item when it still knows them, the package itself otherwise.
GoodsData* offerGoods(GiftPackage* package) {
  // The package must not be null. Callers get here only after showOffer has returned a popup,
  // which it does only for a real package.
  GoodsData* goods = StoreDataManager::sharedManager()->goodsDataWithID(package->getItemID());
  return goods ? goods : package;
}

}  // namespace

HallScene* HallScene::create() {
  auto* scene = new HallScene();
  return engine::finishCreate(scene, scene->init());
}

HallScene::~HallScene() {
  // The order counts: the scene's references go first, then the sheets, so that the texture cache
  // finds as much as possible unused when it is purged.
  clearProperties();
  releaseSpriteSheets();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

void HallScene::clearProperties() {
  setBackground(nullptr);
  setProfileLayer(nullptr);
  setBTNMenu(nullptr);
  setTaskLayer(nullptr);
  setPackageImage(nullptr);
  setPackageBTN(nullptr);
  setDailyAttendanceLayer(nullptr);
}

std::string HallScene::declineKey(int itemID) {
  // Item 12 gives the prefix followed by "12". Reading and counting both build the key here, so
  // they cannot drift apart; a key longer than 63 characters would be cut.
  char key[64];
  std::snprintf(key, sizeof key, "%s%d", kDeclineKeyPrefix, itemID);
  return key;
}

int HallScene::declineCount(int itemID) {
  return engine::UserDefault::getInstance()->getIntegerForKey(declineKey(itemID).c_str(), 0);
}

// ------------------------------------------------------------ building

bool HallScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "HallScene";
  backgroundMusic = "hall_bg.mp3";
  // Requested before the parts below look up their frames by name.
  useSpriteSheet(kPackSheet);
  const engine::Size visible = visibleSize();
  const engine::Vec2 origin = visibleOrigin();

  // Each layer is tested after creation, so a layer that fails to build is left out while the
  // lobby still opens. Code using these members later has to expect null.
  setBackground(HallBackgroundLayer::create());
  if (background_) {
    background_->setPosition(origin + engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(background_, 0);
  }
  setProfileLayer(HallProfileLayer::create());
  if (profileLayer_) {
    profileLayer_->setPosition(origin + engine::Vec2(10, visible.height));
    profileLayer_->setDelegate(this);
    // The record may be null before a login; the card then keeps its first layout until
    // handleProfile resets it.
    profileLayer_->resetData(ownPlayer());
    addChild(profileLayer_, 3);
  }
  setBTNMenu(HallMenuLayer::create());
  if (btnMenu_) {
    btnMenu_->setPosition(origin);
    btnMenu_->setDelegate(this);
    addChild(btnMenu_, 3);
  }
  addCarousel(visible);
  addServiceButton(visible);
  // Gives each badge a defined state at once. onEnter brings the managers' counts, those for tasks
  // and achievements only when the player is logged in.
  setUnreadActivity(0);
  setUnreadMessage(0);
  setUnreadAchievement(0);
  setUnreadTask(0);
  return true;
}

void HallScene::addCarousel(const engine::Size& visible) {
  const engine::Vec2 origin = visibleOrigin();
  // A visible area of 1136 × 640 gives a carousel of 1086 × 525, placed at (568, 352) from the
  // origin.
  KyCoverFlowTableView* carousel =
      KyCoverFlowTableView::create(this, {visible.width - 50, visible.height - 115});
  if (!carousel) return;
  carousel->setPosition(origin + engine::Vec2(visible.width * 0.5f, visible.height * 0.55f));
  // The scene is handed over twice, in create and here, because it both supplies the cells and
  // answers turns and taps.
  carousel->setKyDelegate(this);
  coverFlow_ = carousel;
  addChild(carousel, 2);
}

void HallScene::addServiceButton(const engine::Size& visible) {
  // Shared by two separate nodes: an artless button at z 3 that takes the touch and the blinking
  // icon at z 1. They stay together only because both use this point.
  const engine::Vec2 at = visibleOrigin() + engine::Vec2(50, visible.height * 0.7f);
  if (KyControlButton* service = KyControlButton::create(engine::Scale9Sprite::create())) {
    service->setPreferredSize({69, 74});
    service->setTouchPriority(kServicePriority);
    service->setPosition(at);
    service->addTargetWithActionForControlEvents(this, &HallScene::serviceOnClick,
                                                 engine::ControlEvent::kTouchUpInside);
    addChild(service, 3);
  }
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("icon_service.png");
  // Without the icon the button is already in place and still answers taps.
  if (!icon) return;
  icon->setPosition(at);
  auto* frames = engine::SpriteFrameCache::getInstance();
  std::vector<engine::SpriteFrame*> blink;
  // A frame that is not in the cache is left out. With both present, one blink takes 2 × 0.5 = 1
  // s.
  for (const char* name : {"icon_service.png", "icon_service2.png"}) {
    if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name)) blink.push_back(frame);
  }
  // Repeated 4,294,967,294 times: without end for any player.
  engine::Animation* animation = engine::Animation::create(blink, 0.5f, 4294967294u);
  animation->setRestoreOriginalFrame(true);
  icon->runAction(engine::Animate::create(animation));
  addChild(icon, 1);
}

void HallScene::serviceOnClick(engine::Ref*, engine::ControlEvent) {
  showCallServiceAlert();
}

// ------------------------------------------------------------ life cycle

void HallScene::addObservers() {
  // The handlers registered here ignore the object they are sent and read the manager's current
  // state instead, so it does not matter who posted the notification or what came with it.
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, &HallScene::handleAchievementList,
                      AchievementDataManager::kDidGetAchievementList);
  center->addObserver(this, &HallScene::handleTaskList, TaskDataManager::kDidGetTaskList);
  center->addObserver(this, &HallScene::handleProfile, UserDataManager::kDidGetProfile);
  center->addObserver(this, &HallScene::handleDailyAttendanceInfo,
                      TaskDataManager::kDidDailyAttendanceInfo);
  center->addObserver(this, &HallScene::handleGetDailyAttendanceReward,
                      TaskDataManager::kDidGetDailyAttendanceReward);
  center->addObserver(this, &HallScene::handleDidMessageUpdateUnread,
                      MessageDataManager::kDidMessageUpdateUnread);
  center->addObserver(this, &HallScene::handleGoodsConfig, StoreDataManager::kDidGetGoodsList);
}

void HallScene::onEnter() {
  KyScene::onEnter();
  // Registered before any request below is sent, so that no reply can arrive unheard.
  addObservers();
  // While loading data is held, the whole block is skipped: neither are queued requests cleared
  // nor is a new login started.
  if (!LoadingDataManager::sharedManager()->getData()) {
    if (isLoggedIn()) {
      // The first entry keeps what the launch queued; a return drops what
      // the screen left behind.
      if (s_isFirstHallEnter) {
        s_isFirstHallEnter = false;
      } else {
        PomeloManager::clearRequests();
      }
    } else {
      loginAgainWithLoading(kReconnectText);
    }
  }
  if (isLoggedIn()) enterLoggedIn();
  MessageDataManager* messages = MessageDataManager::sharedManager();
  // Asked for only while no list is held. The badge set below shows what is known now, and
  // handleDidMessageUpdateUnread corrects it later.
  if (!messages->getMessages()) messages->requestMessageList();
  setUnreadActivity(ActivityDataManager::sharedManager()->getUnreadCount());
  setUnreadMessage(messages->getUnreadCount());
}

void HallScene::enterLoggedIn() {
  TaskDataManager* tasks = TaskDataManager::sharedManager();
  // Both flags are read before the request goes out, so the choices below rest on the state at
  // entry. Data not yet here is requested, and handleDailyAttendanceInfo opens the popup when it
  // comes; data here but not yet shown opens it below; data already shown opens nothing.
  const bool shown = tasks->getDidShowDailyInfo();
  const bool arrived = tasks->getDidGetDailyAttendanceInfo();
  if (!arrived) tasks->requestDailyAttendanceInfo();
  UserDataManager* users = UserDataManager::sharedManager();
  if (users->getIsQuickRegister()) {
    // Must be set before the guide opens: a sign-in reply arriving meanwhile ends in
    // showAttendanceLayer, which does nothing while this is true. guideButtonOnClicked clears it
    // after the second guide.
    isShowRegisterGuide = true;
    // Cleared at once so that the next entry does not greet the player again.
    users->setIsQuickRegister(false);
    showGuide(kWelcomeGuide, nullptr, nullptr);
    // Also skips the relief request and the task and achievement counts for this entry.
    return;
  }
  if (!shown && arrived) showAttendanceLayer();
  // 99 gold asks for relief, 100 does not, and without a player record nothing is asked.
  if (PlayerData* player = ownPlayer(); player && player->getGold() <= kReliefLimit) {
    users->requestGetRelief();
  }
  setUnreadTask(tasks->getUnreadCount());
  setUnreadAchievement(AchievementDataManager::sharedManager()->getUnreadCount());
}

void HallScene::onEnterTransitionDidFinish() {
  KyScene::onEnterTransitionDidFinish();
  // The gift button waits for the end of the transition. showGift may be called repeatedly, and
  // handleGoodsConfig calls it again when the goods list arrives.
  if (isLoggedIn()) showGift();
}

void HallScene::onExit() {
  // Takes the popup off the scene but keeps it in taskLayer_, so other methods may still find a
  // popup there that is not on screen.
  if (taskLayer_) taskLayer_->removeFromParent();
  KyScene::onExit();
}

// ------------------------------------------------------------ badges

void HallScene::setUnreadActivity(int count) {
  // Without a menu the count is lost; the scene keeps no copy for later. The same holds for the
  // three setters below.
  if (btnMenu_) btnMenu_->setUnreadActivityCount(count);
}

void HallScene::setUnreadMessage(int count) {
  if (btnMenu_) btnMenu_->setUnreadMessageCount(count);
}

void HallScene::setUnreadAchievement(int count) {
  if (btnMenu_) btnMenu_->setUnreadAchievementCount(count);
}

void HallScene::setUnreadTask(int count) {
  if (btnMenu_) btnMenu_->setUnreadTaskCount(count);
}

// ------------------------------------------------------------ handlers

void HallScene::handleAchievementList(engine::Ref*) {
  hideLoading();
  setUnreadAchievement(AchievementDataManager::sharedManager()->getUnreadCount());
}

void HallScene::handleTaskList(engine::Ref*) {
  hideLoading();
  setUnreadTask(TaskDataManager::sharedManager()->getUnreadCount());
}

void HallScene::handleProfile(engine::Ref*) {
  hideLoading();
  if (profileLayer_) profileLayer_->resetData(ownPlayer());
}

void HallScene::handleDailyAttendanceInfo(engine::Ref*) {
  hideLoading();
  showAttendanceLayer();
}

void HallScene::handleGetDailyAttendanceReward(engine::Ref*) {
  hideLoading();
  // With the dialog open, a nonzero advert mode turns the dialog itself into the advert; mode 0
  // hides it and lets a separate advert follow. A claim made without the dialog, such as from the
  // task popup, brings neither.
  if (attendanceLayer_) {
    StoreDataManager* store = StoreDataManager::sharedManager();
    if (SettingDataManager::sharedManager()->adMode() != 0) {
      attendanceLayer_->showAD(store->currentAD(), store->isClearQuickCharge());
    } else {
      hideAttendanceLayer();
    }
  }
  engine::String* sound = SettingDataManager::sharedManager()->getCurLangSoundPath("add_gold.mp3");
  if (sound && !sound->getString().empty()) {
    engine::AudioEngine::getInstance()->playEffect(sound->getString());
  }
  const long long gold = TaskDataManager::sharedManager()->getGold();
  // A reward without gold gets the plain text instead of an amount of 0.
  if (gold > 0) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "恭喜！领取每日签到成功！获得[color=ffff6600]%lld金币[/color]！", gold);
    PomeloManager::postSystemMessage(text);
  } else {
    PomeloManager::postSystemMessage("恭喜！领取每日签到成功！");
  }
  // Redraws the rows, since the sign-in task among them may be the one just claimed.
  if (taskLayer_ && taskLayer_->getTable()) taskLayer_->getTable()->reloadData();
}

void HallScene::handleDidMessageUpdateUnread(engine::Ref*) {
  setUnreadMessage(MessageDataManager::sharedManager()->getUnreadCount());
}

void HallScene::handleGoodsConfig(engine::Ref*) {
  // The current package comes from the store, so new goods can bring, change or remove the gift
  // button.
  showGift();
}

void HallScene::handleLogin(engine::Ref* object) {
  KyScene::handleLogin(object);
  // Needed before the new request: with the old dialog still held, showAttendanceLayer would
  // return early and the new login's sign-in data would not be shown.
  closeAttendanceLayer();
  TaskDataManager::sharedManager()->requestDailyAttendanceInfo();
  StoreDataManager::sharedManager()->requestGoodsConfig();
}

void HallScene::handleOrderSuccess(engine::Ref* object) {
  KyScene::handleOrderSuccess(object);
  // A purchase may change which package is current, so the button is brought up to date.
  showGift();
}

// ------------------------------------------------------------ daily popups

void HallScene::showAttendanceLayer() {
  // The common gate for every route to the daily popups: the entry, the server's reply and the end
  // of a guide may all call this, yet at most one sign-in dialog is open. The choice then runs in
  // order: mode 1 gives the task popup, a status other than 0 the first-charge offer, and the rest
  // the dialog.
  if (isShowRegisterGuide || attendanceLayer_) return;
  if (SettingDataManager::sharedManager()->attendanceMode() == 1) {
    showEverydayTaskLayer();
    return;
  }
  TaskDataManager* tasks = TaskDataManager::sharedManager();
  if (tasks->getStatus() != 0) {
    showFristCharge();
    return;
  }
  // Uses up the first-charge offer, even if the dialog then cannot be created.
  s_didShowFirstCharge = true;
  // The dialog is given one less than the manager's day: 2 on day 3.
  KyDailyAttendanceLayer* dialog = KyDailyAttendanceLayer::create(
      tasks->allDailyAttendanceData(), TaskDataManager::DailyAttendanceDay - 1);
  if (!dialog) {
    engine::log("Warning: HallScene::showAttendanceLayer: no sign-in days to show");
    return;
  }
  dialog->setPosition(visibleCentre());
  dialog->setDelegate(this);
  setDailyAttendanceLayer(dialog);
  addChild(dialog, kAttendanceZOrder);
}

void HallScene::closeAttendanceLayer() {
  if (!attendanceLayer_) return;
  // Closes at once with no advert to follow, unlike hideAttendanceLayer. The member's reference is
  // dropped only after the dialog has left its parent.
  attendanceLayer_->removeFromParent();
  setDailyAttendanceLayer(nullptr);
}

void HallScene::hideAttendanceLayer() {
  if (attendanceLayer_) {
    // The dialog is told of the claim rather than removed here. Dropping the reference lets a new
    // dialog open, and the advert waits for kOfferDelay.
    attendanceLayer_->didGetAttendance();
    setDailyAttendanceLayer(nullptr);
    scheduleOnce(&HallScene::showADLater, kOfferDelay);
  } else {
    showAD();
  }
}

void HallScene::showADLater(float) {
  // Exists only because a scheduled callback takes a time argument, which showAD does not.
  showAD();
}

void HallScene::showEverydayTaskLayer() {
  // Marks the daily information as shown, so enterLoggedIn will not open the popup again on a
  // return to the lobby. It is set even if the popup cannot be created.
  TaskDataManager::sharedManager()->setDidShowDailyInfo(true);
  // An earlier popup, including one that onExit took off the scene, is replaced, so there is only
  // one at a time.
  if (taskLayer_) {
    taskLayer_->removeFromParent();
    setTaskLayer(nullptr);
  }
  EverydayTaskLayer* popup = EverydayTaskLayer::create();
  if (!popup) return;
  popup->setPosition(visibleCentre());
  popup->setDelegate(this);
  if (popup->getTable()) popup->getTable()->reloadData();
  setTaskLayer(popup);
  addChild(popup, kTaskPopupZOrder);
}

// A claim that fails leaves the dialog's claim button disabled; the scene
// base tells the player why, and the dialog stays until a login replaces it.
void HallScene::dailyAttendanceLayerDidClickAttendance(KyDailyAttendanceLayer*) {
  // True means only that the request was sent; the reward itself arrives through
  // handleGetDailyAttendanceReward.
  if (!TaskDataManager::sharedManager()->requestGetDailyAttendanceReward()) {
    engine::log("Warning: HallScene::dailyAttendanceLayerDidClickAttendance: claim not sent");
  }
}

void HallScene::dailyAttendanceLayerDidClickPayAD(KyDailyAttendanceLayer*, GiftPackage* package) {
  // The dialog may be what keeps the package alive, and it is closed before the purchase starts.
  engine::RefPtr<GiftPackage> keep(package);
  closeAttendanceLayer();
  if (package) buyGoods(package, false, true, 0);
}

void HallScene::dailyAttendanceLayerDidClickCancelAD(KyDailyAttendanceLayer*,
                                                     GiftPackage* package) {
  // Counted before the dialog closes, while the package is certain to exist.
  if (package) countDecline(package);
  closeAttendanceLayer();
}

// ------------------------------------------------------------ offers

void HallScene::countDecline(engine::Ref* object) {
  // Takes a plain Ref so that a popup's user object can be passed straight in; one that is no
  // GoodsData is not counted.
  auto* goods = engine::as<GoodsData>(object);
  if (!goods) return;
  auto* defaults = engine::UserDefault::getInstance();
  const std::string key = declineKey(goods->getItemID());
  // A missing key reads as 0, so the first refusal stores 1 and the fourth turns 3 into 4. The
  // flush writes it out at once instead of leaving it to a later save.
  defaults->setIntegerForKey(key.c_str(), defaults->getIntegerForKey(key.c_str(), 0) + 1);
  defaults->flush();
}

KyADLayer* HallScene::showOffer(int tag, GiftPackage* goods, bool twoButtons,
                                const engine::Size& size) {
  // The null result is what callers test, so they need no check of their own before using the
  // package. A popup that is returned is not yet on the scene: the caller sets its animation and
  // goods and then adds it.
  if (!goods) return nullptr;
  const bool gift = tag == kGiftTag;
  const char* title = textOr(goods->getTitle(), gift ? kGiftTitle : kOfferTitle);
  const char* description =
      textOr(goods->getDescribe(), gift ? kGiftDescription : kOfferDescription);
  // Two buttons read cancel and buy, a single one reads confirm. Buy and confirm both start the
  // purchase in alertViewDidClickedButton.
  KyADLayer* popup = twoButtons ? KyADLayer::create(title, description, false, kCancelTitle,
                                                    kCancelFrame, kBuyTitle, kBuyFrame, size)
                                : KyADLayer::create(title, description, true, kConfirmTitle,
                                                    kBuyFrame, nullptr, nullptr, size);
  if (!popup) return nullptr;
  popup->setTag(tag);
  popup->setPosition(visibleCentre());
  popup->setDelegate(this);
  sendEvent("hall_pack_click", title);
  return popup;
}

void HallScene::giftOnClick(engine::Ref*, engine::ControlEvent) {
  StoreDataManager* store = StoreDataManager::sharedManager();
  GiftPackage* package = store->currentGiftPackage();
  KyADLayer* popup = showOffer(kGiftTag, package, store->isClearQuickCharge(), {0, 0});
  if (!popup) return;
  // Grows out of the gift button and shrinks back into it.
  popup->animated = true;
  if (packageBTN_) {
    const engine::Vec2 button = packageBTN_->convertToWorldSpace(
        {packageBTN_->getContentSize().width / 2, packageBTN_->getContentSize().height / 2});
    // Measured from the popup's own position, the centre of the screen: a button at (1092, 505)
    // and a centre of (568, 320) give (524, 185).
    popup->startPoint = button - visibleCentre();
  }
  // The goods are attached only if the store knows the item. Without them
  // alertViewDidClickedButton finds nothing to buy, and the popup merely informs.
  if (store->goodsDataWithID(package->getItemID())) popup->setUserObject(package);
  addChild(popup, kOfferZOrder);
}

void HallScene::showAD() {
  StoreDataManager* store = StoreDataManager::sharedManager();
  GiftPackage* package = store->currentAD();
  // For adverts the platform bridge can ask for the cancel button too; the other offers go by the
  // store's setting alone.
  const bool twoButtons = store->isClearQuickCharge() || (bridge() && bridge()->showCancel());
  KyADLayer* popup =
      showOffer(kADTag, package, twoButtons, KyDailyAttendanceLayer::DailyAttendanceSize);
  if (!popup) return;
  popup->animated = false;
  // This object is bought on a tap on buy, and its item ID is the one a refusal is counted under.
  popup->setUserObject(offerGoods(package));
  addChild(popup, kOfferZOrder);
}

void HallScene::showFristCharge() {
  if (s_didShowFirstCharge) return;
  // Set before the package is looked up, so the one chance is spent even when there is nothing to
  // offer.
  s_didShowFirstCharge = true;
  StoreDataManager* store = StoreDataManager::sharedManager();
  GiftPackage* package = store->fristChargeGoods();
  KyADLayer* popup = showOffer(kFirstChargeTag, package, store->isClearQuickCharge(),
                               KyDailyAttendanceLayer::DailyAttendanceSize);
  if (!popup) return;
  popup->animated = false;
  popup->setUserObject(offerGoods(package));
  addChild(popup, kOfferZOrder);
}

void HallScene::alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) {
  // The purchase below may lead to the popup's removal, while the base still needs the view at the
  // end.
  engine::RefPtr<KyAlertView> keep(view);
  // A null view counts as tag 0. The block below uses the view unchecked, so none of the three
  // offer tags may be 0.
  const int tag = view ? view->getTag() : 0;
  if (tag == kGiftTag || tag == kADTag || tag == kFirstChargeTag) {
    const std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
    auto* goods = engine::as<GoodsData>(view->getUserObject());
    if (goods && (title == kBuyTitle || title == kConfirmTitle || title == kChargeTitle)) {
      // Held separately, since the goods may belong to the popup alone.
      engine::RefPtr<GoodsData> keepGoods(goods);
      engine::String* shown = goods->getUITitle();
      sendEvent("hall_pack_confirm", shown ? shown->getString() : std::string());
      buyGoods(goods, false, true, 0);
    } else if (tag == kADTag && title == kCancelTitle) {
      countDecline(view->getUserObject());
    }
  }
  KyScene::alertViewDidClickedButton(view, button);
}

void HallScene::alertViewDidCancel(KyAlertView* view) {
  // An advert dismissed without its cancel button counts as a refusal just the same.
  if (view && view->getTag() == kADTag) countDecline(view->getUserObject());
  KyScene::alertViewDidCancel(view);
}

// ------------------------------------------------------------ gift button

void HallScene::removeGiftButton() {
  // Both members are emptied, so the next showGift builds a new picture and a new button.
  setPackageImage(nullptr);
  if (packageBTN_) packageBTN_->removeFromParent();
  setPackageBTN(nullptr);
}

void HallScene::showGift() {
  GiftPackage* package = StoreDataManager::sharedManager()->currentGiftPackage();
  if (!package) {
    removeGiftButton();
    return;
  }
  // The picture is made once and reused, so later calls go straight to changing its image.
  if (!packageImage_) {
    KyImageLayer* picture = KyImageLayer::create({60, 60});
    if (!picture) return;
    picture->setMode(kImageLayerModeAspectFit);
    // Swings for 0.1 + 0.2 + 0.2 + 0.2 + 0.1 = 0.8 s and then rests for 1 s, a loop of 1.8 s.
    picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::RotateTo::create(0.1f, 30), engine::RotateTo::create(0.2f, -30),
         engine::RotateTo::create(0.2f, 30), engine::RotateTo::create(0.2f, -30),
         engine::RotateTo::create(0.1f, 0), engine::DelayTime::create(1.0f)})));
    setPackageImage(picture);
  }
  engine::String* url = package->getItem() ? package->getItem()->iconUrl() : nullptr;
  // Runs before the test for an existing button, so a changed package shows its new picture on the
  // old button. The fallback frame is passed along for items without an icon.
  packageImage_->setImageWithURL(url ? url->getCString() : nullptr, kGiftFallbackFrame);
  if (packageBTN_) return;
  engine::Scale9Sprite* background = engine::Scale9Sprite::create();
  // A margin of 10 on each side centres the picture of 60 in the button of 80.
  packageImage_->setPosition(10, 10);
  background->addChild(packageImage_);
  KyControlButton* button = KyControlButton::create(background);
  if (!button) return;
  button->setPreferredSize({80, 80});
  button->setTouchPriority(kGiftPriority);
  button->addTargetWithActionForControlEvents(this, &HallScene::giftOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  setPackageBTN(button);
  // Hung on the menu's node, the button moves with the fold-out column and needs no position of
  // its own. Without that node it gets a fixed place at the top right, (1092, 505) on a screen of
  // 1136 × 640.
  if (engine::Node* node = btnMenu_ ? btnMenu_->getGiftPackageNode() : nullptr) {
    node->addChild(button, 3);
  } else {
    const engine::Size visible = visibleSize();
    button->setPosition(visibleOrigin() + engine::Vec2(visible.width - 44, visible.height - 135));
    addChild(button, 3);
  }
}

// ------------------------------------------------------------ welcome guides

void HallScene::guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) {
  // Opening the next guide may release this one, which the base still receives at the end.
  engine::RefPtr<KyGuideLayer> keep(guide);
  const int tag = guide ? guide->getTag() : 0;
  if (tag == kWelcomeGuide) {
    PlayerData* player = ownPlayer();
    // Without a player record the guide names 2 vouchers and 10000 gold. The texts are passed with
    // the vouchers first and the gold second.
    const int vouchers = player ? player->getVoucher() : 2;
    const long long gold = player ? static_cast<long long>(player->getGold()) : 10000;
    showGuide(kWelcomeGiftGuide,
              engine::Array::createWithObjects({engine::String::createWithFormat("%d", vouchers),
                                                engine::String::createWithFormat("%lld", gold)}),
              nullptr);
  } else if (tag == kWelcomeGiftGuide) {
    // Has to be cleared before showAttendanceLayer, which would otherwise return at once.
    isShowRegisterGuide = false;
    if (isLoggedIn()) {
      TaskDataManager* tasks = TaskDataManager::sharedManager();
      // Data already shown or never received is requested again, and the reply opens the popup;
      // data received but not yet shown is used directly.
      if (tasks->getDidShowDailyInfo() || !tasks->getDidGetDailyAttendanceInfo()) {
        tasks->requestDailyAttendanceInfo();
      } else {
        showAttendanceLayer();
      }
    }
  }
  KyScene::guideButtonOnClicked(guide, sender);
}

void HallScene::guideCancelOnClick(KyGuideLayer* guide) {
  engine::RefPtr<KyGuideLayer> keep(guide);
  // The tag is read before the base handles the cancel. Closing the quick VIP guide then moves on
  // to the daily popups.
  const bool quickVIP = guide && guide->getTag() == kQuickVIPGuide;
  KyScene::guideCancelOnClick(guide);
  if (quickVIP) showAttendanceLayer();
}

// ------------------------------------------------------------ menus

void HallScene::hallMenuDidClickedStore(HallMenuLayer*) {
  // The event is sent even when the network check fails, so it counts taps and not opened scenes.
  // The other menu and profile handlers that check the network do the same.
  if (checkNetwork()) showStoreScene(kItemTypeGold, true);
  sendEvent("hall_store");
}

void HallScene::hallMenuDidClickedAchievement(HallMenuLayer*) {
  if (checkNetwork()) showAchievementScene(true);
  sendEvent("hall_achievement");
}

void HallScene::hallMenuDidClickedTask(HallMenuLayer*) {
  if (checkNetwork()) showTaskScene(true);
  sendEvent("hall_task");
}

void HallScene::hallMenuDidClickedExchange(HallMenuLayer*) {
  if (checkNetwork()) showStoreScene(kItemTypeExchange, true);
  sendEvent("hall_exchange");
}

void HallScene::hallMenuDidClickedRanking(HallMenuLayer*) {
  if (checkNetwork()) showRankingScene(true);
  sendEvent("hall_rank");
}

void HallScene::hallMenuDidClickedSetting(HallMenuLayer*) {
  // Settings and help open without a network check.
  showSettingScene(true);
  sendEvent("hall_setting");
}

void HallScene::hallMenuDidClickedHelp(HallMenuLayer*) {
  showHelpScene(true);
  sendEvent("hall_help");
}

void HallScene::hallMenuDidClickedMessage(HallMenuLayer* menu) {
  if (checkNetwork()) {
    // The column folds only if the messages really open; offline it stays as it is.
    if (menu) menu->hideMore(true);
    showMessages(true);
  }
  sendEvent("hall_msg");
}

void HallScene::hallMenuDidClickedActivity(HallMenuLayer*) {
  if (checkNetwork()) showActivityScene(true);
  sendEvent("hall_action");
}

void HallScene::profileDidClickedEdit(KyProfileLayer*) {
  if (checkNetwork()) showUserInfoScene(true);
  sendEvent("hall_head");
}

void HallScene::profileDidClickedGold(KyProfileLayer*) {
  if (checkNetwork()) quickCharge(0, 201);
  sendEvent("hall_info_charge");
}

void HallScene::profileDidClickedVoucher(KyProfileLayer*) {
  if (checkNetwork()) showStoreScene(kItemTypeExchange, true);
  sendEvent("hall_info_exchange");
}

void HallScene::backOnClick() {
  showExitAlertView();
}

// ------------------------------------------------------------ daily tasks

void HallScene::taskTableCellDidToDo(TaskTableCell* cell) {
  TaskData* task = cell ? cell->getData() : nullptr;
  if (!checkNetwork() || !task) return;
  // The action may change the scene or the task list, and the task's type is still read
  // afterwards.
  engine::RefPtr<TaskData> keep(task);
  actionWithType(task->getType(), nullptr);
  // Only these four types are reported; for others the action runs without an event.
  switch (task->getType()) {
    case kJoinMatchTask:
      sendEvent("join_match");
      break;
    case kLuckyTask:
      sendEvent("open_lucky");
      break;
    case kChallengeTask:
      sendEvent("challenge_task");
      break;
    case kVIPTask: {
      PlayerData* player = ownPlayer();
      // A missing player record is reported as not being VIP.
      sendEvent("tobe_vip", player && player->getVipLevel() > 0 ? "已是VIP" : "无VIP");
      break;
    }
    default:
      break;
  }
}

void HallScene::taskTableCellDidGetAward(TaskTableCell* cell) {
  TaskData* task = cell ? cell->getData() : nullptr;
  if (!checkNetwork() || !task) return;
  engine::RefPtr<TaskData> keep(task);
  // The action, or closing the popup below, may release the cell, whose button is still needed in
  // the sign-in case.
  engine::RefPtr<TaskTableCell> keepCell(cell);
  actionWithType(task->getType(), nullptr);
  switch (task->getType()) {
    case kVIPTask: {
      if (taskLayer_) {
        taskLayer_->removeFromParent();
        setTaskLayer(nullptr);
      }
      PlayerData* player = ownPlayer();
      sendEvent("tobe_vip", player && player->getVipLevel() > 0 ? "已是VIP" : "无VIP");
      break;
    }
    case kSignInTask: {
      // Keeps a second tap from claiming again while the first claim is on its way.
      if (cell->getGetAwardBTN()) cell->getGetAwardBTN()->setEnabled(false);
      sendEvent("check_in", textOr(task->getDescribe(), ""));
      RewardData* reward = task->getReward();
      // The bridge hears only of rewards that contain gold.
      if (reward && reward->getGold() > 0 && bridge()) {
        bridge()->bonus(static_cast<double>(reward->getGold()), kSignInBonusSource);
      }
      break;
    }
    case kJoinMatchTask:
      sendEvent("join_match");
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------ carousel

unsigned HallScene::numberOfCellsInCoverFlowTableView(KyCoverFlowTableView*) {
  // Index 0 is single player, 1 the races and 2 online play. The pictures, the start button's
  // title, the taps and the quick start each repeat this mapping, so a new mode has to be added in
  // all of them.
  return kModeCount;
}

engine::Size HallScene::coverFlowTableCellSize(KyCoverFlowTableView*) {
  return {474, 365};
}

engine::Node* HallScene::coverFlowTableCellAtIndex(KyCoverFlowTableView*, unsigned index) {
  const char* frame = index == 0   ? "danji_icon_01.png"
                      : index == 1 ? "bisai_icon_21.png"
                                   : "liansai_icon_01.png";
  engine::Node* cell = engine::Node::create();
  // A missing picture leaves the cell empty; the carousel still turns.
  if (engine::Sprite* card = engine::Sprite::createWithSpriteFrameName(frame)) cell->addChild(card);
  return cell;
}

void HallScene::coverFlowTableDidChangeCenterCell(KyCoverFlowTableView*, unsigned index) {
  // Remembered because the start button is reported without an index; hallMenuDidClickedStart
  // reads it from here.
  centerIndex = static_cast<int>(index);
  KyControlButton* start = btnMenu_ ? btnMenu_->getStartBTN() : nullptr;
  if (!start) return;
  if (index == 0) {
    if (SettingDataManager::sharedManager()->openAloneScene()) {
      start->setTitleForState("挑战单机", engine::ControlState::kNormal);
      start->setEnabled(true);
    } else {
      // The title is set for the disabled state, since that is the one shown once the button is
      // switched off.
      start->setTitleForState("正在升级", engine::ControlState::kDisabled);
      start->setEnabled(false);
    }
  } else {
    start->setTitleForState(index == 1 ? "快速参赛" : "快速联机", engine::ControlState::kNormal);
    // Undoes the switching off done when a closed single-player card was in the centre.
    start->setEnabled(true);
  }
}

std::string HallScene::modeLabel(const char* mode) const {
  const char* apn = DataManager::APNName();
  const char* carrier = DataManager::OperatorName();
  // Joins access point, carrier and mode. A null name becomes empty but its underscore stays:
  // "wifi" without a carrier gives "wifi__比赛场".
  return std::string(apn ? apn : "") + "_" + (carrier ? carrier : "") + "_" + mode;
}

void HallScene::coverFlowTableDidSelectedCell(KyCoverFlowTableView*, unsigned index) {
  KyClickSound::play();
  const char* mode = nullptr;
  if (index == 1) {
    if (checkNetwork()) showRaceScene(true);
    mode = "比赛场";
  } else if (index == 0) {
    // Asked again here because a card can be tapped even while the start button is off; a closed
    // mode then shows a guide. Single player needs no network check, unlike the other two.
    if (SettingDataManager::sharedManager()->openAloneScene()) {
      showAloneScene(true);
    } else {
      showGuide(kAloneClosedGuide, nullptr, nullptr);
    }
    mode = "单机场";
  } else {
    if (checkNetwork()) showOnlineScene(true);
    mode = "联机场";
  }
  sendEvent("hall_room", modeLabel(mode));
}

void HallScene::hallMenuDidClickedStart(HallMenuLayer*) {
  const char* mode = nullptr;
  // Anything but 1 or 2 starts single player. Whether that mode is open is not asked here: this
  // relies on coverFlowTableDidChangeCenterCell having disabled the button.
  if (centerIndex == 1) {
    showQuickSignUpRace("正在快速报名比赛...", nullptr);
    mode = "快速比赛";
  } else if (centerIndex == 2) {
    showQuickStart("正在快速进入联机...", nullptr);
    mode = "快速联机";
  } else {
    showQuickStartAlone(nullptr);
    mode = "快速单机";
  }
  sendEvent("hall_quickstart", modeLabel(mode));
}
