#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/GuideData.h"
#include "data/ItemData.h"
#include "data/TaskActionType.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/scene/Scene.h"
#include "ui/KyAlertViewDelegate.h"
#include "ui/KyBuyLayerDelegate.h"
#include "ui/KyGuideLayerDelegate.h"
#include "ui/KyLoginLayerDelegate.h"
#include "ui/KyPayLayerDelegate.h"
#include "ui/KySystemMessageLayerDelegate.h"
#include "ui/SceneID.h"

namespace engine {
class ControlButton;
}  // namespace engine

class GoodsData;
class KyAlertView;
class KyGuideLayer;
class KyLoginLayer;
class KySystemMessageLayer;
class KySystemNotifyLayer;
class SimpleLoadingLayer;

// The base of every screen: one shape (delegates, popups, page name, music),
// one reaction to the shared server and payment notifications, and one way
// to move between screens over the stack of `SceneID`s.
//
// Life cycle (main thread only):
// - entered: the page is reported, one observer per shared notification name
//   is registered with its virtual handler (a screen overrides the handler,
//   never registers), the pending launch record is replayed, and the notice
//   banner is asked for 3 s later;
// - entry transition finished: the launch record is cleared, the music
//   starts, the loading time-out (every 3 s) and the order poll (every 5 s)
//   run, and the back and menu keys reach the scene;
// - exit transition starts: every observer and timer of the scene goes and
//   the keys stop, so a replaced screen hears nothing more;
// - left: the page is reported as left.
//
// Navigation: every show operation appends the screen's id to `mSceneStack`
// before the screen is made (its initialisation sees its own id on top) and
// replaces the running scene, with a 1-s fade when asked; `showHallScene`
// resets the stack to [1]; `popScene` goes back one entry.
//
// Keys and waits: one back press reaches `backOnClick` on the first frame
// past 0.1 s; a second press after the first 0.05 s of that window opens
// the exit alert instead (one within the first 0.05 s is dropped). A loading
// layer still up at the first 3-s tick past 30 s drops the connection.
//
// Reconnect policy: the first connection loss since the last good
// connection logs in again behind "正在重新连接..."; after that a loss
// shows the network-error guide (108, or 109 without single play; closable
// only in the lobby) when `PomeloManager::NeedShowNetworkErrorGuide` is set
// and otherwise sets it; a failed connect shows the guide at once. The
// single-player table ignores both. The play clock of the exit alert is
// 64-bit milliseconds.
//
// Popups are children of the scene and held by their property while up:
// alerts, the exit alert and the notice banner at z 20; guides, the loading
// and waiting layers, the login dialog and the message centre at z 15.
class KyScene : public engine::Scene,
                public KyAlertViewDelegate,
                public engine::KeypadDelegate,
                public KyGuideLayerDelegate,
                public KyLoginLayerDelegate,
                public KyPayLayerDelegate,
                public KyBuyLayerDelegate,
                public KySystemMessageLayerDelegate {
 public:
  static constexpr int kAlertZOrder = 20;
  static constexpr int kPopupZOrder = 15;
  // The loading layer counts as a dead connection after this long.
  static constexpr float kLoadingTimeout = 30.0f;

  // Screens since the last visit to the lobby, oldest first (integers);
  // read it through sceneStack(), which makes it on first use.
  static engine::Array* mSceneStack;
  static engine::Array* sceneStack();
  // An empty stack (the launch's hand-over leaves it so; tests start so).
  static void resetSceneStack();
  // Wall-clock milliseconds when the first scene was entered; 0 before.
  static std::int64_t s_startTime;
  // The player's gold when a scene was first entered with a player; -1 before.
  static std::int64_t s_gold;
  // The shell's last network report; -1 before the first (the shell may
  // report -1 too, so whether one came is kept apart).
  static int lastNetworkStatus;
  static bool networkReported;

  bool init() override;
  ~KyScene() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;

  const char* getSceneName() const { return sceneName; }
  const char* getBackgroundMusic() const { return backgroundMusic; }
  bool isLoadingShown() const { return loadingShown; }
  float getLoadingTime() const { return loadingTime; }
  bool isWaitingShown() const { return waitingShown; }

  // 1. Keys.
  void keyBackClicked() override;
  void keyMenuClicked() override;
  // 2. Timers.
  virtual void updateLoadingTimer(float dt);
  virtual void updateBackOnClick(float dt);
  // 3. Popups.
  virtual KySystemNotifyLayer* getSystemNotify() const { return systemNotify_.get(); }
  virtual void setSystemNotify(KySystemNotifyLayer* layer);
  virtual SimpleLoadingLayer* getLoadingLayer() const { return loadingLayer_.get(); }
  virtual void setLoadingLayer(SimpleLoadingLayer* layer);
  virtual KyGuideLayer* getWaitingLayer() const { return waitingLayer_.get(); }
  virtual void setWaitingLayer(KyGuideLayer* layer);
  virtual KyAlertView* getExitAlert() const { return exitAlert_.get(); }
  virtual void setExitAlert(KyAlertView* alert);
  virtual KyLoginLayer* getLoginLayer() const { return loginLayer_.get(); }
  virtual void setLoginLayer(KyLoginLayer* layer);
  virtual KyGuideLayer* getNetErrorLayer() const { return netErrorLayer_.get(); }
  virtual void setNetErrorLayer(KyGuideLayer* layer);
  virtual KySystemMessageLayer* getMessageLayer() const { return messageLayer_.get(); }
  virtual void setMessageLayer(KySystemMessageLayer* layer);
  // 4. Screen hooks: the back key and the menu key.
  virtual void backOnClick() {}
  virtual void showMenu() {}
  // 5.
  virtual void loadConfig();
  virtual bool checkNetwork();
  virtual bool checkAloneGoldIsEnought(bool showGuide, bool quickStart);
  virtual void actionWithType(TaskActionType type, engine::Dictionary* data);
  virtual void popScene(bool fade);
  virtual void showQuickStart(const char* text, engine::Dictionary* room);
  virtual void showQuickSignUpRace(const char* text, engine::Dictionary* room);
  virtual void showQuickStartAlone(engine::Dictionary* room);
  // 6. Navigation.
  virtual void showHallScene(bool fade);
  virtual void showOnlineScene(bool fade);
  virtual void showRaceScene(bool fade);
  virtual void showAloneScene(bool fade);
  virtual void showVoucherRaceScene(bool fade);
  virtual void showAloneSeatScene(bool fade);
  virtual void showOnlineSeatScene(bool fade);
  virtual void showRaceSeatScene(bool fade);
  virtual void showRaceWaitScene(bool fade);
  virtual void showStoreScene(bool fade);
  virtual void showStoreScene(KyItemType tab, bool fade);
  virtual void showSettingScene(bool fade);
  virtual void showUserInfoScene(bool fade);
  virtual void showAchievementScene(bool fade);
  virtual void showTaskScene(bool fade);
  virtual void showActivityScene(bool fade);
  virtual void showHelpScene(bool fade);
  virtual void showRankingScene(bool fade);
  virtual void showProtocolScene(const char* title, const char* url, bool fade);
  // 7. Popups of the base.
  virtual void showMessages(bool animated);
  virtual void showSystemNofity();
  virtual void showExitAlertView();
  virtual void showCallServiceAlert();
  virtual void showAlertView(const char* title, const char* message);
  virtual void showLoading(const engine::Vec2& at, bool modal, const char* text);
  virtual void hideLoading();
  virtual KyGuideLayer* showGuide(const char* portrait, const char* message, bool needCancel,
                                  const char* button1, const char* button2, KyGuideType type,
                                  engine::Ref* object, bool needService);
  virtual KyGuideLayer* showGuide(KyGuideType type, engine::Array* values, engine::Ref* object);
  virtual KyGuideLayer* showGuide(KyGuideType type, bool needCancel, const char* button1,
                                  const char* button2, engine::Array* values, engine::Ref* object);
  virtual KyGuideLayer* showGuide(GuideData* guide, engine::Array* values, engine::Ref* object);
  virtual KyGuideLayer* showGuide(GuideData* guide, bool needCancel, const char* button1,
                                  const char* button2, engine::Array* values, engine::Ref* object);
  virtual void showWaitingLayer();
  virtual void hideWaitingLayer();
  virtual void showLoginLayer();
  // 8. Purchases.
  virtual void buyGoods(GoodsData* goods, bool useGold, bool confirm, KyGuideType type);
  virtual void quickCharge(std::int64_t gold, KyGuideType type);
  virtual void showPayLayer(GoodsData* goods, bool useGold, bool confirm, KyGuideType type);
  virtual void showBuyLayer(GoodsData* goods);
  virtual void showExchangeVoucher(GoodsData* /*goods*/) {}
  virtual void shareSceneImage();
  // 9. Delegate callbacks.
  void alertViewDidCancel(KyAlertView* view) override;
  void alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) override;
  void guideCancelOnClick(KyGuideLayer* guide) override;
  void guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) override;
  void guideServiceOnClicked(KyGuideLayer* guide) override;
  void buyLayerDidSelectedConfirm(KyBuyLayer* layer) override;
  void buyLayerDidSelectedCancel(KyBuyLayer* layer) override;
  void payLayerDidSelectedWithPayType(KyPayLayer* layer, KyPayType type) override;
  void payLayerDidCancel(KyPayLayer* layer) override;
  void loginLayerOnClickClose(KyLoginLayer* layer) override;
  void loginLayerDidConfirm(KyLoginLayer* layer, engine::String* userID,
                            engine::String* password) override;
  void systemMessageLayerDidClickClose(KySystemMessageLayer* layer) override;
  void systemMessageLayerDidClickCellBTN(KySystemMessageLayer* layer,
                                         KySystemMessageCell* cell) override;
  // 10.
  virtual void requestOrderStatus(float dt);
  // 11. The shared notification handlers, one a name.
  virtual void handleEmptyNotify(engine::Ref* object);
  virtual void handleLogin(engine::Ref* object);
  virtual void handleNetworkChange(engine::Ref* object);
  virtual void handleBuyGoods(engine::Ref* object);
  virtual void handleExchangeVoucher(engine::Ref* object);
  virtual void handleOrderSuccess(engine::Ref* object);
  virtual void handleOrderStatusSuccess(engine::Ref* object);
  virtual void handleGetRelief(engine::Ref* object);
  virtual void handleEnterSeat(engine::Ref* object);
  virtual void handleEnterRaceSeat(engine::Ref* object);
  virtual void handleSignUpRace(engine::Ref* object);
  virtual void handleDidEnterAloneSeat(engine::Ref* object);
  virtual void handleOnSystemNotify(engine::Ref* object);
  virtual void handleOnFinishAchievement(engine::Ref* object);
  virtual void handleOnFinishTask(engine::Ref* object);
  virtual void handleDisconnect(engine::Ref* object);
  virtual void handleRequestFailed(engine::Ref* object);
  virtual void handleRequestError(engine::Ref* object);
  virtual void handleSeatInvalid(engine::Ref* object);
  virtual void handleRoomInvalid(engine::Ref* object);
  virtual void handlePositionInvalid(engine::Ref* object);
  virtual void handleHasOnlinePosition(engine::Ref* object);
  virtual void handleHasRacePosition(engine::Ref* object);
  virtual void handlePlayerGoldNoEnough(engine::Ref* object);
  virtual void handleCompetitionInvalid(engine::Ref* object);
  virtual void handleCompetitionNoAllow(engine::Ref* object);
  virtual void handleCompetitionExists(engine::Ref* object);
  virtual void handleCompetitionLeaveInvalid(engine::Ref* object);
  virtual void handleCompetitionGoldNoEnough(engine::Ref* object);
  virtual void handleCompetitionVoucherNoEnough(engine::Ref* object);
  virtual void handlePasswordError(engine::Ref* object);
  virtual void handleUserInvalid(engine::Ref* object);
  virtual void handleUserNull(engine::Ref* object);
  virtual void handlePasswordNull(engine::Ref* object);
  virtual void handleTokenInvalid(engine::Ref* object);
  virtual void handleTokenTimeout(engine::Ref* object);
  virtual void handleLoginFailed(engine::Ref* object);
  virtual void handleConnectedFailed(engine::Ref* object);
  virtual void handleStoreInvalid(engine::Ref* object);
  virtual void handleGoodsIDInvalid(engine::Ref* object);
  virtual void handleGoodsNotExists(engine::Ref* object);
  virtual void handlePayTypeError(engine::Ref* object);
  virtual void handleStoreTypeInvalid(engine::Ref* object);
  virtual void handleTaskNotExists(engine::Ref* object);
  virtual void handleTaskHasBeenDone(engine::Ref* object);
  virtual void handleTaskInvalid(engine::Ref* object);
  virtual void handleTaskIDInvalid(engine::Ref* object);
  virtual void handleTaskUndone(engine::Ref* object);
  virtual void handleTaskTypeError(engine::Ref* object);
  virtual void handleTaskHasBeenAttendance(engine::Ref* object);
  virtual void handleAchievementNotExists(engine::Ref* object);
  virtual void handleAchievementHasBeenDone(engine::Ref* object);
  virtual void handleAchievementInvalid(engine::Ref* object);
  virtual void handleAchievementNotEnoughCondition(engine::Ref* object);
  virtual void handleAchievementIDInvalid(engine::Ref* object);
  virtual void handleChargeNotExists(engine::Ref* object);
  virtual void handleChargeHasBeen(engine::Ref* object);
  virtual void handleChargeFailed(engine::Ref* object);
  virtual void handleOrderFailed(engine::Ref* object);
  virtual void handleOrderStatusFailed(engine::Ref* object);
  virtual void handleDisableGetOrderStatus(engine::Ref* object);
  virtual void handleVoucherChangeFailed(engine::Ref* object);
  virtual void handleFailedPurchase(engine::Ref* object);
  virtual void handleIncompleteRestore(engine::Ref* object);
  virtual void handleFailedRestore(engine::Ref* object);
  virtual void handleDidChangedNetworkStatus(engine::Ref* object);

  // The centre of the visible area, where popups and loading layers sit.
  static engine::Vec2 visibleCentre();
  // Wall-clock milliseconds (seconds × 1000 + microseconds / 1000).
  static std::int64_t wallClockMilliseconds();

 protected:
  // Out of line: the popup holders need their complete classes.
  KyScene();

  // Adds a sprite sheet for the life of this screen, counted with the other
  // screens that use it (`SharedSpriteSheets`); false when it cannot be read.
  bool useSpriteSheet(const char* plist);
  // Lets the screen's sheets go; the destructor does it too. A screen that
  // drops the unused textures on its way out lets them go first.
  void releaseSpriteSheets();

  // Registers one observer per shared name with its virtual handler.
  void addSharedObservers();
  void replayLaunchRecord();
  void noteFirstEntry();
  // Pushes the id, makes the screen through its maker (SceneMakers) and
  // hands it to the director.
  void showScreen(SceneID id, bool fade);
  void showScene(engine::Scene* scene, bool fade);
  void showNetworkErrorGuide(const char* labelPrefix);
  void removeNetErrorLayer();
  void loginAgainWithLoading(const char* text);
  std::string exitAlertMessage() const;
  // Hides the loading layer and shows the guide (no values, no object).
  void hideLoadingAndShowGuide(KyGuideType type);
  bool isInLobby() const;

  bool loadingShown = false;
  float loadingTime = 0;
  int backCount = 0;
  float backTime = 0;
  float backPressed = 0;
  const char* sceneName = "KyScene";
  const char* backgroundMusic = "";
  bool waitingShown = false;

 private:
  void showSystemNofityOnce(float dt);
  void showRaceSeatSceneLater(float dt);
  void reportQuickChargeClick(KyGuideType type, GoodsData* goods);

  // What the guide buttons' titles command (see runGuideCommand).
  void runGuideCommand(const std::string& title, KyGuideLayer* guide);
  static GoodsData* goodsOf(KyGuideLayer* guide);
  void guideLogInAgain(KyGuideLayer* guide);
  void guideConnectAgain(KyGuideLayer* guide);
  void guideLogIn(KyGuideLayer* guide);
  void guideCancelCharge(KyGuideLayer* guide);
  void guideBuy(KyGuideLayer* guide);
  void guideGoHome(KyGuideLayer* guide);
  void guideQuickStart(KyGuideLayer* guide);
  void guideEnterRace(KyGuideLayer* guide);
  void guideReloadGoods(KyGuideLayer* guide);
  void guideQuickSignUpRace(KyGuideLayer* guide);
  void guideQuickStartHigher(KyGuideLayer* guide);
  void guideQuickStartAlone(KyGuideLayer* guide);
  void guideSwitchAccount(KyGuideLayer* guide);
  void guideOtherPayment(KyGuideLayer* guide);

  std::vector<std::string> sheets_;
  engine::RefPtr<KySystemNotifyLayer> systemNotify_;
  engine::RefPtr<SimpleLoadingLayer> loadingLayer_;
  engine::RefPtr<KyGuideLayer> waitingLayer_;
  engine::RefPtr<KyAlertView> exitAlert_;
  engine::RefPtr<KyLoginLayer> loginLayer_;
  engine::RefPtr<KyGuideLayer> netErrorLayer_;
  // The message centre dialog is not part of the game yet, so nothing can
  // be held here; the field stays a plain pointer until it is.
  engine::RefPtr<KySystemMessageLayer> messageLayer_;
};
