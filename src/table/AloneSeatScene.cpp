/*
 * Runs the single-player table on top of SeatScene: two profile strips, a start button, a win
 * counter and the balance check before a hand. The start button and the settlement's continue both
 * lead to startAlone, which asks the table manager for a new hand only if the balance check
 * passes. A change of balance arrives as a notification and refreshes the table data and the own
 * strip. Strips and button may be missing if their creation failed, so each use tests for null.
 */
#include "table/AloneSeatScene.h"

#include <string>

#include "data/AloneDataManager.h"
#include "data/HallData.h"
#include "data/SettingDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "game/SeatDataManager.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatSettingLayer.h"
#include "ui/ButtonHelper.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"
#include "ui/KyGuideLayer.h"

// Shared by the whole class and set to 0 by init, so making a new table discards the old count.
int AloneSeatScene::winCount = 0;

namespace {

// guideButtonOnClicked recognises the cancel button by this exact title, so the spaces must match
// those on the button.
constexpr const char* kCancelTitle = " 取   消 ";

// A missing uid matches nothing, not even another missing one, so it never counts as a win.
bool sameUid(const engine::String* a, const engine::String* b) {
  return a && b && a->isEqual(b);
}

}  // namespace

AloneSeatScene* AloneSeatScene::create() {
  auto* scene = new AloneSeatScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

AloneSeatScene::~AloneSeatScene() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool AloneSeatScene::init() {
  if (!SeatScene::init()) return false;
  sceneName = "AloneSeatScene";
  backgroundMusic = "seat_bg.mp3";
  winCount = 0;
  buildStrips();
  buildStartButton();
  return true;
}

void AloneSeatScene::buildStrips() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The strips start without a record and are filled later by resetData. The own strip stands on
  // the lower edge by its bottom middle, the other hangs from the upper edge by its top middle.
  // Both sit 30 left of the centre: a visible width of 960 gives (960 - 60) / 2 = 450, not 480.
  if (SeatProfileLayer* own = SeatProfileLayer::create(nullptr, kHallTypeAlone, true, false)) {
    own->ignoreAnchorPointForPosition(false);
    own->setAnchorPoint({0.5f, 0});
    own->setPosition((visible.width - 60) / 2, 0);
    own->setDelegate(this);
    addChild(own, kOwnStripZOrder);
    setSelfInfo(own);
  }
  if (SeatProfileLayer* other = SeatProfileLayer::create(nullptr, kHallTypeAlone, false, false)) {
    other->ignoreAnchorPointForPosition(false);
    other->setAnchorPoint({0.5f, 1});
    other->setPosition((visible.width - 60) / 2, visible.height);
    other->setDelegate(this);
    addChild(other, kOtherStripZOrder);
    setOtherInfo(other);
  }
}

void AloneSeatScene::buildStartButton() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  KyControlButton* start = ButtonHelper::createGreenFrameButton("开      始", nullptr);
  if (!start) return;
  start->setPreferredSize({kStartButtonWidth, start->getPreferredSize().height});
  start->ignoreAnchorPointForPosition(false);
  start->setAnchorPoint({0.5f, 0.5f});
  start->setPosition(visible.width / 2, visible.height / 2 - 50);
  start->addTargetWithActionForControlEvents(this, &AloneSeatScene::startButtonOnClick,
                                             engine::ControlEvent::kTouchUpInside);
  // Hidden until there is something to start: startAlone shows it when the balance is refused,
  // didFlow after a hand without a winner.
  start->setVisible(false);
  addChild(start, kStartButtonZOrder);
  setStartBTN(start);
}

// ------------------------------------------------------------ entry

void AloneSeatScene::onEnter() {
  SeatScene::onEnter();
  showCurrencyAlertOnce();
  // Observing begins before the balance check, so an update that the check sets off can still
  // reach this scene.
  engine::NotificationCenter::getInstance()->addObserver(
      this, &AloneSeatScene::handleDidAddAloneGold, AloneDataManager::kDidUpdateAloneGold);
  checkAloneGoldIsEnought(true, true);
}

// The first visit ever says what the single-player currency is for.
void AloneSeatScene::showCurrencyAlertOnce() {
  engine::UserDefault* defaults = engine::UserDefault::getInstance();
  if (defaults->getBoolForKey(kShownAlertKey, false)) return;
  SettingDataManager::sharedManager()->didGetAloneGold();
  // Stored before the alert is made, so a failed creation is not tried again on the next visit.
  defaults->setBoolForKey(kShownAlertKey, true);
  KyAlertView* alert = KyAlertView::create("提   示", "禾风豆仅作为单机场结算之用", false,
                                           "确   定", "match_bt_05.png", nullptr, nullptr, {0, 0});
  if (!alert) return;
  alert->setPosition(visibleCentre());
  addChild(alert, kAlertZOrder);
}

void AloneSeatScene::handleDidAddAloneGold(engine::Ref*) {
  SeatData* model = SeatDataManager::sharedManager()->getData();
  PlayerData* record = AloneDataManager::sharedManager()->getA();
  // Without both the table and the record nothing is changed, so the table and the strip do not
  // drift apart.
  if (!model || !record) return;
  model->setA(record);
  model->addPlayer(record);
  if (SeatProfileLayer* own = getSelfInfo()) own->resetData(record);
}

// ------------------------------------------------------------ hands

void AloneSeatScene::startAlone() {
  KyControlButton* start = getStartBTN();
  if (!checkAloneGoldIsEnought(true, true)) {
    if (start) start->setVisible(true);
    return;
  }
  // Hidden before the hand is requested, so the button cannot ask for a second one while it is
  // played.
  if (start) start->setVisible(false);
  SeatDataManager::sharedManager()->requestStartGame(nullptr);
}

void AloneSeatScene::startButtonOnClick(engine::Ref* sender, engine::ControlEvent event) {
  // Goes through the virtual startOnClick, so an override in a subclass also handles this button.
  startOnClick(sender, event);
}

void AloneSeatScene::startOnClick(engine::Ref*, engine::ControlEvent) {
  startAlone();
}

void AloneSeatScene::didChowWin(engine::String* uid, MahjongTile* tile) {
  SeatScene::didChowWin(uid, tile);
  // Only the local player's wins count, here for a claimed tile and in didDrawWin for a drawn one.
  if (sameUid(uid, getUid())) ++winCount;
}

void AloneSeatScene::didDrawWin(engine::String* uid, MahjongTile* tile) {
  SeatScene::didDrawWin(uid, tile);
  if (sameUid(uid, getUid())) ++winCount;
}

void AloneSeatScene::didFlow() {
  SeatScene::didFlow();
  if (KyControlButton* start = getStartBTN()) start->setVisible(true);
}

void AloneSeatScene::settlementDidSelectedContinue(SettlementLayer* layer) {
  SeatScene::settlementDidSelectedContinue(layer);
  // The table may hold a new computer opponent after the last one lost all
  // its gold.
  SeatData* model = SeatDataManager::sharedManager()->getData();
  // The strip is refreshed before startAlone, so the next hand begins with the current opponent on
  // show.
  if (SeatProfileLayer* other = getOtherInfo(); other && model) other->resetData(model->getB());
  startAlone();
}

// ------------------------------------------------------------ refusals, guides, leaving

void AloneSeatScene::seatSettingDidSelectedRob(SeatSettingLayer*) {
  // The base handler is not called: the menu closes and the alert tells the player that this table
  // does not offer it.
  if (SeatSettingLayer* settings = getSettingMenu()) settings->hide();
  showAlertView("提   示", "主人～～单机场不能托管哦～～");
}

void AloneSeatScene::guideCancelOnClick(KyGuideLayer* guide) {
  // Declining either balance guide leaves for the hall and skips the base handler; other guides,
  // and null, go to the base.
  if (guide && (guide->getTag() == kAloneGoldGuide || guide->getTag() == kAloneGoldChargeGuide)) {
    showHallScene(true);
    return;
  }
  SeatScene::guideCancelOnClick(guide);
}

void AloneSeatScene::guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) {
  auto* button = engine::as<engine::ControlButton>(sender);
  if (button && button->getTitleForState(engine::ControlState::kNormal) == kCancelTitle) {
    showHallScene(true);
  }
  // Runs after the cancel title as well, unlike in guideCancelOnClick, where leaving for the hall
  // ends the handling.
  SeatScene::guideButtonOnClicked(guide, sender);
}

void AloneSeatScene::handleEnterSeat(engine::Ref* object) {
  // Calls KyScene directly, so any handling that SeatScene adds is passed over.
  KyScene::handleEnterSeat(object);
}

void AloneSeatScene::exitSeatScene() {
  showAloneScene(true);
}
