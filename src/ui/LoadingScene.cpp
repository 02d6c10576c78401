/*
 * Takes the player from the splash to the lobby while login and data loading go on. Two things run
 * side by side: the splash, which reports its end to splashLayerDidFinished, and the login, whose
 * notifications move the tip and the progress bar and finally set loaded. If loaded is already set
 * when the splash ends, the lobby follows directly. Otherwise the loading animation starts, and
 * each of its loops asks animateFinish whether to leave. Failures set loaded as well, after
 * storing a record of the error in LoadingDataManager.
 */
#include "ui/LoadingScene.h"

#include <algorithm>

#include "app/GameApplicationBridge.h"
#include "data/LoadingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Spawn.h"
#include "net/PomeloManager.h"
#include "ui/KyTransitionOpenSceneT.h"
#include "ui/SceneMakers.h"
#include "ui/SplashLayer.h"

namespace {

constexpr const char* kSheet = "loading_pack.plist";
constexpr const char* kTimeCostEvent = "loading_time_cost";
constexpr engine::Color3B kTipColor{187, 165, 90};
constexpr engine::Rect kBarInsets{14, 0, 1, 1};
constexpr float kBarLeft = -188.5f;

// May be null, so callers test it before use.
AppMiddleLayer* bridge() {
  return GameApplicationBridge::appMiddleLayer;
}

engine::String* stringOrNull(const char* text) {
  // A null text stays null in the record, so whoever reads the record has to expect a missing
  // title or message.
  return text ? engine::String::create(text) : nullptr;
}

}  // namespace

LoadingScene* LoadingScene::create() {
  auto* scene = new LoadingScene();
  return engine::finishCreate(scene, scene->init());
}

bool LoadingScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "LoadingScene";
  backgroundMusic = "";
  tipText = "正在为您登录游戏...";
  progress = 0.1f;
  // The bar creeps from progress towards this limit and waits there until a milestone handler
  // raises it.
  targetProgress = 0.3f;
  loaded = false;
  splashDone = false;
  loadConfig();
  useSpriteSheet(kSheet);
  return true;
}

// The children go first, so that the sheet's texture is no longer in use.
LoadingScene::~LoadingScene() {
  removeAllChildren();
  setBgLayer(nullptr);
  setAnimateSprite(nullptr);
  setBarrierSprite(nullptr);
  setMaskSprite(nullptr);
  setProgressSprite(nullptr);
  setTipLabel(nullptr);
  setProgressTimer(nullptr);
  setLoadingSceneLayer(nullptr);
  releaseSpriteSheets();
  // Last, because only textures that nothing refers to any more are dropped: the sprites and the
  // sheet must have let go first.
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

std::string LoadingScene::analyticsLabel() {
  return std::string(DataManager::APNName()) + "_" + DataManager::OperatorName();
}

// ------------------------------------------------------------ life cycle

void LoadingScene::onEnter() {
  KyScene::onEnter();
  showSplashLayer();
  if (bridge()) bridge()->onEventBegin(kTimeCostEvent, analyticsLabel().c_str());
}

void LoadingScene::onEnterTransitionDidFinish() {
  KyScene::onEnterTransitionDidFinish();
  auto* center = engine::NotificationCenter::getInstance();
  // Observers are added before decideLogin, so that an answer arriving while the login starts is
  // not missed.
  center->addObserver(this, &LoadingScene::handleProfile, UserDataManager::kDidGetProfile);
  center->addObserver(this, &LoadingScene::handleGoodsConfig, StoreDataManager::kDidGetGoodsList);
  decideLogin();
  unschedule(&KyScene::requestOrderStatus);
}

void LoadingScene::decideLogin() {
  UserDataManager* user = UserDataManager::sharedManager();
  if (user->getIsLogin()) {
    // Already signed in: no notification needs to be waited for, so the scene may leave as soon as
    // the splash ends.
    loaded = true;
  } else if (DataManager::APN() == kAPNNone) {
    // Without a network no login is tried and the player goes on to the lobby. In the last branch
    // loaded stays false until a handler sets it.
    PomeloManager::ExitManager(true);
    loaded = true;
  } else {
    user->loginAgain();
  }
}

void LoadingScene::onExit() {
  if (bridge()) bridge()->onEventEnd(kTimeCostEvent, analyticsLabel().c_str());
  KyScene::onExit();
}

// ------------------------------------------------------------ tip and bar

void LoadingScene::setTip(const char* text) {
  // The text is kept even while there is no label yet; addProgressBar creates the label with it,
  // so a milestone reached during the splash still shows.
  tipText = text ? text : "";
  if (tipLabel_) tipLabel_->setString(tipText);
}

void LoadingScene::setProgress(float value) {
  progress = value;
  // The value is a share of the full width, from 0 to 1. Before the bar exists only the number is
  // stored, and the first tick after its creation gives the bar its width.
  if (progressTimer_) progressTimer_->setPreferredSize({kBarWidth * value, kBarHeight});
}

void LoadingScene::setTipsData(const char* errorKey, const char* title, const char* message) {
  LoadingData* record = LoadingData::create();
  record->setErrorKey(stringOrNull(errorKey));
  record->setTipsTitle(stringOrNull(title));
  record->setTipsMsg(stringOrNull(message));
  LoadingDataManager::sharedManager()->setData(record);
}

void LoadingScene::upadteTipProgress(float) {
  // Capped at the limit so that a step cannot overshoot it. After handleGoodsConfig progress is
  // 1.0 and the limit still 0.98, so the ticks no longer change anything.
  if (progress < targetProgress) setProgress(std::min(progress + kProgressStep, targetProgress));
}

// ------------------------------------------------------------ splash

void LoadingScene::showSplashLayer() {
  SplashLayer* splash = SplashLayer::create();
  if (!splash) {
    engine::log("Warning: LoadingScene::showSplashLayer: the splash could not be made");
    return;
  }
  splash->setDelegate(this);
  addChild(splash);
}

void LoadingScene::splashLayerDidFinished(SplashLayer* layer) {
  if (loaded) {
    // The splash is left in place here, and the loading animation is never built.
    showHallScene(true);
    return;
  }
  // animateFinish needs this flag as well as loaded, and its loop begins only with the animation
  // started below.
  splashDone = true;
  if (layer) layer->removeFromParent();
  showLoadingAnimate();
}

// ------------------------------------------------------------ loading animation

void LoadingScene::showLoadingAnimate() {
  engine::AudioEngine::getInstance()->playBackgroundMusic("hall_bg.mp3", true);
  auto* director = engine::Director::getInstance();
  const engine::Size size = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  engine::Node* container = engine::Node::create();
  // The cast drops fractions and the division is between integers: a width of 1137 gives 568, not
  // 568.5.
  container->setPosition(origin.x + static_cast<int>(size.width) / 2,
                         origin.y + static_cast<int>(size.height) / 2);
  setLoadingSceneLayer(container);
  addChild(container);

  if (engine::Sprite* curtain = engine::Sprite::create("mubu.jpg")) {
    curtain->setPosition(0, 0);
    container->addChild(curtain);
  }
  engine::Size tablet;
  if (engine::Sprite* tiles = engine::Sprite::createWithSpriteFrameName("pai.png")) {
    tiles->setPosition(0, 0);
    container->addChild(tiles);
    // The size of this picture places the tile and the bar. At a height of 100 the bar lies at -50
    // - 20 = -70 and the tip 40 lower, at -110.
    tablet = tiles->getContentSize();
  }
  addTumblingTile(container, tablet.width);
  addProgressBar(container, -tablet.height / 2 - 20);
  // The bar starts to creep only now, so progress made during the splash comes from the handlers
  // alone.
  schedule(&LoadingScene::upadteTipProgress, kProgressInterval);
}

// The red-dragon tile hops up, over and down while it turns once; one loop
// lasts 0.83 s and ends in animateFinish.
void LoadingScene::addTumblingTile(engine::Node* container, float tileWidth) {
  engine::Sprite* tile = engine::Sprite::createWithSpriteFrameName("loading_zhong.png");
  // An empty sprite stands in when the frame is missing: the tile's action is what calls
  // animateFinish, so without a tile the scene would never move on.
  if (!tile) tile = engine::Sprite::create();
  tile->setPosition(tileWidth / 2 - 47, 5);
  container->addChild(tile);
  setAnimateSprite(tile);
  const float x = tile->getPositionX();
  const float y = tile->getPositionY();
  const float w = tile->getContentSize().width;
  const float h = tile->getContentSize().height;
  // All targets are computed from the resting place and the last one returns to it, so repeated
  // loops do not drift. The four moves take 0.61 s, and the tile then rests until the turns are
  // over.
  auto* moves = engine::Sequence::create(engine::MoveTo::create(0.08f, {x, y + h}),
                                         engine::MoveTo::create(0.25f, {x + w / 2, y + h + w / 2}),
                                         engine::MoveTo::create(0.2f, {x + w / 2, y + h}),
                                         engine::MoveTo::create(0.08f, {x, y}));
  // The callback comes 0.73 s into the loop (0.1 + 0.2 + 0.25 + 0.08 + 0.1), after the full turn
  // and before the last pause. Once loading is done, the scene therefore leaves within about one
  // loop, with the tile upright.
  auto* turns = engine::Sequence::create(
      engine::DelayTime::create(0.1f), engine::RotateTo::create(0.2f, 180),
      engine::RotateTo::create(0.25f, 270), engine::RotateTo::create(0.08f, 360),
      engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { animateFinish(); }),
      engine::DelayTime::create(0.1f));
  // Spawn lasts as long as its longer part, the turns, so both parts start each loop together.
  tile->runAction(engine::RepeatForever::create(engine::Spawn::create(moves, turns)));
}

void LoadingScene::addProgressBar(engine::Node* container, float barY) {
  if (auto* back =
          engine::Scale9Sprite::createWithSpriteFrameName("match_loading_bg.png", kBarInsets)) {
    back->setPreferredSize({kBarWidth, kBarHeight});
    back->setAnchorPoint({0, 0.5f});
    back->setPosition(kBarLeft, barY);
    container->addChild(back, 1);
  }
  engine::Scale9Sprite* fill =
      engine::Scale9Sprite::createWithSpriteFrameName("match_loading.png", kBarInsets);
  // The fill must exist even without its picture, because setProgress resizes it.
  if (!fill) fill = engine::Scale9Sprite::create();
  fill->setPreferredSize({28, kBarHeight});
  // Anchored at the left edge, so that a growing width extends the bar to the right only.
  fill->setAnchorPoint({0, 0.5f});
  fill->setPosition(kBarLeft, barY);
  container->addChild(fill, 2);
  setProgressTimer(fill);

  engine::Label* tip = engine::Label::create(tipText, "Arial", 24);
  tip->setColor(kTipColor);
  tip->setPosition(0, barY - 40);
  container->addChild(tip, 1);
  setTipLabel(tip);
}

void LoadingScene::animateFinish() {
  // Called on every loop; until both conditions hold it does nothing and the tile goes on
  // tumbling.
  if (!loaded || !splashDone) return;
  // Stops the loop that calls this method, so that a second hand-over is not started while the
  // first is running.
  if (animateSprite_) animateSprite_->stopAllActions();
  unschedule(&LoadingScene::upadteTipProgress);
  engine::Scene* hall = SceneMakers::make(kSceneIDHall);
  auto* transition = hall ? KyTransitionOpenSceneT::create(kHandOverSeconds, hall) : nullptr;
  if (!transition) {
    engine::log("Warning: LoadingScene::animateFinish: the lobby could not be shown");
    return;
  }
  engine::Director::getInstance()->replaceScene(transition);
}

// ------------------------------------------------------------ milestones

void LoadingScene::handleLogin(engine::Ref*) {
  setTip("加载您的个人资料...");
  // Jumps to the old limit if the creeping has not got there yet, then opens the next stretch, 0.3
  // to 0.6.
  setProgress(0.3f);
  targetProgress = 0.6f;
}

void LoadingScene::handleProfile(engine::Ref*) {
  // Asked for only once the profile is there; the answer reaches handleGoodsConfig, which
  // completes the loading.
  StoreDataManager::sharedManager()->requestGoodsConfig();
  setTip("为您获取更多优惠...");
  setProgress(0.6f);
  targetProgress = 0.98f;
}

void LoadingScene::handleGoodsConfig(engine::Ref*) {
  setTip("完成！");
  setProgress(1.0f);
  // Does not change the scene itself: the next animation loop does, or the end of the splash if
  // that is still showing.
  loaded = true;
}

// ------------------------------------------------------------ failures

void LoadingScene::failWith(const char* errorKey, const char* title, const char* message) {
  setTipsData(errorKey, title, message);
  // A failure ends the waiting just as success does. The tip and the bar keep their last state,
  // and the stored record carries the reason onwards.
  loaded = true;
}

void LoadingScene::handleDisconnect(engine::Ref*) {
  failWith(PomeloManager::kDidDisconnectServer, "断开连接",
           "请确认您的网络链接正常后，再确认重新链接。");
}
void LoadingScene::handleRequestFailed(engine::Ref*) {
  failWith(PomeloManager::kRequestFailed, "网络错误", nullptr);
}
void LoadingScene::handleSeatInvalid(engine::Ref*) {
  // Only the key is recorded here, with neither title nor message.
  failWith(PomeloManager::kRequestSeatInvalid, nullptr, nullptr);
}
void LoadingScene::handleRoomInvalid(engine::Ref*) {
  failWith(PomeloManager::kRequestRoomInvalid, nullptr, nullptr);
}
void LoadingScene::handlePositionInvalid(engine::Ref*) {
  failWith("kRequestPositionInvalid", nullptr, nullptr);
}
void LoadingScene::handleHasOnlinePosition(engine::Ref*) {
  failWith(PomeloManager::kRequestHasOnlinePosition, "已有联机牌局", "请进入联机场继续打牌");
}
void LoadingScene::handleCompetitionInvalid(engine::Ref*) {
  failWith("kRequestCompetitionInvalid", nullptr, nullptr);
}
void LoadingScene::handleCompetitionNoAllow(engine::Ref*) {
  failWith(PomeloManager::kRequestCompetitionNoAllow, "比赛不允许进入", "");
}
void LoadingScene::handleCompetitionExists(engine::Ref*) {
  failWith(PomeloManager::kRequestCompetitionExists, nullptr, nullptr);
}
void LoadingScene::handlePasswordError(engine::Ref*) {
  failWith(PomeloManager::kRequestPasswordError, "密码错误", "主人～请输入正确的密码！");
}
void LoadingScene::handleUserNull(engine::Ref*) {
  failWith(PomeloManager::kRequestUserNull, "用户名为空", "主人～请输入正确的账户！");
}
void LoadingScene::handlePasswordNull(engine::Ref*) {
  failWith(PomeloManager::kRequestPasswordNull, "用户密码为空", "主人～请输入正确的密码！");
}
void LoadingScene::handleLoginFailed(engine::Ref*) {
  failWith(UserDataManager::kLoginFailed, "登录失败", "请求重试");
}
void LoadingScene::handleConnectedFailed(engine::Ref*) {
  failWith(UserDataManager::kConnectedFailed, "连接失败",
           "请确认您的网络链接正常后，再确认重新链接。");
}

// An unknown account gets a new quick one; a refused token logs in again.
void LoadingScene::handleUserInvalid(engine::Ref*) {
  // Unlike the failures above, this neither stores a record nor sets loaded, so the scene keeps
  // waiting for the outcome of the new attempt.
  UserDataManager::sharedManager()->quickRegister();
}
void LoadingScene::handleTokenInvalid(engine::Ref*) {
  UserDataManager::sharedManager()->quickLogin();
}
void LoadingScene::handleTokenTimeout(engine::Ref*) {
  // As with a refused token, loaded is left alone and the tumbling goes on during the new login.
  UserDataManager::sharedManager()->quickLogin();
}
