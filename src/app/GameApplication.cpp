#include "app/GameApplication.h"

#include "app/AndroidAppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "app/GameScenes.h"
#include "app/MTNotificationQueue.h"
#include "app/ShellCallRelay.h"
#include "data/AchievementDataManager.h"
#include "data/ActivityDataManager.h"
#include "data/ChatDataManager.h"
#include "data/GuideDataManager.h"
#include "data/HallDataManager.h"
#include "data/HelpDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LoadingDataManager.h"
#include "data/MessageDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/RaceDataManager.h"
#include "data/RankingDataManager.h"
#include "data/RoomDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TaskDataManager.h"
#include "data/TreatureDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Texture2D.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "ui/LoadingScene.h"

namespace {

// The relay of the shell's calls lives as long as the process: it is never
// released, so that no exit-time destructor reaches the notification centre.
// A later launch in the same process (tests only) stops and replaces it.
ShellCallRelay* launchRelay = nullptr;

}  // namespace

GameApplication::GameApplication(engine::GLView* view, BridgeMaker makeBridge)
    : view_(view), makeBridge_(std::move(makeBridge)) {}

GameApplication::~GameApplication() {
  AppMiddleLayer* bridge = appMiddleLayer;
  appMiddleLayer = nullptr;
  delete bridge;
}

engine::Size GameApplication::designSizeForFrame(engine::Size frame) {
  if (frame.height <= 0) return {0, kDesignHeight};
  return {frame.width * kDesignHeight / frame.height, kDesignHeight};
}

bool GameApplication::applicationDidFinishLaunching() {
  installBridge();
  setUpFrameLoop();
  setUpTextures();
  startMainThreadHandOffs();
  createManagers();
  applyStoredSound();
  runLaunchScreen();
  return true;
}

// Step 1. A bridge left by an earlier application of the process is its
// own to delete; this one replaces the pointer.
void GameApplication::installBridge() {
  appMiddleLayer = makeBridge_ ? makeBridge_() : new AndroidAppMiddleLayer();
}

// Steps 2 to 4.
void GameApplication::setUpFrameLoop() {
  engine::Director* director = engine::Director::getInstance();
  if (view_) {
    director->setOpenGLView(view_.get());
  } else {
    engine::log("Warning: GameApplication::applicationDidFinishLaunching: no GL view");
  }
  director->setAnimationInterval(kAnimationInterval);
  if (view_) {
    engine::Size design = designSizeForFrame(view_->getFrameSize());
    view_->setDesignResolutionSize(design.width, design.height,
                                   engine::ResolutionPolicy::kNoBorder);
  }
}

// Steps 5 and 6: the key belongs to the packaged textures and comes with
// the deployment.
void GameApplication::setUpTextures() {
  engine::Texture2D::setPVRImagesHavePremultipliedAlpha(true);
  const auto& key = DeploymentSettings::shared().textureKey;
  for (int part = 0; part < 4; ++part) engine::Texture2D::setPVREncryptionKeyPart(part, key[part]);
}

// Step 7: from here on what other threads hand over reaches the main thread
// within a frame.
void GameApplication::startMainThreadHandOffs() {
  engine::Director::getInstance()->getScheduler()->schedule(
      MTNotificationQueue::sharedNotificationQueue(), &MTNotificationQueue::postNotifications,
      kQueueDrainInterval, engine::Scheduler::kRepeatForever, 0, false);
  ShellCallRelay* relay = ShellCallRelay::create();
  if (!relay) {
    engine::log("Warning: GameApplication::applicationDidFinishLaunching: no shell-call relay");
    return;
  }
  relay->retain();
  if (launchRelay) {
    launchRelay->stop();
    launchRelay->release();
  }
  launchRelay = relay;
}

// Step 8. The notification centre calls the observers of one name in the
// order they registered, so this order is the order in which the managers
// see a notification.
void GameApplication::createManagers() {
  AchievementDataManager::sharedManager();
  ActivityDataManager::sharedManager();
  ChatDataManager::sharedManager();
  GuideDataManager::sharedManager();
  HallDataManager::sharedManager();
  HelpDataManager::sharedManager();
  ItemDataManager::sharedManager();
  LoadingDataManager::sharedManager();
  MessageDataManager::sharedManager();
  OnlineDataManager::sharedManager();
  RaceDataManager::sharedManager();
  RankingDataManager::sharedManager();
  RoomDataManager::sharedManager();
  SeatDataManager::sharedManager();
  SettingDataManager::sharedManager();
  StoreDataManager::sharedManager();
  TaskDataManager::sharedManager();
  TreatureDataManager::sharedManager();
  UserDataManager::sharedManager();
  PomeloManager::sharedManger();
}

// Step 9: a muted player's stored volumes stay as they are.
void GameApplication::applyStoredSound() {
  SettingDataManager* settings = SettingDataManager::sharedManager();
  if (!settings) return;
  const bool mute = settings->getMuteStatus();
  settings->setMuteStatus(mute);
  if (mute) return;
  settings->setBgMusicVol(settings->getBgMusicVol());
  settings->setEffectVol(settings->getEffectVol());
}

// Step 10.
void GameApplication::runLaunchScreen() {
  GameScenes::registerMakers();
  LoadingScene* scene = LoadingScene::create();
  if (!scene) {
    engine::log("Warning: GameApplication::applicationDidFinishLaunching: no launch screen");
    return;
  }
  engine::Director::getInstance()->runWithScene(scene);
}

// The next scene shows no network-error guide for this loss.
void GameApplication::applicationDidEnterBackground() {
  engine::log("GameApplication::applicationDidEnterBackground");
  PomeloManager::ExitManager(false);
  engine::Director::getInstance()->stopAnimation();
  engine::AudioEngine::getInstance()->pauseBackgroundMusic();
  engine::AudioEngine::getInstance()->pauseAllEffects();
}

// The saved token is used again while it is valid; otherwise the player is
// logged in again.
void GameApplication::applicationWillEnterForeground() {
  engine::log("GameApplication::applicationWillEnterForeground");
  engine::Director::getInstance()->startAnimation();
  engine::AudioEngine::getInstance()->resumeBackgroundMusic();
  engine::AudioEngine::getInstance()->resumeAllEffects();
  if (UserDataManager* user = UserDataManager::sharedManager()) user->loginAgain();
}
