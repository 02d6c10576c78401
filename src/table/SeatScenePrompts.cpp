// The table scene's answers to the player's decisions and the table's
// exceptional turns: the win prompt and its scoring, the drawn game, the
// result screen, hosting, leaving, restores and the watchdog, the delay
// banner, the settings popup, chat, the player popups and the treasure
// boxes.
#include <string>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/ChatDataManager.h"
#include "data/CommonData.h"
#include "data/DataManager.h"
#include "data/ExpressionData.h"
#include "data/SettingDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/Sequence.h"
#include "game/CalculateFan.h"
#include "game/PlayerTiles.h"
#include "game/PointTypeBase.h"
#include "game/SeatDataManager.h"
#include "game/SettlementData.h"
#include "net/PomeloManager.h"
#include "table/ChatLayer.h"
#include "table/DrawTreatureLayer.h"
#include "table/FlowLayer.h"
#include "table/ForcedLeaveLayer.h"
#include "table/MahjongLayer.h"
#include "table/SeatActivityLayer.h"
#include "table/SeatHostLayer.h"
#include "table/SeatPlayerDetailLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatScene.h"
#include "table/SeatSettingLayer.h"
#include "table/SeatTimeLayer.h"
#include "table/SettlementLayer.h"
#include "table/TreatureInfoLayer.h"
#include "table/WinAlertLayer.h"

namespace {

SeatDataManager* table() {
  return SeatDataManager::sharedManager();
}
// Asked of the manager at each use, not stored. This test and alone() can both be false: a table
// of another type then takes neither branch, and its drawn game, for one, reports no event.
bool online() {
  return table()->getType() == kHallTypeOnline;
}
bool alone() {
  return table()->getType() == kHallTypeAlone;
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// Shared by the result screen's slide in and slide out, so both take equally long.
constexpr float kSlideSeconds = 0.2f;
constexpr const char* kLeavingText = "正在请求离开牌桌...";
constexpr const char* kHintTitle = "提   示";
constexpr const char* kOpponentLeft = "玩家强制退出游戏，系统对其作了相应惩罚！牌局结束。";
constexpr const char* kTooChatty = "主人～～你的话太多，先喝口水吧～";
constexpr const char* kFullBlood = "满血";
constexpr const char* kNotFullBlood = "没满血";

}  // namespace

// Events are dropped while no bridge is set. A null label picks the one-argument form; an empty
// string still counts as a label and is sent.
void SeatScene::report(const char* event, const char* label) {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  if (!bridge) return;
  if (label) {
    bridge->onEvent(event, label);
  } else {
    bridge->onEvent(event);
  }
}

// Joins the two names with an underscore, giving "<APN>_<operator>". Callers append further parts
// with an underscore of their own.
std::string SeatScene::networkLabel() const {
  return std::string(DataManager::APNName()) + "_" + DataManager::OperatorName();
}

// ------------------------------------------------------------ win prompt

SettlementData* SeatScene::scoreCandidateWin(engine::String* uid, MahjongTile* tile,
                                             ActionType winType) {
  // A null tile ends here, so callers may pass the opponent's discard without first testing that
  // there is one.
  if (!data_ || !tile) return nullptr;
  // Holds a reference of its own, so the replaced action stays alive until it is put back.
  engine::RefPtr<ActionData> kept(data_->getLastAction());
  auto* tiles = engine::Array::create();
  tiles->addObject(tile);
  data_->setLastAction(ActionData::create(uid, winType, tiles));
  SettlementData* result = CalculateFan::calculateWithSeatData(data_);
  // Put back before the result is looked at, so a candidate that scores as no win also leaves the
  // model as it was.
  data_->setLastAction(kept);
  return result;
}

// The kind of win follows from the tiles: with a drawn tile in the own hand it is a win by draw,
// otherwise it is a win on the opponent's current discard. Without an own uid or either player's
// tiles nothing happens, not even the computer step.
void SeatScene::didConfirmWin(engine::String* uid) {
  PlayerTiles* own = data_ ? data_->getATiles() : nullptr;
  PlayerTiles* other = data_ ? data_->getBTiles() : nullptr;
  if (!uid_ || !own || !other) return;
  if (isOwnUid(uid)) {
    own->setCanWin(true);
    if (MahjongTile* drawn = own->getDrawTile()) {
      showWinAlert(uid_, drawn, kActionTypeDrawWin);
    } else {
      showWinAlert(uid_, other->getDiscardTile(), kActionTypeChowWin);
    }
  }
  // Runs for a confirmation by either player, also when the own prompt has just opened.
  computerStep();
}

void SeatScene::showWinAlert(engine::String* uid, MahjongTile* tile, ActionType winType) {
  // One prompt at a time: a second confirmation while one is open is ignored, and the first prompt
  // keeps its tile and win type.
  if (winAlert_ || !data_) return;
  SettlementData* result = scoreCandidateWin(uid, tile, winType);
  if (!result) return;
  PlayerTiles* own = data_->getATiles();
  PlayerData* a = data_->getA();
  // Points times doubling times mission reward: 12, 2 and 3 give 72. The value of one point goes
  // to the prompt separately and is not part of this product.
  const int fans = result->getAllPoint() * result->getDoubleTimes() * result->getMissionReward();
  WinAlertLayer* prompt =
      WinAlertLayer::create(uid, tile, winType, fans, result->getPerPoint(), data_->getMinPoint(),
                            own ? own->getRedouble() : 0, a ? a->getMaxRedouble() : 0);
  if (!prompt) return;
  prompt->setPosition(visibleCentre());
  prompt->setDelegate(this);
  addChild(prompt, kPromptZOrder);
  // The stored reference is what blocks a second prompt and what closeWinAlert uses to find this
  // one.
  setWinAlert(prompt);
}

// Does nothing without an open prompt, so the result screen and a departing player can call it
// unconditionally.
void SeatScene::closeWinAlert() {
  if (!winAlert_) return;
  winAlert_->removeFromParent();
  setWinAlert(nullptr);
}

void SeatScene::winAlertLayerDidSelectedWin(WinAlertLayer* prompt) {
  // Closing the prompt below drops the references of its parent and of the scene while its own
  // callback is still running; this one keeps it alive until the handler returns.
  engine::RefPtr<WinAlertLayer> keep(prompt);
  // Scored afresh on the model as it stands at the tap instead of reusing the prompt's figures. If
  // it no longer counts as a win, no request goes out and the prompt merely closes.
  SettlementData* result =
      prompt ? scoreCandidateWin(prompt->getUid(), prompt->getHuTile(), prompt->getType())
             : nullptr;
  if (result) {
    // In 64 bits: the product of a large stake does not wrap.
    const std::int64_t score = result->pointProduct();
    // The matched fans travel as a list of their type ids in boxed integers. The list is empty,
    // not null, when the scorer gives no matches, and entries of another type are skipped.
    auto* fans = engine::Array::create();
    if (engine::Array* matched = result->getMatchPointTypeList()) {
      for (engine::Ref* object : *matched) {
        if (auto* fan = engine::as<PointTypeBase>(object)) {
          fans->addObject(engine::Integer::create(fan->getTypeID()));
        }
      }
    }
    // Only a win on a discard is tested for; every other type goes out as a win by draw.
    if (prompt->getType() == kActionTypeChowWin) {
      table()->requestChowWin(prompt->getUid(), prompt->getHuTile(), result->getAllPoint(), score,
                              fans);
    } else {
      table()->requestDrawWin(prompt->getUid(), prompt->getHuTile(), result->getAllPoint(), score,
                              fans);
    }
  }
  closeWinAlert();
}

void SeatScene::winAlertLayerDidSelectedRedouble(WinAlertLayer* prompt) {
  PlayerTiles* own = data_ ? data_->getATiles() : nullptr;
  // Sends the new total, not a step: with one redouble already made, the request carries 2. The
  // count in the model is not touched here.
  if (own && prompt) table()->requestRedouble(prompt->getUid(), own->getRedouble() + 1);
  closeWinAlert();
}

void SeatScene::winAlertLayerDidSelectedPass(WinAlertLayer* prompt) {
  PlayerTiles* own = data_ ? data_->getATiles() : nullptr;
  // Declining is sent as a move of its own, so the table is told of the choice; closing the prompt
  // alone would tell it nothing.
  if (own && prompt) table()->requestPass(prompt->getUid(), true);
  closeWinAlert();
}

// ------------------------------------------------------------ drawn game

void SeatScene::didFlow() {
  if (SeatTimeLayer* timer = getTimeLayer()) timer->setNumber(0);
  if (hostLayer_) hostLayer_->setVisible(false);
  if (MahjongLayer* area = getMahjong()) area->flow(nullptr);
  // Cancelling a pending call first means that two drawn-game events before the next scheduler
  // pass still give one banner.
  unschedule(&SeatScene::showFlowLayer);
  scheduleOnce(&SeatScene::showFlowLayer, 0);
}

// The event is reported even if the banner could not be created. Single-player tables send the
// plain label; online ones add what kind of opponent sat there.
void SeatScene::showFlowLayer(float) {
  if (FlowLayer* banner = FlowLayer::create()) {
    banner->setPosition(visibleCentre());
    banner->setDelegate(this);
    addChild(banner, kBannerZOrder);
  }
  std::string label = networkLabel() + "_平";
  if (alone()) {
    report("round_single", label.c_str());
  } else if (online()) {
    SeatData* model = table()->getData();
    PlayerData* b = model ? model->getB() : nullptr;
    // Three endings: no model at all, a robot opponent, and otherwise a player. A model without a
    // second player falls under the last.
    label += !model ? "_未知" : (b && b->getRobot() ? "_对AI" : "_对玩家");
    report("round_2player", label.c_str());
  }
}

// The end of the banner is what moves a drawn table on: the play area is emptied and a restore
// then fetches the table's current state. With a won hand or its result on screen, neither may
// happen.
void SeatScene::flowLayerWillRemove(FlowLayer*) {
  if (handOver) return;
  if (MahjongLayer* area = getMahjong()) {
    area->setData(nullptr);
    area->reloadData();
  }
  // Disarmed ahead of the request, so the watchdog does not add a second restore for the same
  // wait.
  disarmWatchdog();
  table()->requestRestore();
}

// ------------------------------------------------------------ result screen

void SeatScene::showSettlementLayer() {
  // Set before the early returns, so the activity panel is marked even when a result screen is
  // already up or the model holds no win.
  if (SeatActivityLayer* panel = getActivity()) panel->needsRequest = true;
  if (settlement_) return;
  // Scores the manager's model, whose last action must already be the real win; nothing is swapped
  // in here as it is for a candidate.
  SettlementData* result = CalculateFan::calculateWithSeatData(table()->getData());
  if (!result) return;
  // From here on the drawn-game, departure, refused-leave and restore handlers stop early, until
  // Continue or Back clears the flag.
  handOver = true;
  closeWinAlert();
  if (hostLayer_) hostLayer_->setVisible(false);
  SettlementLayer* screen = SettlementLayer::create(result);
  if (!screen) return;
  const engine::Size visible = visibleSize();
  // Starts one screen width to the right and slides to the origin.
  screen->setPosition(visible.width, 0);
  screen->setDelegate(this);
  addChild(screen, kBannerZOrder);
  setSettlement(screen);
  screen->runAction(engine::MoveTo::create(kSlideSeconds, {0, 0}));
  if (alone()) {
    if (SeatProfileLayer* own = getSelfInfo()) {
      own->resetData(nullptr);
      own->resetData(data_ ? data_->getA() : nullptr);
    }
  }
}

// The reference goes first, so a new result screen can open while the old one is still sliding
// out. The old one belongs to its parent until the sequence removes it.
void SeatScene::closeSettlement(SettlementLayer* layer) {
  setSettlement(nullptr);
  if (!layer) return;
  // Without this a second tap during the 0.2 s slide would run Continue or Back again.
  layer->setTouchEnabled(false);
  layer->runAction(
      engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, {-visibleSize().width, 0}),
                               engine::RemoveSelf::create()));
}

// Empties the play area of the finished hand before the flag falls and restores are let through
// again.
void SeatScene::settlementDidSelectedContinue(SettlementLayer* layer) {
  if (MahjongLayer* area = getMahjong()) {
    area->setData(nullptr);
    area->reloadData();
  }
  handOver = false;
  closeSettlement(layer);
}

void SeatScene::settlementDidSelectedBack(SettlementLayer* layer) {
  if (online()) report("2player_back");
  // Must fall before the leave request: handleLeaveInvalid stops early while it is set, so a
  // refused leave would bring up no forced-leave prompt.
  handOver = false;
  // Cleared as by Continue: a later hand opens its own result screen.
  closeSettlement(layer);
  requestExitSeat();
}

void SeatScene::settlementDidSelectedShare(SettlementLayer*, bool) {
  if (online()) report("2player_share");
  shareSceneImage();
}

void SeatScene::settlementDidSelectedGetMoney(SettlementLayer*) {}
void SeatScene::settlementDidSelectedGetBlood(SettlementLayer*) {}

// ------------------------------------------------------------ hosting

void SeatScene::seatSettingDidSelectedRob(SeatSettingLayer*) {
  if (SeatSettingLayer* settings = getSettingMenu()) settings->hide();
  // Only asks. The flag itself changes in didHosting and didCancelHost, when the table reports the
  // change, so a refused request leaves it correct.
  if (isHosting) {
    table()->requestCancelHost(nullptr);
  } else {
    table()->requestHosting(nullptr);
  }
  report("2player_menu_auto", sceneName);
}

void SeatScene::didHosting(engine::String* uid) {
  if (isOwnUid(uid)) {
    if (SeatProfileLayer* own = getSelfInfo(); own && own->getHost()) {
      own->getHost()->setVisible(true);
    }
    if (hostLayer_) hostLayer_->setVisible(true);
    isHosting = true;
    report("2player_auto", (networkLabel() + "_" + sceneName).c_str());
    return;
  }
  if (SeatProfileLayer* other = getOtherInfo(); other && other->getHost()) {
    other->getHost()->setVisible(true);
  }
  PlayerData* b = data_ ? data_->getB() : nullptr;
  // A robot opponent reported as hosting is taken off it at once, by a request made in its name. A
  // human opponent only gets the mark on the strip.
  if (b && b->getRobot()) table()->requestCancelHost(uid);
}

// Mirrors didHosting, except that the own return also asks for a restore, so play resumes from the
// table's current state. The opponent's return only clears the mark.
void SeatScene::didCancelHost(engine::String* uid) {
  if (isOwnUid(uid)) {
    if (SeatProfileLayer* own = getSelfInfo(); own && own->getHost()) {
      own->getHost()->setVisible(false);
    }
    if (hostLayer_) hostLayer_->setVisible(false);
    isHosting = false;
    table()->requestRestore();
    return;
  }
  if (SeatProfileLayer* other = getOtherInfo(); other && other->getHost()) {
    other->getHost()->setVisible(false);
  }
}

void SeatScene::seatHostDidClickedCancelHost(SeatHostLayer*) {
  if (!isHosting) return;
  // Comes before the cancel request; in the other order the cancel itself could be among the
  // requests cleared.
  PomeloManager::clearRequests();
  table()->requestCancelHost(nullptr);
}

// ------------------------------------------------------------ leaving

void SeatScene::backOnClick() {
  // Without a model there is no seat to give up, so the hall opens directly, with no request and
  // no waiting box.
  if (!data_) {
    showHallScene(true);
    return;
  }
  if (SeatSettingLayer* settings = getSettingMenu()) settings->hide();
  // The box is modal and stays up while the request is out; handleLeaveInvalid takes it down when
  // leaving is refused.
  showLoading(visibleCentre(), true, kLeavingText);
  requestExitSeat();
}

void SeatScene::seatSettingDidSelectedExit(SeatSettingLayer*) {
  if (SeatSettingLayer* settings = getSettingMenu()) settings->hide();
  backOnClick();
  report("2player_menu_force");
}

void SeatScene::requestExitSeat() {
  // Without a login no request is made and the hall opens at once.
  if (UserDataManager::sharedManager()->getIsLogin()) {
    table()->requestExitSeat(nullptr);
  } else {
    showHallScene(true);
  }
}

// Answers a refused leave. The waiting box goes in every case; the prompt follows only if the
// player asked to leave or the table is single-player, and no won hand or result is pending.
void SeatScene::handleLeaveInvalid(engine::Ref*) {
  hideLoading();
  if (!(table()->getIsSelfLeave() || alone()) || handOver) return;
  disarmWatchdog();
  if (!alone()) table()->requestRestore();
  // Repeated refusals before the next scheduler pass collapse into one prompt.
  unschedule(&SeatScene::showForcedLeave);
  scheduleOnce(&SeatScene::showForcedLeave, 0);
}

void SeatScene::showForcedLeave(float) {
  ForcedLeaveLayer* prompt = ForcedLeaveLayer::create();
  if (!prompt) return;
  prompt->setPosition(visibleCentre());
  prompt->setDelegate(this);
  addChild(prompt, kPromptZOrder);
}

void SeatScene::forcedLeaveDidSelectedConfirm(ForcedLeaveLayer* prompt) {
  if (prompt) prompt->removeFromParent();
  table()->requestForceExitSeat(nullptr);
  // The scene's own model is preferred, the manager's is the fallback. With no name in either, an
  // empty label is sent, which still uses the labelled form of the event.
  SeatData* model = data_ ? data_.get() : table()->getData();
  report("2player_forcequit", model && model->getName() ? model->getName()->getCString() : "");
}

// Nothing else to undo: where a restore is needed, handleLeaveInvalid has already asked for it.
void SeatScene::forcedLeaveDidSelectedCancel(ForcedLeaveLayer* prompt) {
  if (prompt) prompt->removeFromParent();
}

void SeatScene::leavePlayer(engine::String* uid) {
  if (handOver) return;
  if (data_) {
    data_->leavePlayer(uid);
    // The notice is for the player who stays, and only when a hand was being played; a departure
    // between hands passes silently.
    if (data_->getIsPlaying() && !isOwnUid(uid)) showAlertView(kHintTitle, kOpponentLeft);
  }
  // The prompt, the ting layer and the action menu offer moves of the broken-off hand, so they
  // close before the restore is asked for.
  closeWinAlert();
  if (MahjongLayer* area = getMahjong()) {
    area->hideTingLayer();
    area->hideActionMenu();
  }
  disarmWatchdog();
  table()->requestRestore();
}

// ------------------------------------------------------------ restores and the watchdog

void SeatScene::handleNeedRestore(engine::Ref*) {
  // Hidden before the test of the flag, so a waiting box never outlasts the refusal, even when the
  // restore itself is held back.
  hideLoading();
  if (handOver) return;
  disarmWatchdog();
  table()->requestRestore();
}

// Adds up the time between ticks while armed. The test is strict: ticks of exactly 5 s reach 30 on
// the sixth without firing and fire on the seventh at 35, while ticks of 5.01 s already fire on
// the sixth at 30.06.
void SeatScene::updateNeedRestore(float dt) {
  if (!watchdogArmed) {
    watchdogSeconds = 0;
    return;
  }
  watchdogSeconds += dt;
  if (watchdogSeconds <= kWatchdogLimit) return;
  // Left armed, the count would still be over the limit, and the next tick would ask for another
  // restore.
  disarmWatchdog();
  table()->requestRestore();
}

// ------------------------------------------------------------ network-delay banner

void SeatScene::showNetworkDelay() {
  if (delayLabel_) {
    delayLabel_->setVisible(true);
    // Repeated notices reuse the spinner already turning; a second one would lose track of the
    // first, which could then not be removed.
    if (!delayLoading_) {
      if (SimpleLoadingLayer* spinner = SimpleLoadingLayer::create(false, nullptr)) {
        spinner->setPosition(visibleCentre());
        addChild(spinner, 10);
        setDelayLoading(spinner);
      }
    }
  }
  if (delayBG_) delayBG_->setVisible(true);
}

void SeatScene::showNetworkDelayWith(KyGuideType guide) {
  if (handOver || settlement_) return;
  showNetworkDelay();
  showGuide(guide, nullptr, nullptr);
}

// The label and its backdrop are only hidden, for reuse; the spinner is removed and built anew by
// the next notice.
void SeatScene::hideNetworkDelay() {
  if (delayLabel_) delayLabel_->setVisible(false);
  if (delayBG_) delayBG_->setVisible(false);
  if (delayLoading_) {
    delayLoading_->removeFromParent();
    setDelayLoading(nullptr);
  }
}

void SeatScene::showLoading(const engine::Vec2& at, bool modal, const char* text) {
  KyScene::showLoading(at, modal, text);
  // The loading box brings its own sign of waiting, so the delay spinner gives way. The delay text
  // and its backdrop are left as they are.
  if (delayLoading_) {
    delayLoading_->removeFromParent();
    setDelayLoading(nullptr);
  }
}

void SeatScene::hideLoading() {
  KyScene::hideLoading();
  if (delayLoading_) {
    delayLoading_->removeFromParent();
    setDelayLoading(nullptr);
  }
}

void SeatScene::handleDidChangedNetworkStatus(engine::Ref* object) {
  auto* status = engine::as<engine::Integer>(object);
  // Values below 2 take the delay banner down; 2 and above, or an object that is no integer, leave
  // it alone.
  if (status && status->getValue() < 2) hideNetworkDelay();
}

void SeatScene::alertViewDidCancel(KyAlertView* alert) {
  KyScene::alertViewDidCancel(alert);
}

void SeatScene::alertViewDidClickedButton(KyAlertView* alert, engine::ControlButton* button) {
  KyScene::alertViewDidClickedButton(alert, button);
}

// ------------------------------------------------------------ settings, chat, popups

void SeatScene::showMenu() {
  if (SeatSettingLayer* settings = getSettingMenu()) settings->show();
}

void SeatScene::seatSettingDidSelectedMusic(SeatSettingLayer*) {
  SeatSettingLayer* settings = getSettingMenu();
  if (settings) settings->hide();
  // Mute is the opposite of the new state, hence equal to the old one: music on gives mute true
  // and musicOn false, and the next tap reverses both.
  const bool wasOn = musicOn;
  musicOn = !musicOn;
  SettingDataManager::sharedManager()->setMuteStatus(wasOn);
  if (settings) settings->setIsMusicOn(musicOn);
  report("2player_mute");
}

void SeatScene::seatSettingDidSelectedChat(SeatSettingLayer*) {
  if (SeatSettingLayer* settings = getSettingMenu()) settings->hide();
  showChat();
  if (online()) report("2player_emo");
}

void SeatScene::showChat() {
  if (ChatLayer* chat = getChat()) chat->show();
}

void SeatScene::chatLayerDidSelectedCommon(ChatLayer*, CommonData* common) {
  if (!common) return;
  if (online()) {
    // Phrases and expressions share this flag, so one of either kind blocks both until it is set
    // again. Other tables neither test nor clear it. A refused message leaves the chat panel open.
    if (!canChat) {
      showAlertView(kHintTitle, kTooChatty);
      return;
    }
    canChat = false;
  }
  // The sender is written into the object the panel handed over, before it is sent.
  common->setUid(uid_);
  ChatDataManager::sharedManager()->requestChatWithData(common);
  if (online() && common->getContent()) report("2player_voice", common->getContent()->getCString());
  if (ChatLayer* chat = getChat()) chat->hide();
}

void SeatScene::chatLayerDidSelectedExpression(ChatLayer*, ExpressionData* expression) {
  if (!expression) return;
  if (online()) {
    if (!canChat) {
      showAlertView(kHintTitle, kTooChatty);
      return;
    }
    canChat = false;
  }
  expression->setUid(uid_);
  ChatDataManager::sharedManager()->requestChatWithData(expression);
  if (online() && expression->getFamily() && expression->getName()) {
    report("2player_chat",
           (expression->getFamily()->getString() + expression->getName()->getString()).c_str());
  }
  if (ChatLayer* chat = getChat()) chat->hide();
}

// Own and opponent's strips both report here, and the uid decides which popup opens. The other one
// is hidden, so the two are not shown together; the data is set before showing.
void SeatScene::profileDidClickedEdit(KyProfileLayer* strip) {
  PlayerData* player = strip ? strip->getData() : nullptr;
  if (!player) return;
  SeatPlayerDetailLayer* own = getSelfDetail();
  SeatPlayerDetailLayer* other = getOtherDetail();
  if (isOwnUid(player->getUid())) {
    if (own) {
      own->resetData(player);
      own->show();
    }
    if (other) other->hide();
    report("2player_myhead");
  } else {
    if (other) {
      other->resetData(player);
      other->show();
    }
    if (own) own->hide();
    report("2player_enimyhead");
  }
}

void SeatScene::profileDidClickedGold(KyProfileLayer*) {}
void SeatScene::profileDidClickedVoucher(KyProfileLayer*) {}

void SeatScene::profileDidClickedTreature(KyProfileLayer*) {
  SeatProfileLayer* own = getSelfInfo();
  // Needs exactly the full value; a missing strip counts as not full and leads to the list of
  // boxes instead of the draw.
  const bool full = own && own->getBloodInt() == SeatProfileLayer::kBloodFull;
  if (full) {
    showDrawTreature();
  } else {
    showTreatureInfoList();
  }
  report("2player_clickbox", (networkLabel() + "_" + (full ? kFullBlood : kNotFullBlood)).c_str());
}

void SeatScene::showTreatureInfoList() {
  if (!data_) return;
  TreatureInfoLayer* popup = TreatureInfoLayer::create(data_->getType());
  if (!popup) return;
  // Either id may be missing in the model and is then passed on as null.
  popup->selectWithRoom(data_->getHallID() ? data_->getHallID()->getCString() : nullptr,
                        data_->getRoomID() ? data_->getRoomID()->getCString() : nullptr);
  addChild(popup, kPanelZOrder);
}

// Turns a part's place within the own strip into scene coordinates. Half the width is taken off
// because the strip's x is its centre: at x 320 and 200 wide, a part at x 30 lies at 320 - 100 +
// 30 = 250. A null part means the head icon; without a strip a fixed point near the lower left
// corner serves.
engine::Vec2 SeatScene::stripPoint(engine::Node* part) const {
  SeatProfileLayer* own = getSelfInfo();
  if (!own) return {40, 30};
  engine::Node* spot = part ? part : own->getIconLayer();
  const engine::Vec2 origin = own->getPosition() - engine::Vec2{own->getContentSize().width / 2, 0};
  return origin + (spot ? spot->getPosition() : engine::Vec2{});
}

void SeatScene::showDrawTreature() {
  DrawTreatureLayer* popup = DrawTreatureLayer::create();
  if (!popup) return;
  SeatProfileLayer* own = getSelfInfo();
  popup->headTarget = stripPoint(nullptr);
  // A missing gold or voucher icon is passed as null, so that reward heads for the head icon
  // instead.
  popup->goldTarget = stripPoint(own ? own->getGoldIcon() : nullptr);
  popup->voucherTarget = stripPoint(own ? own->getVoucherIcon() : nullptr);
  addChild(popup, kPanelZOrder);
}
