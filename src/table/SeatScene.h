#pragma once

#include "data/PlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scale9Sprite.h"
#include "game/ActionData.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/SeatData.h"
#include "game/SettlementData.h"
#include "ui/ChatLayerDelegate.h"
#include "ui/FlowLayerDelegate.h"
#include "ui/ForcedLeaveLayerDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KyProfileDelegate.h"
#include "ui/KyScene.h"
#include "ui/MahjongLayerDelegate.h"
#include "ui/SeatDiceLayerDelegate.h"
#include "ui/SeatHostDelegate.h"
#include "ui/SeatSettingDelegate.h"
#include "ui/SettlementDeleagate.h"
#include "ui/SimpleLoadingLayer.h"
#include "ui/WinAlertLayerDelegate.h"

class ChatLayer;
class MahjongLayer;
class SeatActivityLayer;
class SeatBackgroundLayer;
class SeatHostLayer;
class SeatPlayerDetailLayer;
class SeatProfileLayer;
class SeatSettingLayer;
class SeatTimeLayer;
class SettlementLayer;
class WinAlertLayer;

// The screen on which one two-player hand is played: the base of the
// single-player, online and tournament tables, which add their mode rules
// through the virtual hooks. It owns the table's layers (backdrop, play area,
// turn timer, player strips, detail popups, settings popup, hosting overlay)
// and drives them from the table model that SeatDataManager keeps.
//
// - No table event is acted on inside its notification: a move only marks
//   the scene dirty. Every 0.5 s `updateActionList` walks the model's action
//   log from its front, in order, each action exactly once, and stops after
//   each discard so that every discard gets its own animation slot. While
//   the dice and the deal run (`paused`) nothing changes the table.
// - A model that the manager replaced (a restore) is reloaded before its log
//   is consumed.
// - Own moves come back from the play area and go to SeatDataManager, which
//   sends them or, at single-player tables, applies them at once; both roads
//   end in the same notifications.
// - Every refused table move ends in a full restore; so do 30 s of a playing
//   table without news at the online and tournament tables (tested every
//   5 s). `handOver` (a won hand, or the result screen up) holds back the
//   restores, the forced-leave prompt and the opponent's departure.
// - Wins are scored with the real scorer on the model, with the candidate
//   win as the model's last action only while scoring; the score is 64-bit.
//
// Main thread only.
class SeatScene : public KyScene,
                  public WinAlertLayerDelegate,
                  public FlowLayerDelegate,
                  public ForcedLeaveLayerDelegate,
                  public SeatSettingDelegate,
                  public SettlementDeleagate,
                  public SeatHostDelegate,
                  public KyProfileDelegate,
                  public ChatLayerDelegate,
                  public MahjongLayerDelegate,
                  public SeatDiceLayerDelegate {
 public:
  static constexpr float kActionTick = 0.5f;
  static constexpr float kAITick = 1.0f;
  static constexpr float kChatTick = 5.0f;
  static constexpr float kWatchdogTick = 5.0f;
  static constexpr float kWatchdogLimit = 30.0f;
  static constexpr float kStartDelay = 1.4f;
  static constexpr int kTurnSeconds = 15;
  static constexpr int kPromptZOrder = 20;
  static constexpr int kBannerZOrder = 5;
  static constexpr int kPanelZOrder = 15;

  // The 1-s ticks the parked computer move has waited; shared by every
  // table scene.
  static int aiThinkTicks;

  bool init() override;
  ~SeatScene() override;

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;

  // Properties.
  virtual engine::String* getUid() const { return uid_; }
  virtual void setUid(engine::String* uid) { uid_ = uid; }
  virtual SeatBackgroundLayer* getBackground() const;
  virtual void setBackground(SeatBackgroundLayer* layer);
  virtual KyControlButton* getStartBTN() const { return startBTN_; }
  virtual void setStartBTN(KyControlButton* button) { startBTN_ = button; }
  virtual engine::MenuItem* getSelfReadyMark() const { return selfReadyMark_; }
  virtual void setSelfReadyMark(engine::MenuItem* mark) { selfReadyMark_ = mark; }
  virtual engine::MenuItem* getOtherReadyMark() const { return otherReadyMark_; }
  virtual void setOtherReadyMark(engine::MenuItem* mark) { otherReadyMark_ = mark; }
  virtual SeatSettingLayer* getSettingMenu() const;
  virtual void setSettingMenu(SeatSettingLayer* layer);
  virtual SeatProfileLayer* getSelfInfo() const;
  virtual void setSelfInfo(SeatProfileLayer* layer);
  virtual SeatProfileLayer* getOtherInfo() const;
  virtual void setOtherInfo(SeatProfileLayer* layer);
  virtual SeatPlayerDetailLayer* getSelfDetail() const;
  virtual void setSelfDetail(SeatPlayerDetailLayer* layer);
  virtual SeatPlayerDetailLayer* getOtherDetail() const;
  virtual void setOtherDetail(SeatPlayerDetailLayer* layer);
  virtual WinAlertLayer* getWinAlert() const;
  virtual void setWinAlert(WinAlertLayer* alert);
  virtual SeatTimeLayer* getTimeLayer() const;
  virtual void setTimeLayer(SeatTimeLayer* layer);
  virtual MahjongLayer* getMahjong() const;
  virtual void setMahjong(MahjongLayer* layer);
  virtual SeatData* getData() const { return data_; }
  virtual void setData(SeatData* data) { data_ = data; }
  virtual bool getIsShowBloodFull() const { return isShowBloodFull_; }
  virtual void setIsShowBloodFull(bool due) { isShowBloodFull_ = due; }
  virtual SeatActivityLayer* getActivity() const;
  virtual void setActivity(SeatActivityLayer* layer);
  virtual engine::Label* getSeatName() const { return seatName_; }
  virtual void setSeatName(engine::Label* label) { seatName_ = label; }
  virtual SeatHostLayer* getHostLayer() const;
  virtual void setHostLayer(SeatHostLayer* layer);
  virtual ActionData* getAIAction() const { return AIAction_; }
  virtual void setAIAction(ActionData* action) { AIAction_ = action; }
  virtual ChatLayer* getChat() const;
  virtual void setChat(ChatLayer* layer);
  virtual engine::Array* getActionList() const { return actionList_; }
  virtual void setActionList(engine::Array* list) { actionList_ = list; }
  virtual int getTmpBlood() const { return tmpBlood_; }
  virtual void setTmpBlood(int blood) { tmpBlood_ = blood; }
  virtual SettlementLayer* getSettlement() const;
  virtual void setSettlement(SettlementLayer* layer);
  virtual engine::Scale9Sprite* getDelayBG() const { return delayBG_; }
  virtual void setDelayBG(engine::Scale9Sprite* sprite) { delayBG_ = sprite; }
  virtual engine::Label* getDelayLabel() const { return delayLabel_; }
  virtual void setDelayLabel(engine::Label* label) { delayLabel_ = label; }
  virtual SimpleLoadingLayer* getDelayLoading() const { return delayLoading_; }
  virtual void setDelayLoading(SimpleLoadingLayer* layer) { delayLoading_ = layer; }

  // Hooks of the mode scenes.
  virtual void startOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void exitSeatScene();
  virtual void clearUI();
  virtual void reloadData(float dt = 0);
  virtual void checkUserInfo() {}
  virtual void updateNeedRestore(float dt);
  virtual void showSettlementLayer();
  virtual void addPlayer(PlayerData* player);
  virtual void leavePlayer(engine::String* uid);
  virtual void didReadyBegin(engine::String* uid);
  virtual void didStartGame(float dt);
  virtual void didDraw(engine::String* uid, MahjongTile* tile);
  virtual void didDiscard(engine::String* uid, MahjongTile* tile);
  virtual void didChow(engine::String* uid, Meld* meld);
  virtual void didPong(engine::String* uid, MahjongTile* tile);
  virtual void didChowKong(engine::String* uid, MahjongTile* tile);
  virtual void didPongKong(engine::String* uid, MahjongTile* tile);
  virtual void didConcealedKong(engine::String* uid, MahjongTile* tile);
  virtual void didTing(engine::String* uid);
  virtual void didChowWin(engine::String* uid, MahjongTile* tile);
  virtual void didDrawWin(engine::String* uid, MahjongTile* tile);
  virtual void didRedouble(engine::String* uid);
  virtual void didPass(engine::String* uid);
  virtual void didConfirmWin(engine::String* uid);
  virtual void didKongDraw(engine::String* uid, MahjongTile* tile);
  virtual void didFlow();
  virtual void didHosting(engine::String* uid);
  virtual void didCancelHost(engine::String* uid);

  // Notification handlers.
  virtual void handleExitSeat(engine::Ref* object);
  virtual void handleForceExitSeat(engine::Ref* object);
  virtual void handleStartGame(engine::Ref* object);
  virtual void handleRestore(engine::Ref* object);
  virtual void handleDrawTreature(engine::Ref* object);
  virtual void handleGetPlayerInfo(engine::Ref* object);
  virtual void handleOnAddPlayer(engine::Ref* object);
  virtual void handleOnLeavePlayer(engine::Ref* object);
  virtual void handleOnReadyPlay(engine::Ref* object);
  virtual void handleOnStartGame(engine::Ref* object);
  virtual void handleOnDraw(engine::Ref* object);
  virtual void handleOnDiscard(engine::Ref* object);
  virtual void handleOnChow(engine::Ref* object);
  virtual void handleOnPong(engine::Ref* object);
  virtual void handleOnChowKong(engine::Ref* object);
  virtual void handleOnPongKong(engine::Ref* object);
  virtual void handleOnConcealedKong(engine::Ref* object);
  virtual void handleOnTing(engine::Ref* object);
  virtual void handleOnChowWin(engine::Ref* object);
  virtual void handleOnDrawWin(engine::Ref* object);
  virtual void handleOnRedouble(engine::Ref* object);
  virtual void handleOnPass(engine::Ref* object);
  virtual void handleOnConfirmWin(engine::Ref* object);
  virtual void handleOnKongDraw(engine::Ref* object);
  virtual void handleOnFlow(engine::Ref* object);
  virtual void handleOnHosting(engine::Ref* object);
  virtual void handleOnCancelHost(engine::Ref* object);

  // Delegates.
  void winAlertLayerDidSelectedWin(WinAlertLayer* prompt) override;
  void winAlertLayerDidSelectedRedouble(WinAlertLayer* prompt) override;
  void winAlertLayerDidSelectedPass(WinAlertLayer* prompt) override;
  void flowLayerWillRemove(FlowLayer* banner) override;
  void forcedLeaveDidSelectedConfirm(ForcedLeaveLayer* prompt) override;
  void forcedLeaveDidSelectedCancel(ForcedLeaveLayer* prompt) override;
  void seatSettingDidSelectedMusic(SeatSettingLayer* layer) override;
  void seatSettingDidSelectedRob(SeatSettingLayer* layer) override;
  void seatSettingDidSelectedExit(SeatSettingLayer* layer) override;
  void seatSettingDidSelectedChat(SeatSettingLayer* layer) override;
  void settlementDidSelectedContinue(SettlementLayer* layer) override;
  void settlementDidSelectedBack(SettlementLayer* layer) override;
  void settlementDidSelectedShare(SettlementLayer* layer, bool isWin) override;
  void settlementDidSelectedGetMoney(SettlementLayer* layer) override;
  void settlementDidSelectedGetBlood(SettlementLayer* layer) override;
  void seatHostDidClickedCancelHost(SeatHostLayer* layer) override;
  void profileDidClickedEdit(KyProfileLayer* layer) override;
  void profileDidClickedGold(KyProfileLayer* layer) override;
  void profileDidClickedVoucher(KyProfileLayer* layer) override;
  void profileDidClickedTreature(KyProfileLayer* layer) override;
  void chatLayerDidSelectedExpression(ChatLayer* layer, ExpressionData* expression) override;
  void chatLayerDidSelectedCommon(ChatLayer* layer, CommonData* common) override;
  void mahjongLayerDidDoneAction(MahjongLayer* layer, ActionData* action) override;
  void mahjongLayerDidPlayedAnimate(MahjongLayer* layer, SeatAnimateType type,
                                    bool isSelf) override;
  void mahjongLayerDidPlayedStartAnimate(MahjongLayer* layer) override;
  void seatDiceLayerDidFinished(SeatDiceLayer* layer) override;

  // Of the scene base.
  void backOnClick() override;
  void showMenu() override;
  void showLoading(const engine::Vec2& at, bool modal, const char* text) override;
  void hideLoading() override;
  void alertViewDidCancel(KyAlertView* alert) override;
  void alertViewDidClickedButton(KyAlertView* alert, engine::ControlButton* button) override;
  void handleEnterSeat(engine::Ref* object) override;
  void handleDidChangedNetworkStatus(engine::Ref* object) override;

  // The ticks and steps of the table.
  void updateActionList(float dt);
  void handleAction(ActionData* action);
  void updateAIAction(float dt);
  void updateAIChat(float dt);
  void updateCanChat(float dt);
  void showWinAlert(engine::String* uid, MahjongTile* tile, ActionType winType);
  void showForcedLeave(float dt);
  void showFlowLayer(float dt);
  void showDice();
  void showChat();
  void showTreatureInfoList();
  void showDrawTreature();
  void showNetworkDelay();
  void hideNetworkDelay();
  // The turn timer's delay notice: the banner and that guide, only while a
  // hand is in play. A won hand or the result screen waits for no move, so
  // a countdown still running there reports nothing.
  void showNetworkDelayWith(KyGuideType guide);
  void requestExitSeat();
  bool requestReadyBegin();
  void requestStartGame();
  void requestSettlement(engine::String* winner, int point, int settlementType);
  void handleLeaveInvalid(engine::Ref* object);
  void handleNeedRestore(engine::Ref* object);

  // The state of the table's walk, for the mode scenes and the tests.
  bool isMusicOn() const { return musicOn; }
  bool getIsHosting() const { return isHosting; }
  bool isDirty() const { return dirty; }
  bool getCanChat() const { return canChat; }
  bool isWatchdogArmed() const { return watchdogArmed; }
  float getWatchdogSeconds() const { return watchdogSeconds; }
  bool isEnteredOnce() const { return enteredOnce; }
  bool isPaused() const { return paused; }
  bool isHandOver() const { return handOver; }

 protected:
  SeatScene();

  // The candidate win scored on the model with (uid, winType, [tile]) as
  // its last action, which is put back afterwards; null when it is no win.
  SettlementData* scoreCandidateWin(engine::String* uid, MahjongTile* tile, ActionType winType);
  // The computer step after a shown move: park the move the model wants.
  void computerStep();
  void closeWinAlert();
  void disarmWatchdog();
  void report(const char* event, const char* label = nullptr);
  std::string networkLabel() const;
  bool isOwnUid(const engine::String* uid) const;
  static engine::String* uidOf(engine::Ref* object);

  bool musicOn = true;
  bool isHosting = false;
  bool dirty = false;
  bool canChat = true;
  int aiTingPhraseCount = 0;
  int playerTingPhraseCount = 0;
  int aiChatTick = 0;
  bool watchdogArmed = false;
  float watchdogSeconds = 0;
  bool enteredOnce = false;
  bool paused = false;
  bool handOver = false;

 private:
  void buildChildren();
  void registerTableObservers();
  void reloadPlayers(PlayerData* a, PlayerData* b);
  void reloadDealerMarks();
  bool consumeLogFront();
  void afterLogConsumed();
  void closeSettlement(SettlementLayer* layer);
  engine::Vec2 stripPoint(engine::Node* part) const;

  engine::RefPtr<engine::String> uid_;
  engine::RefPtr<engine::Node> background_;
  engine::RefPtr<KyControlButton> startBTN_;
  engine::RefPtr<engine::MenuItem> selfReadyMark_;
  engine::RefPtr<engine::MenuItem> otherReadyMark_;
  engine::RefPtr<engine::Node> settingMenu_;
  engine::RefPtr<engine::Node> selfInfo_;
  engine::RefPtr<engine::Node> otherInfo_;
  engine::RefPtr<engine::Node> selfDetail_;
  engine::RefPtr<engine::Node> otherDetail_;
  engine::RefPtr<engine::Node> winAlert_;
  engine::RefPtr<engine::Node> timeLayer_;
  engine::RefPtr<engine::Node> mahjong_;
  engine::RefPtr<SeatData> data_;
  bool isShowBloodFull_ = true;
  engine::RefPtr<engine::Node> activity_;
  engine::RefPtr<engine::Label> seatName_;
  engine::RefPtr<engine::Node> hostLayer_;
  engine::RefPtr<ActionData> AIAction_;
  engine::RefPtr<engine::Array> actionList_;
  engine::RefPtr<engine::Node> chat_;
  int tmpBlood_ = -1;
  engine::RefPtr<engine::Node> settlement_;
  engine::RefPtr<engine::Scale9Sprite> delayBG_;
  engine::RefPtr<engine::Label> delayLabel_;
  engine::RefPtr<SimpleLoadingLayer> delayLoading_;
  engine::Node* dice_ = nullptr;  // the dice while they roll (a child)
};
