#include "features/AchievementScene.h"

#include <algorithm>
#include <string>

#include "app/GameApplication.h"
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
#include "engine/scene/SpriteFrameCache.h"
#include "features/AchievementTableCell.h"
#include "ui/ButtonHelper.h"
#include "ui/KyAlertView.h"

namespace {

constexpr const char* kConfirmTitle = "确   定";
constexpr const char* kCancelTitle = "取   消";

}  // namespace

AchievementScene* AchievementScene::create() {
  auto* scene = new AchievementScene();
  return engine::finishCreate(scene, scene->init());
}

AchievementScene::~AchievementScene() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool AchievementScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "AchievementScene";
  backgroundMusic = "";
  // The strip's amount boxes and icons are the table's, the bars the
  // loading screen's.
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("seat_pack.plist");
  frames->addSpriteFramesWithFile("loading_pack.plist");
  buildFrame();
  return true;
}

void AchievementScene::buildFrame() {
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  float margin = std::max(0.05f * visible.width, 20.0f);
  float panel = visible.width - 2 * margin;

  setBackground(AchievementBackgroundLayer::create());
  background_->setPosition(visible.width / 2, visible.height / 2);
  addChild(background_, 0);

  engine::RichLabel* title = engine::RichLabel::create("[b]成   就[/b]", "Arial", 42);
  title->enableGradient({242, 216, 117}, {149, 135, 74});
  title->enableShadow({0, 0}, {0, 0, 0, 255}, 2);
  title->setPosition(visible.width / 2, visible.height - 50);
  addChild(title, 1);

  setBackBTN(ButtonHelper::createBackButton());
  if (backBTN_) {
    backBTN_->setPosition(40, visible.height - 50);
    backBTN_->addTargetWithActionForControlEvents(this, &AchievementScene::backButtonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    addChild(backBTN_, 1);
  }

  setProfile(AchievementProfileLayer::create());
  if (profile_) {
    profile_->setAnchorPoint({0.5f, 0.5f});
    profile_->setPosition(visible.width / 2, 22);
    profile_->resetData(UserDataManager::sharedManager()->getData());
    addChild(profile_, 1);
  }

  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    frame->setContentSize({panel + 10, visible.height - 88});
    frame->setPosition(0, 0);
    background_->addChild(frame, 1);
  }
  buildList(visible, panel);
}

void AchievementScene::buildList(const engine::Size& visible, float panel) {
  float listHeight = visible.height - 109;
  setTableView(AchievementTableView::create({panel - 40, listHeight}));
  if (!tableView_) return;
  tableView_->setPosition(-panel / 2 + 20, -listHeight / 2 - 6);
  tableView_->setDelegate(this);
  tableView_->getTable()->setTouchPriority(-2);
  background_->addChild(tableView_, 1);
}

void AchievementScene::onEnter() {
  KyScene::onEnter();
  auto* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &AchievementScene::handleAchievementList,
                      AchievementDataManager::kDidGetAchievementList);
  centre->addObserver(this, &AchievementScene::handleGetAchievement,
                      AchievementDataManager::kDidReceiveAchievement);
  centre->addObserver(this, &AchievementScene::handleProfile, UserDataManager::kDidGetProfile);
  if (!UserDataManager::sharedManager()->getIsLogin()) return;
  showLoading(visibleCentre(), false, nullptr);
  AchievementDataManager::sharedManager()->requestAchievementList();
  checkGuide();
}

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
  if (defaults->getBoolForKey(kFirstClaimKey, true)) {
    defaults->setBoolForKey(kFirstClaimKey, false);
    defaults->setBoolForKey(kShowGuideKey, false);
  }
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
  if (AppMiddleLayer* bridge = GameApplication::appMiddleLayer) {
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
  if (data->getLevel() == 0) {
    showAlertView("提   示", "需要将该成就达到一颗星或以上，才能将它设置成自己的称谓。");
    return;
  }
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
  std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
  if (title == kConfirmTitle) {
    if (settingData_) {
      showLoading(visibleCentre(), true, "正在设置称号...");
      engine::String* id = settingData_->getID();
      UserDataManager::sharedManager()->requestSetAchievementName(id ? id->getCString() : "");
    }
    view->removeFromParent();
  } else if (title == kCancelTitle) {
    view->removeFromParent();
    setSettingData(nullptr);
  } else {
    KyScene::alertViewDidClickedButton(view, button);
  }
}
