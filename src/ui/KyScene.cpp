/*
 * Moves between screens and keeps the stack that makes going back possible, along with the sprite
 * sheets, popup holders and small helpers that screens share. Most `show...Scene` methods are
 * one-line calls to `showScreen`, which records the id, has `SceneMakers` build the screen and
 * passes it to `showScene` for the director. `popScene` runs the same path backwards: it reads an
 * id from the stack and calls the matching show method. The stack is static, so it outlives the
 * screens that are replaced.
 */
#include "ui/KyScene.h"

#include <sys/time.h>

#include "data/StoreDataManager.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TransitionFade.h"
#include "ui/KyAlertView.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyLoginLayer.h"
#include "ui/KySystemMessageLayer.h"
#include "ui/KySystemNotifyLayer.h"
#include "ui/SceneMakers.h"
#include "ui/SharedSpriteSheets.h"
#include "ui/SimpleLoadingLayer.h"

namespace {

constexpr float kFadeSeconds = 1.0f;

}  // namespace

engine::Array* KyScene::mSceneStack = nullptr;
std::int64_t KyScene::s_startTime = 0;
std::int64_t KyScene::s_gold = -1;
int KyScene::lastNetworkStatus = -1;
bool KyScene::networkReported = false;

bool KyScene::init() {
  if (!engine::Scene::init()) return false;
  sceneName = "KyScene";
  backgroundMusic = "";
  auto* frames = engine::SpriteFrameCache::getInstance();
  // These two sheets are loaded straight into the frame cache, not through `useSpriteSheet`, so
  // `releaseSpriteSheets` does not count them off.
  frames->addSpriteFramesWithFile("public_pack.plist");
  frames->addSpriteFramesWithFile("store_pack.plist");
  return true;
}

KyScene::KyScene() = default;

// The popup holders release their objects as they go; the sheets are
// counted off here.
KyScene::~KyScene() {
  releaseSpriteSheets();
}

bool KyScene::useSpriteSheet(const char* plist) {
  // Only a sheet that was really added is noted, which keeps each later `remove` paired with one
  // `add`. A sheet added twice is noted twice and removed twice.
  if (!SharedSpriteSheets::add(plist)) return false;
  sheets_.push_back(plist);
  return true;
}

void KyScene::releaseSpriteSheets() {
  std::vector<std::string> sheets;
  // The swap empties the member first, so a screen that releases its sheets early has nothing left
  // for the destructor to count off a second time.
  sheets.swap(sheets_);
  for (const std::string& sheet : sheets) SharedSpriteSheets::remove(sheet);
}

// This setter and those below only change which popup is held; putting the layer into the scene or
// taking it out is a separate step.
void KyScene::setSystemNotify(KySystemNotifyLayer* layer) {
  systemNotify_ = layer;
}
void KyScene::setLoadingLayer(SimpleLoadingLayer* layer) {
  loadingLayer_ = layer;
}
void KyScene::setWaitingLayer(KyGuideLayer* layer) {
  waitingLayer_ = layer;
}
void KyScene::setExitAlert(KyAlertView* alert) {
  exitAlert_ = alert;
}
void KyScene::setLoginLayer(KyLoginLayer* layer) {
  loginLayer_ = layer;
}
void KyScene::setNetErrorLayer(KyGuideLayer* layer) {
  netErrorLayer_ = layer;
}
void KyScene::setMessageLayer(KySystemMessageLayer* layer) {
  messageLayer_ = layer;
}

// The origin has to be added because the visible area need not start at (0, 0): origin (0, 40)
// with size 960 × 560 gives (480, 320).
engine::Vec2 KyScene::visibleCentre() {
  auto* director = engine::Director::getInstance();
  const engine::Size size = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  return {origin.x + size.width / 2, origin.y + size.height / 2};
}

std::int64_t KyScene::wallClockMilliseconds() {
  timeval now{};
  gettimeofday(&now, nullptr);
  // The seconds are widened before the multiplication, which would overflow a 32-bit `time_t`. 12
  // s and 345678 µs give 12000 + 345 = 12345. This clock follows changes to the device's time, so
  // a later reading can be smaller than an earlier one.
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

bool KyScene::isInLobby() const {
  // Wrapped in a `std::string` to compare the text; two `const char*` would be compared by
  // address.
  return std::string(sceneName) == "HallScene";
}

// --- navigation ---

void KyScene::showScene(engine::Scene* scene, bool fade) {
  // A screen that failed to build is not handed over: the running one stays.
  if (!scene) {
    engine::log("Warning: KyScene::showScene: the screen could not be made");
    return;
  }
  auto* director = engine::Director::getInstance();
  if (fade) {
    director->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
  } else {
    director->replaceScene(scene);
  }
}

void KyScene::showScreen(SceneID id, bool fade) {
  // The id goes on first, so that the screen's initialisation sees it on top.
  sceneStack()->addObject(engine::Integer::create(id));
  showScene(SceneMakers::make(id), fade);
}

engine::Array* KyScene::sceneStack() {
  // Made on first use: no autorelease pool runs while the library loads.
  if (!mSceneStack) resetSceneStack();
  return mSceneStack;
}

void KyScene::resetSceneStack() {
  // Puts a new array in place instead of emptying the old one, so a pointer obtained from
  // `sceneStack()` earlier no longer refers to the current stack.
  engine::assignRetained(mSceneStack, engine::Array::create());
}

void KyScene::showHallScene(bool fade) {
  // The reset comes before the push, so the lobby is always the bottom entry and older screens
  // cannot be reached from it.
  resetSceneStack();
  showScreen(kSceneIDHall, fade);
}

void KyScene::showOnlineScene(bool fade) {
  showScreen(kSceneIDOnline, fade);
}
void KyScene::showRaceScene(bool fade) {
  showScreen(kSceneIDRace, fade);
}
void KyScene::showAloneScene(bool fade) {
  showScreen(kSceneIDAlone, fade);
}

void KyScene::showVoucherRaceScene(bool fade) {
  // Recorded under the plain race id, so coming back to this entry through `popScene` calls
  // `showRaceScene`.
  sceneStack()->addObject(engine::Integer::create(kSceneIDRace));
  showScene(SceneMakers::makeVoucherRace(), fade);
}

void KyScene::showAloneSeatScene(bool fade) {
  showScreen(kSceneIDAloneSeat, fade);
}
void KyScene::showOnlineSeatScene(bool fade) {
  showScreen(kSceneIDOnlineSeat, fade);
}
void KyScene::showRaceSeatScene(bool fade) {
  showScreen(kSceneIDRaceSeat, fade);
}
void KyScene::showRaceWaitScene(bool fade) {
  showScreen(kSceneIDRaceWait, fade);
}
void KyScene::showStoreScene(bool fade) {
  showScreen(kSceneIDStore, fade);
}

void KyScene::showStoreScene(KyItemType tab, bool /*fade*/) {
  // Set before the store is made, so that the tab is already in place when the screen is built.
  StoreDataManager::sharedManager()->setEntranceType(tab);
  // This entry always fades, whatever its flag says.
  showStoreScene(true);
}

void KyScene::showSettingScene(bool fade) {
  showScreen(kSceneIDSetting, fade);
}
void KyScene::showUserInfoScene(bool fade) {
  showScreen(kSceneIDUserInfo, fade);
}
void KyScene::showAchievementScene(bool fade) {
  showScreen(kSceneIDAchievement, fade);
}
void KyScene::showTaskScene(bool fade) {
  showScreen(kSceneIDTask, fade);
}
void KyScene::showActivityScene(bool fade) {
  showScreen(kSceneIDActivity, fade);
}
void KyScene::showHelpScene(bool fade) {
  showScreen(kSceneIDHelp, fade);
}
void KyScene::showRankingScene(bool fade) {
  showScreen(kSceneIDRanking, fade);
}

void KyScene::showProtocolScene(const char* title, const char* url, bool fade) {
  // Only the id goes on the stack; the title and address are not kept with it.
  sceneStack()->addObject(engine::Integer::create(kSceneIDProtocol));
  showScene(SceneMakers::makeProtocol(title, url), fade);
}

// Goes back one screen. With [1, 4, 3] the id 4 is read, the stack is cut to [1], and slot 4 of
// the table calls `showOnlineScene`, which appends its own id again. An empty stack does nothing,
// and a single entry, whatever its id, leads to the lobby.
void KyScene::popScene(bool fade) {
  engine::Array* stack = sceneStack();
  const std::size_t count = stack->count();
  if (count == 0) return;
  if (count == 1) {
    showHallScene(fade);
    return;
  }
  auto* previous = engine::as<engine::Integer>(stack->objectAtIndex(count - 2));
  // An entry that is not an integer ends the call with the stack unchanged.
  if (!previous) return;
  // Read before the entries go: the stack may hold the only reference.
  const int id = previous->getValue();
  stack->removeLastObject();
  stack->removeLastObject();
  // Each show appends its id again; a web page (17) is not reopened.
  using Show = void (KyScene::*)(bool);
  // The index is the screen's id, so the order is fixed and the null only fills slot 0; a new
  // screen needs its entry at exactly its id. The cast picks the one-argument overload of
  // `showStoreScene`. Calls through these pointers are still virtual, so a screen's own override
  // runs.
  static const Show shows[] = {
      nullptr,
      &KyScene::showHallScene,
      &KyScene::showHelpScene,
      static_cast<Show>(&KyScene::showStoreScene),
      &KyScene::showOnlineScene,
      &KyScene::showRaceScene,
      &KyScene::showAloneScene,
      &KyScene::showOnlineSeatScene,
      &KyScene::showRaceSeatScene,
      &KyScene::showAloneSeatScene,
      &KyScene::showRaceWaitScene,
      &KyScene::showUserInfoScene,
      &KyScene::showSettingScene,
      &KyScene::showAchievementScene,
      &KyScene::showTaskScene,
      &KyScene::showActivityScene,
      &KyScene::showRankingScene,
  };
  // The table has 17 slots, so ids 1 to 16 pass; the check keeps the null slot and anything beyond
  // the end from being called.
  if (id <= 0 || id >= static_cast<int>(std::size(shows))) return;
  (this->*shows[id])(fade);
}
