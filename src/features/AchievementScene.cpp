/*
 * Runs the achievements screen, where the player claims awards and picks an achievement as a
 * title. The views are built once in init; entering the scene subscribes to the data managers'
 * notifications and requests the list. Replies come back through those notifications, whose
 * handlers take the loading indicator down and refresh the table or the player strip. Taps in the
 * table arrive as achievementTableCell calls, and choosing a title takes a detour through an alert
 * answered in alertViewDidClickedButton.
 */
#include "features/AchievementScene.h"

#include <algorithm>
#include <string>

#include "app/GameApplicationBridge.h"
#include "data/AchievementDataManager.h"
#include "data/PlayerData.h"
#include "data/RoomDataManager.h"
#include "data/SettingDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/AchievementTableCell.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"
#include "ui/KyAlertView.h"

namespace {

// These titles label the alert's buttons and also identify them when one is clicked, so the inner
// spaces count and both uses must share the constants.
constexpr const char* kConfirmTitle = "确   定";
constexpr const char* kCancelTitle = "取   消";

}  // namespace

AchievementScene* AchievementScene::create() {
  auto* scene = new AchievementScene();
  return engine::finishCreate(scene, scene->init());
}

AchievementScene::~AchievementScene() {
  // The sheets go first: textures they still hold would not count as unused in the purge that
  // follows.
  releaseSpriteSheets();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool AchievementScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "AchievementScene";
  backgroundMusic = "";
  // The strip's amount boxes and icons are the table's, the bars the
  // loading screen's.
  useSpriteSheet("seat_pack.plist");
  useSpriteSheet("loading_pack.plist");
  buildFrame();
  return true;
}

void AchievementScene::buildFrame() {
  // The background comes first because the list panel and the table are attached to it further
  // down.
  setBackground(AchievementBackgroundLayer::create());
  FeatureScreen::addListBackdrop(this, background_);
  FeatureScreen::addListTitle(this, "[b]成   就[/b]");

  setBackBTN(ButtonHelper::createBackButton());
  if (backBTN_) {
    backBTN_->addTargetWithActionForControlEvents(this, &AchievementScene::backButtonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    FeatureScreen::addBackButton(this, backBTN_);
  }

  setProfile(AchievementProfileLayer::create());
  FeatureScreen::addPlayerStrip(this, profile_);

  FeatureScreen::addListPanel(background_);
  buildList();
}

// Relies on the background made in buildFrame. If the table can't be created the method stops
// early and tableView_ stays null, which reloadList and the claim handler check for.
void AchievementScene::buildList() {
  setTableView(AchievementTableView::create(
      FeatureScreen::listSize(engine::Director::getInstance()->getVisibleSize())));
  if (!tableView_) return;
  tableView_->setDelegate(this);
  tableView_->getTable()->setTouchPriority(-2);
  FeatureScreen::addList(background_, tableView_);
}

void AchievementScene::onEnter() {
  KyScene::onEnter();
  // Observers are registered before the request goes out, so that its reply finds them in place.
  auto* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &AchievementScene::handleAchievementList,
                      AchievementDataManager::kDidGetAchievementList);
  centre->addObserver(this, &AchievementScene::handleGetAchievement,
                      AchievementDataManager::kDidReceiveAchievement);
  centre->addObserver(this, &AchievementScene::handleProfile, UserDataManager::kDidGetProfile);
  // Without a login the scene stays subscribed but requests nothing and shows neither the loading
  // indicator nor the guide.
  if (!UserDataManager::sharedManager()->getIsLogin()) return;
  showLoading(visibleCentre(), false, nullptr);
  AchievementDataManager::sharedManager()->requestAchievementList();
  checkGuide();
}

// Shows the guide once: the stored flag is set before the guide opens, so later calls return at
// once. It is called on entering and after each list reply, and handleGetAchievement can clear the
// flag to make the guide appear again.
void AchievementScene::checkGuide() {
  auto* defaults = engine::UserDefault::getInstance();
  if (defaults->getBoolForKey(kShowGuideKey, false)) return;
  defaults->setBoolForKey(kShowGuideKey, true);
  showGuide(kGuide, nullptr, nullptr);
}

void AchievementScene::backOnClick() {
  popScene(true);
}

void AchievementScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}

void AchievementScene::reloadList() {
  if (!tableView_) return;
  setDataSource(AchievementDataManager::sharedManager()->getAchievements());
  // The table is given the new list before reloadData, which would otherwise rebuild the cells
  // from the previous one.
  tableView_->setAchievements(dataSource_);
  tableView_->reloadData();
}

void AchievementScene::handleAchievementList(engine::Ref*) {
  hideLoading();
  reloadList();
  checkGuide();
}

void AchievementScene::handleGetAchievement(engine::Ref*) {
  hideLoading();
  auto* defaults = engine::UserDefault::getInstance();
  // A missing key reads as true, so the first claim ever takes this branch. It clears the guide's
  // flag, and the next checkGuide, on a list reply or on entering the scene again, shows the guide
  // once more.
  if (defaults->getBoolForKey(kFirstClaimKey, true)) {
    defaults->setBoolForKey(kFirstClaimKey, false);
    defaults->setBoolForKey(kShowGuideKey, false);
  }
  // A null path means no sound is played; the list is reloaded either way.
  if (engine::String* sound =
          SettingDataManager::sharedManager()->getCurLangSoundPath("add_gold.mp3")) {
    engine::AudioEngine::getInstance()->playEffect(sound->getString());
  }
  reloadList();
}

void AchievementScene::handleProfile(engine::Ref*) {
  hideLoading();
  if (profile_) profile_->resetData(UserDataManager::sharedManager()->getData());
}

// Names the room that the room manager picks for this amount of gold, for use as an event label.
// With no room, or one whose name is null or empty, the amount itself is used: 500 gold gives
// "未知房间_金币500".
std::string AchievementScene::claimLabel(std::int64_t gold) {
  RoomData* room = RoomDataManager::sharedManager()->highestOnlineRoomDataWithGold(gold);
  if (room && room->getName() && !room->getName()->getString().empty()) {
    return room->getName()->getString();
  }
  return "未知房间_金币" + std::to_string(gold);
}

void AchievementScene::achievementTableCellDidGetAward(AchievementTableCell* cell) {
  AchievementData* data = cell ? cell->getData() : nullptr;
  if (!data) return;
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    // The label reflects the gold held before the award, since the claim is only requested further
    // down. Without player data it counts as 0.
    PlayerData* player = UserDataManager::sharedManager()->getData();
    bridge->onEvent("achievement_fetch", claimLabel(player ? player->getGold() : 0).c_str());
  }
  if (tableView_) claimOffset_ = tableView_->getTable()->getContentOffset();
  showLoading(visibleCentre(), false, nullptr);
  engine::String* id = data->getID();
  AchievementDataManager::sharedManager()->requestReceiveAchievement(id ? id->getCString() : "");
}

void AchievementScene::achievementTableCellDidClickedIcon(AchievementTableCell* cell) {
  AchievementData* data = cell ? cell->getData() : nullptr;
  if (!data) return;
  // Level 0 means no star has been earned yet; such an achievement can't become a title, so the
  // player gets a hint and nothing is stored.
  if (data->getLevel() == 0) {
    showAlertView("提   示", "需要将该成就达到一颗星或以上，才能将它设置成自己的称谓。");
    return;
  }
  // The choice is kept in the scene because the alert's callback passes only the view and the
  // button, not the achievement.
  setSettingData(data);
  engine::String* name = data->getName();
  std::string text = "您确定将[color=ffff6600]" + std::string(name ? name->getCString() : "") +
                     "[/color]设置成称号吗？";
  KyAlertView* alert = KyAlertView::create("设置称号", text.c_str(), false, kCancelTitle,
                                           "match_bt_04.png", kConfirmTitle, "match_bt_05.png", {});
  if (!alert) return;
  alert->setPosition(visibleCentre());
  alert->setDelegate(this);
  addChild(alert, kAlertZOrder);
}

void AchievementScene::achievementTableCellDidToDo(AchievementTableCell*) {}

void AchievementScene::alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) {
  // A null button gives an empty title, which matches neither constant and so falls through to the
  // base class.
  std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
  if (title == kConfirmTitle) {
    // The request is sent only while a choice is stored, but the alert closes in either case.
    if (settingData_) {
      showLoading(visibleCentre(), true, "正在设置称号...");
      engine::String* id = settingData_->getID();
      UserDataManager::sharedManager()->requestSetAchievementName(id ? id->getCString() : "");
    }
    view->removeFromParent();
  } else if (title == kCancelTitle) {
    view->removeFromParent();
    // Cancelling drops the stored choice, so it can't be picked up by a later confirmation.
    setSettingData(nullptr);
  } else {
    // Buttons with other titles are not from the title alert, so KyScene handles them and decides
    // about their view.
    KyScene::alertViewDidClickedButton(view, button);
  }
}
