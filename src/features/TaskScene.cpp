/*
 * Runs the tasks screen from the first request to the refilled list. init() builds the frame and
 * an empty list; onEnter() subscribes to three notifications, shows the loading layer and asks for
 * the tasks. Each answer hides the loading layer; the list and claim answers then hand the
 * manager's current tasks to the table, while the profile answer refreshes the strip. Card presses
 * come back through the delegate methods, and a claim sends a new request whose answer reloads the
 * list.
 */
#include "features/TaskScene.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/GameApplicationBridge.h"
#include "data/PlayerData.h"
#include "data/RoomData.h"
#include "data/RoomDataManager.h"
#include "data/SettingDataManager.h"
#include "data/TaskDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"

namespace {

// The progress bars' frames, the launch screen's sheet.
constexpr const char* kBarSheet = "loading_pack.plist";

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

}  // namespace

TaskScene* TaskScene::create() {
  auto* scene = new TaskScene();
  return engine::finishCreate(scene, scene->init());
}

TaskScene::~TaskScene() {
  setBackground(nullptr);
  setProfile(nullptr);
  setBackBTN(nullptr);
  setTableView(nullptr);
  setDataSource(nullptr);
  releaseSpriteSheets();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool TaskScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "TaskScene";
  backgroundMusic = "";
  // Loaded before any card exists, since the cards look up their bar frames by name.
  useSpriteSheet(kBarSheet);
  buildFrame();
  return true;
}

// The feature-screen frame: backdrop, title, back button, player strip,
// the panel and the list inside the backdrop.
void TaskScene::buildFrame() {
  setBackground(TaskBackgroundLayer::create());
  FeatureScreen::addListBackdrop(this, background_);
  FeatureScreen::addListTitle(this, kTitle);

  setBackBTN(ButtonHelper::createBackButton());
  if (backBTN_) {
    backBTN_->setTouchPriority(kListTouchPriority);
    backBTN_->addTargetWithActionForControlEvents(this, &TaskScene::backButtonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    FeatureScreen::addBackButton(this, backBTN_);
  }

  setProfile(TaskProfileLayer::create());
  FeatureScreen::addPlayerStrip(this, profile_);

  // The panel and the list live inside the backdrop, so without it tableView_ stays null and
  // reloadTasks() does nothing.
  if (!background_) return;
  FeatureScreen::addListPanel(background_);
  setTableView(TaskTableView::create(FeatureScreen::listSize(visibleSize())));
  if (tableView_) {
    // Must be set before the first tasks arrive: the table view hands its delegate to a card only
    // when it makes that card. None exists yet, as the list was created without tasks.
    tableView_->setDelegate(this);
    tableView_->getTable()->setTouchPriority(kListTouchPriority);
    FeatureScreen::addList(background_, tableView_);
  }
}

void TaskScene::onEnter() {
  KyScene::onEnter();
  // The observers are added before the request goes out, so even an answer delivered at once would
  // find them.
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, &TaskScene::handleTaskList, TaskDataManager::kDidGetTaskList);
  center->addObserver(this, &TaskScene::handleGetTaskAward, TaskDataManager::kDidReceiveTask);
  center->addObserver(this, &TaskScene::handleProfile, UserDataManager::kDidGetProfile);
  showLoading(visibleCentre(), false, nullptr);
  TaskDataManager::sharedManager()->requestTaskList();
}

void TaskScene::backOnClick() {
  popScene(true);
}

void TaskScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}

// ------------------------------------------------------------ answers

// The reload keeps the list's scroll position (the table keeps its offset
// across reloads), so a claim leaves the player where they were.
void TaskScene::reloadTasks() {
  if (!tableView_) return;
  // The array is fetched from the manager on each reload, so the table does not go on showing one
  // that the manager has since replaced.
  setDataSource(TaskDataManager::sharedManager()->getTasks());
  tableView_->setTasks(dataSource_);
  tableView_->reloadData();
}

void TaskScene::handleTaskList(engine::Ref*) {
  hideLoading();
  reloadTasks();
}

void TaskScene::handleGetTaskAward(engine::Ref*) {
  hideLoading();
  engine::String* sound = SettingDataManager::sharedManager()->getCurLangSoundPath(kClaimSound);
  // A missing or empty path only skips the sound; the list is still refilled.
  if (sound && !sound->getString().empty()) {
    engine::AudioEngine::getInstance()->playEffect(sound->getString());
  }
  reloadTasks();
}

void TaskScene::handleProfile(engine::Ref*) {
  hideLoading();
  if (profile_) profile_->resetData(UserDataManager::sharedManager()->getData());
}

// ------------------------------------------------------------ cards

void TaskScene::taskTableCellDidToDo(TaskTableCell* cell) {
  // A card without a record has no action to perform, so the press ends here.
  TaskData* task = cell ? cell->getData() : nullptr;
  if (task) actionWithType(task->getType(), nullptr);
}

void TaskScene::taskTableCellDidGetAward(TaskTableCell* cell) {
  TaskData* task = cell ? cell->getData() : nullptr;
  if (!task) return;
  // Reported before the request is sent, so the gold in the event is the amount held before this
  // reward.
  reportClaim();
  showLoading(visibleCentre(), false, nullptr);
  engine::String* id = task->getID();
  // A task without an ID still sends its request, with an empty string in place of the ID.
  TaskDataManager::sharedManager()->requestReceiveTask(id ? id->getCString() : "");
}

// "task_fetch" with the online room the player's gold can enter.
void TaskScene::reportClaim() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  if (!bridge) return;
  PlayerData* player = UserDataManager::sharedManager()->getData();
  // A player not loaded yet counts as having 0 gold, both for the room lookup and in the fallback
  // label.
  const std::int64_t gold = player ? player->getGold() : 0;
  RoomData* room = RoomDataManager::sharedManager()->highestOnlineRoomDataWithGold(gold);
  engine::String* name = room ? room->getName() : nullptr;
  std::string label;
  if (name && !name->getString().empty()) {
    label = name->getString();
  } else {
    // Used when no room fits or the room has no name: 1500 gold gives "未知房间_金币1500". The buffer
    // ends with this block, so the text is copied into label, which lives until the event has been
    // passed on.
    char text[64];
    std::snprintf(text, sizeof text, "未知房间_金币%" PRId64, gold);
    label = text;
  }
  bridge->onEvent(kClaimEvent, label.c_str());
}
