// The settlement screen's reward panels, button strip, countdown, choices
// and reward animation.
#include <algorithm>
#include <cinttypes>
#include <cstdlib>
#include <string>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/HallData.h"
#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/String.h"
#include "engine/scene/BezierTo.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "engine/scene/Spawn.h"
#include "game/SeatDataManager.h"
#include "table/SettlementLayer.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr int kButtonPriority = -131;
constexpr int kFlyingIcons = 12;
// Seconds for the cross-fade and badge animations in swapButtons. restartAfterReward re-enables
// the buttons with its own literal 0.5, so change the two together, or buttons will take touches
// before they are fully visible.
constexpr float kFade = 0.5f;

// A row of parts laid left to right with the given gaps, in a node of the
// row's width (height 0) anchored at its centre.
engine::Node* makeRow(const std::vector<std::pair<engine::Node*, float>>& parts) {
  // Walks a cursor x along the row. With parts 40, 30 and 20 wide and gaps 2, 1 and 0, they start
  // at 0, 42 and 73, and the row is 93 wide. A null part, such as a missing icon, is skipped
  // together with its gap.
  engine::Node* row = engine::Node::create();
  float x = 0;
  for (auto [part, gapAfter] : parts) {
    if (!part) continue;
    // Anchoring at the left edge makes x the part's left side. The content size ignores scale, so
    // the step below multiplies by it.
    part->setAnchorPoint({0, 0.5f});
    part->setPosition(x, 0);
    row->addChild(part);
    x += part->getContentSize().width * part->getScaleX() + gapAfter;
  }
  float width = x;
  // The gap after the last part is in x only if that part was really added, so it is taken off
  // under the same condition.
  if (!parts.empty() && parts.back().first) width -= parts.back().second;
  row->setAnchorPoint({0.5f, 0.5f});
  row->setContentSize({std::max(width, 0.0f), 0});
  return row;
}

// Returns null when the frame is missing. makeRow then leaves the icon out, and flyIcons falls
// back to a fixed start point.
engine::Sprite* iconSprite(const char* frame, float scale) {
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
  if (icon) icon->setScale(scale);
  return icon;
}

void setTouches(KyControlButton* button, bool on) {
  if (button) button->setTouchEnabled(on);
}

}  // namespace

// A winning online seat gets two half-width panels, gold on the left and blood on the right; any
// other result gets one full-width gold panel. With endWidth 410 the halves are 200 wide, centred
// at 100 and 310, which leaves a gap of 10 between them.
void SettlementLayer::buildPanels(engine::Node* resultNode, const Geometry& g) {
  const int endWidth = int(g.resultWidth);
  // Kept for widenPanel, which later stretches the chosen half panel to this full width.
  ANIMATION_END_WIDTH = endWidth;
  WIDTH_UPDATE_SPEED = endWidth / 2;
  const float height = g.listHeight - 60;
  const bool alone = data_->getCurSeatType() == kHallTypeAlone;
  const char* currency = alone ? "alone_gold.png" : "money.png";
  const float currencyScale = alone ? 0.8f : 1.0f;
  const bool choice = mIsWin && mIsOnlineSeat;
  const engine::Color3B colour = mIsWin ? kWinColour : kLossColour;

  Panel gold;
  gold.width = choice ? float(endWidth / 2 - 5) : float(endWidth);
  gold.height = height;
  // The addition is a fraction, so 0.5 is shown as 50%. The third row makes room for this line
  // between the rate and the amount.
  if (choice && data_->getGoldAddition() > 0) {
    gold.rows = 3;
    gold.bonus = engine::String::format("招财猫＋%.0f%%", double(data_->getGoldAddition()) * 100);
  }
  gold.rateIcon = currency;
  gold.iconScale = currencyScale;
  gold.rate = data_->getPerPoint();
  gold.sign = mIsWin ? "+" : "-";
  // The hand's gold is 64-bit: a large stake is shown whole.
  gold.amount = engine::String::format("%" PRId64, data_->allScore());
  gold.resultColour = colour;
  if (engine::Layer* layer = buildPanel(gold)) {
    // This is the panel's centre. As height is listHeight - 60, the panel runs from y -60 down to
    // -listHeight, level with the bottom of the list.
    layer->setPosition(float(int(gold.width) / 2), -60 - height / 2);
    resultNode->addChild(layer, 3);
  }
  if (!choice) {
    fitPanels(gold.width, 0);
    return;
  }
  Panel blood;
  blood.gold = false;
  blood.width = float(endWidth / 2 - 5);
  blood.height = height;
  if (data_->getBloodAddition() > 0) {
    blood.rows = 3;
    blood.bonus =
        engine::String::format("吸星大法＋%.0f%%", double(data_->getBloodAddition()) * 100);
  }
  blood.rateIcon = "xin.png";
  blood.rate = data_->getPerBlood();
  blood.sign = "+";
  blood.amount = engine::String::format("%d", data_->allBlood());
  blood.resultColour = colour;
  if (engine::Layer* layer = buildPanel(blood)) {
    layer->setPosition(blood.width / 2 + blood.width + 10, -60 - height / 2);
    resultNode->addChild(layer, 3);
  }
  fitPanels(gold.width, blood.width);
}

// Builds one panel and files its pieces under the gold or the blood members, where fitPanels,
// widenPanel and flyIcons look for them. On failure it returns null before touching those members,
// and buildPanels goes on without the panel.
engine::Layer* SettlementLayer::buildPanel(const Panel& panel) {
  engine::Layer* layer = engine::Layer::create();
  engine::Scale9Sprite* background =
      engine::Scale9Sprite::createWithSpriteFrameName("xuecao_jiesuan_fanshu.png", {24, 24, 1, 1});
  if (!layer || !background) return nullptr;
  background->setContentSize({panel.width, panel.height});
  layer->setContentSize(background->getContentSize());
  background->setPosition(0, 0);
  layer->addChild(background);
  // Ten points are kept free at the top and bottom. A panel 200 high with 3 rows has rows of 60:
  // the rate sits at y 160, the bonus at 100 and the amount at 40.
  const float rowHeight = (panel.height - 20) / panel.rows;

  engine::Label* bonus = nullptr;
  // The label is created inside the condition. Without bonus text it stays null, and that null is
  // what the setter further down stores.
  if (!panel.bonus.empty() && (bonus = label(panel.bonus, 20, kTextColour))) {
    bonus->setPosition(panel.width / 2, panel.height / 2);
    background->addChild(bonus);
  }
  engine::Node* rate =
      makeRow({{label("1番=", 20, kTextColour), 2},
               {iconSprite(panel.rateIcon, panel.iconScale), 1},
               {label(engine::String::format("%d", panel.rate), 20, kTextColour), 0}});
  rate->setPosition(panel.width / 2, panel.height - 10 - rowHeight / 2);
  background->addChild(rate);
  engine::Sprite* amountIcon = iconSprite(panel.rateIcon, panel.iconScale);
  engine::Node* amount = makeRow({{label(panel.sign, 28, panel.resultColour), 1},
                                  {amountIcon, 2},
                                  {label(panel.amount, 28, panel.resultColour), 0}});
  amount->setPosition(panel.width / 2, rowHeight / 2 + 10);
  background->addChild(amount);

  if (panel.gold) {
    setMoneyResultLayer(layer);
    setMoneyBg(background);
    setMoneyNode1(rate);
    setMoneyNode2(amount);
    setGoldAdditionLabel(bonus);
    setMoneyIcon(amountIcon);
  } else {
    setBloodResultLayer(layer);
    setBloodBg(background);
    setBloodNode1(rate);
    setBloodNode2(amount);
    setBloodAdditionLabel(bonus);
    setBloodIcon(amountIcon);
  }
  return layer;
}

// Finds one scale for the text of both panels, so that gold and blood keep matching sizes. The
// tightest part decides: a row 240 wide in a 200 panel gives (200 - 20) / 240 = 0.75, and all the
// parts are then set to 0.75. A part that is no wider than its panel asks for no shrinking.
void SettlementLayer::fitPanels(float goldWidth, float bloodWidth) {
  float k = 1;
  auto lower = [&k](engine::Node* part, float panelWidth) {
    // A missing part counts as width 0 and never lowers k. That is why buildPanels can pass 0 as
    // the blood width when there is no blood panel.
    const float width = part ? part->getContentSize().width : 0;
    if (width > panelWidth && width > 0) k = std::min(k, (panelWidth - 20) / width);
  };
  if (goldAdditionLabel_ && goldAdditionLabel_->getContentSize().width > goldWidth) {
    k = std::min((goldWidth - 20) / goldAdditionLabel_->getContentSize().width, 1.0f);
  }
  lower(moneyNode1_, goldWidth);
  lower(moneyNode2_, goldWidth);
  lower(bloodAdditionLabel_, bloodWidth);
  lower(bloodNode1_, bloodWidth);
  lower(bloodNode2_, bloodWidth);
  if (k >= 1) return;
  for (engine::Node* part :
       {static_cast<engine::Node*>(goldAdditionLabel_.get()),
        static_cast<engine::Node*>(bloodAdditionLabel_.get()), moneyNode1_.get(), moneyNode2_.get(),
        bloodNode1_.get(), bloodNode2_.get()}) {
    if (part) part->setScale(k);
  }
}

// Puts the button at the origin of a holder node that carries the position and scale. To move a
// button later, move its parent, as shareBtnSelector does. A null button is passed through as
// null, so callers must check the result before adding a target.
KyControlButton* SettlementLayer::placeButton(KyControlButton* button, engine::Node* resultNode,
                                              float x, float y, float scale, float width,
                                              const char* icon) {
  if (!button) return nullptr;
  button->setPreferredSize({width, 70});
  button->setTouchPriority(kButtonPriority);
  button->setPosition(0, 0);
  if (icon) {
    // An anchor left of the middle pushes the title to the right, clear of the picture at x 35.
    button->setLabelAnchorPoint({0.3f, 0.5f});
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon)) {
      picture->setPosition(35, button->getContentSize().height / 2);
      button->addChild(picture, 2);
      // The comparison goes through std::string because comparing two char pointers would compare
      // addresses, not text. The heart then pulses between 1.0 and 1.2 once a second, for as long
      // as the button exists.
      if (std::string(icon) == "xin.png") {
        picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.5f, 1.0f))));
      }
    }
  }
  engine::Node* holder = engine::Node::create();
  holder->setScale(scale);
  holder->setPosition(x, y);
  holder->addChild(button);
  resultNode->addChild(holder, 3);
  return button;
}

void SettlementLayer::buildButtons(engine::Node* resultNode, const Geometry& g) {
  const int seatType = data_->getCurSeatType();
  // A race gets no buttons at all; countTime continues by itself when the count reaches 0.
  if (seatType == kHallTypeRace) return;
  const float r = g.resultWidth;
  // Half the strip less the gap, at most 180. Below 160 the button keeps a width of 160 and is
  // scaled down instead, so its title still fits: r = 290 gives 140, so scale 0.875 on a 160
  // button.
  float width = std::min((r - 10) / 2, 180.0f);
  float scale = 1;
  if (width < 160) {
    scale = width / 160;
    width = 160;
  }
  const float y = -g.listHeight - btnHeight / 2;
  // Centres of the two halves, in line with the panels above: r = 410 gives 100 and 310.
  const float left = (r - 10) / 4;
  const float right = (r - 10) / 2 + 10 + (r - 10) / 4;
  singleContinuePos = {r / 2, y};
  const bool choice = mIsWin && mIsOnlineSeat;
  const engine::ControlEvent up = engine::ControlEvent::kTouchUpInside;

  if (choice) {
    KyControlButton* money = placeButton(ButtonHelper::createYellowFrameButton("要 钱", nullptr),
                                         resultNode, left, y, scale, width, "money.png");
    const std::string bloodTitle = engine::String::format("要 命(%d)", countdown_);
    KyControlButton* blood =
        placeButton(ButtonHelper::createGreenFrameButton(bloodTitle.c_str(), nullptr), resultNode,
                    right, y, scale, width, "xin.png");
    if (money)
      money->addTargetWithActionForControlEvents(this, &SettlementLayer::getMoneyBtnSelector, up);
    if (blood)
      blood->addTargetWithActionForControlEvents(this, &SettlementLayer::getBloodBtnSelector, up);
    setGetMoneyButton(money);
    setGetBloodButton(blood);
    // The share button needs at least one badge. It lies unseen and untouchable on the same spot
    // as the money button until swapButtons fades it in.
    if (weekBest_ || historyBest_ || specialType_) {
      KyControlButton* share =
          placeButton(ButtonHelper::createGreenFrameButton("炫耀一下", nullptr), resultNode, left,
                      y, scale, width, "logo_weixin.png");
      if (share) {
        share->setOpacity(0);
        share->setTouchEnabled(false);
        share->addTargetWithActionForControlEvents(this, &SettlementLayer::shareBtnSelector, up);
      }
      setShareButton(share);
    }
  }
  if (seatType == kHallTypeAlone) {
    KyControlButton* back = placeButton(ButtonHelper::createYellowFrameButton("返   回", nullptr),
                                        resultNode, left, y, scale, width, nullptr);
    if (back)
      back->addTargetWithActionForControlEvents(this, &SettlementLayer::backBtnSelector, up);
    setBackButton(back);
  }
  const std::string title = engine::String::format("继 续(%d)", countdown_);
  // Continue goes to the right if a share or back button takes the left, otherwise to the middle.
  // Both members must therefore be set before this line.
  const float x = (shareButton_ || backButton_) ? right : r / 2;
  KyControlButton* next = placeButton(ButtonHelper::createYellowFrameButton(title.c_str(), nullptr),
                                      resultNode, x, y, scale, width, nullptr);
  if (!next) return;
  next->addTargetWithActionForControlEvents(this, &SettlementLayer::continueBtnSelector, up);
  // While the player still has to choose, continue lies hidden under the choice buttons;
  // swapButtons shows it and enableRewardButtons lets it be touched.
  if (choice) {
    next->setOpacity(0);
    next->setTouchEnabled(false);
  }
  setContinueButton(next);
}

void SettlementLayer::onEnter() {
  engine::Layer::onEnter();
  if (!data_) return;
  // A hand without a winner id counts as lost here, so it gets the losing sound.
  const bool won = data_->getWinPlayerID() && data_->getWinPlayerID()->isEqual(data_->getSelfID());
  playSound(won ? "long_win.mp3" : "long_lose.mp3");
  schedule(&SettlementLayer::countTime, 1.0f);
  if (data_->isClearAllGold()) scheduleOnce(&SettlementLayer::showClearGoldStamp, 0.2f);
}

void SettlementLayer::playSound(const char* name) {
  engine::String* path = SettingDataManager::sharedManager()->getCurLangSoundPath(name);
  if (path) engine::AudioEngine::getInstance()->playEffect(path->getCString());
}

// Runs once a second and makes the default choice on reaching 0: blood for a winning online seat,
// continue otherwise. The tick after that takes the count to -1 and stops the timer, so the
// default is chosen once per countdown.
void SettlementLayer::countTime(float) {
  --countdown_;
  if (countdown_ < 0) {
    unschedule(&SettlementLayer::countTime);
    return;
  }
  if (data_ && data_->getCurSeatType() == kHallTypeRace) {
    if (raceCounting_) raceCounting_->setString(engine::String::format("%d", countdown_));
    if (countdown_ == 0) continueBtnSelector(nullptr, engine::ControlEvent::kTouchUpInside);
  } else if (mIsWin && mIsOnlineSeat) {
    if (getBloodButton_) {
      getBloodButton_->setTitleForState(engine::String::format("要 命(%d)", countdown_),
                                        engine::ControlState::kNormal);
    }
    // The null sender tells getBloodBtnSelector that the timer chose, not the player.
    if (countdown_ == 0) getBloodBtnSelector(nullptr, engine::ControlEvent::kTouchUpInside);
  } else {
    if (continueButton_) {
      continueButton_->setTitleForState(engine::String::format("继 续(%d)", countdown_),
                                        engine::ControlState::kNormal);
    }
    if (countdown_ == 0) continueBtnSelector(nullptr, engine::ControlEvent::kTouchUpInside);
  }
}

// The stamp starts five times its size and transparent, then shrinks into place while fading in.
// data_ is used unchecked because onEnter schedules this only when it is set.
void SettlementLayer::showClearGoldStamp(float) {
  const bool won = data_->getWinPlayerID() && data_->getWinPlayerID()->isEqual(data_->getSelfID());
  engine::Sprite* stamp =
      engine::Sprite::createWithSpriteFrameName(won ? "match_qingkong.png" : "match_pochan.png");
  if (stamp) {
    stamp->setScale(5);
    stamp->setOpacity(0);
    stamp->setPosition(90, 120);
    addChild(stamp, 10);
    stamp->runAction(engine::Spawn::create(engine::ScaleTo::create(0.5f, 1.0f),
                                           engine::FadeTo::create(0.5f, 255)));
  }
  if (!won && data_->getCurSeatType() == kHallTypeOnline) SeatDataManager::STOnlineClear();
}

// Only passes the choice to the delegate. The change on screen is made by runGetMoneyAnimation,
// which needs a target point and is not started from here.
void SettlementLayer::getMoneyBtnSelector(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->settlementDidSelectedGetMoney(this);
}

void SettlementLayer::getBloodBtnSelector(engine::Ref* sender, engine::ControlEvent) {
  if (!delegate_) return;
  delegate_->settlementDidSelectedGetBlood(this);
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    // Reports whether the player pressed the button or the countdown ran out, judged by the
    // sender. Without a bridge nothing is reported, but the delegate has already been told.
    bridge->onEvent("2player_blood", sender ? "主动" : "被动");
  }
}

void SettlementLayer::shareBtnSelector(engine::Ref*, engine::ControlEvent) {
  if (shareButton_) {
    shareButton_->removeFromParent();
    setShareButton(nullptr);
  }
  if (continueButton_ && continueButton_->getParent()) {
    // The parent is the holder from placeButton. With the share button gone, continue moves from
    // the right half to the middle of the strip.
    continueButton_->getParent()->setPosition(singleContinuePos);
  }
  if (shareTip_) {
    shareTip_->removeFromParent();
    setShareTip(nullptr);
  }
  if (!delegate_) return;
  // Worked out from the ids and not from mIsWin, which restartAfterReward has already set to false
  // by the time it lets the share button be touched.
  const bool won =
      data_ && data_->getWinPlayerID() && data_->getWinPlayerID()->isEqual(data_->getSelfID());
  delegate_->settlementDidSelectedShare(this, won);
}

void SettlementLayer::backBtnSelector(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->settlementDidSelectedBack(this);
}

void SettlementLayer::continueBtnSelector(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->settlementDidSelectedContinue(this);
}

// Cross-fades from the choice buttons to share and continue. All of them stay untouchable during
// the fade; enableRewardButtons later turns on the new pair alone, since the old pair still lies
// transparent in the same places.
void SettlementLayer::swapButtons() {
  for (KyControlButton* shown : {shareButton_.get(), continueButton_.get()}) {
    if (!shown) continue;
    shown->setTouchEnabled(false);
    shown->runAction(engine::FadeTo::create(kFade, 255));
  }
  for (KyControlButton* gone : {getMoneyButton_.get(), getBloodButton_.get()}) {
    if (!gone) continue;
    gone->setTouchEnabled(false);
    gone->runAction(engine::FadeTo::create(kFade, 0));
  }
  bool badge = false;
  for (engine::Sprite* shown : {weekBest_.get(), historyBest_.get(), specialType_.get()}) {
    if (!shown) continue;
    badge = true;
    shown->setScale(3);
    shown->runAction(
        engine::Spawn::create(engine::ScaleTo::create(kFade, 1.0f), engine::FadeIn::create(kFade)));
  }
  if (badge && shareTip_) {
    // The wait of 0.6 seconds lets the badges finish their half second before the tip grows.
    shareTip_->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                                  engine::ScaleTo::create(kFade, 1.0f)));
  }
}

// Stretches the chosen half panel to the full width in one step and shifts its centre by half the
// growth. With an end width of 410 and a panel of 200 it grows by 210 and moves by 105: gold goes
// right from 100 to 205, blood left from 310 to 205.
void SettlementLayer::widenPanel(engine::Layer* layer, engine::Scale9Sprite* background,
                                 engine::Node* bonus, engine::Node* row1, engine::Node* row2,
                                 bool toRight) {
  if (!layer || !background) return;
  CURRENT_WIDTH = int(background->getContentSize().width);
  const int grow = ANIMATION_END_WIDTH - CURRENT_WIDTH;
  const engine::Size size{background->getContentSize().width + grow,
                          background->getContentSize().height};
  background->setContentSize(size);
  layer->setContentSize(size);
  const int shift = grow / 2;
  layer->setPosition(layer->getPositionX() + (toRight ? shift : -shift), layer->getPositionY());
  for (engine::Node* part : {bonus, row1, row2}) {
    // The rows are placed from the background's left edge, so they must be centred again after it
    // grows. Their heights stay valid because the panel's height does not change.
    if (part) part->setPosition(size.width / 2, part->getPositionY());
  }
}

void SettlementLayer::runGetMoneyAnimation(const engine::Vec2& target) {
  swapButtons();
  if (bloodResultLayer_) {
    bloodResultLayer_->removeFromParent();
    setBloodResultLayer(nullptr);
  }
  widenPanel(moneyResultLayer_, moneyBg_, goldAdditionLabel_, moneyNode1_, moneyNode2_, true);
  // Must follow widenPanel: the flight starts at the icon's position on screen, which the widening
  // has just moved.
  flyIcons(moneyIcon_, "icon_money_little.png", target);
  restartAfterReward("settlementGoldSound", "add_gold.mp3");
}

void SettlementLayer::runGetBloodAnimation(const engine::Vec2& target) {
  swapButtons();
  if (moneyResultLayer_) {
    moneyResultLayer_->removeFromParent();
    setMoneyResultLayer(nullptr);
  }
  widenPanel(bloodResultLayer_, bloodBg_, bloodAdditionLabel_, bloodNode1_, bloodNode2_, false);
  flyIcons(bloodIcon_, "xin.png", target);
  restartAfterReward("settlementBloodSound", "add_blood.mp3");
}

// After either reward: the countdown starts again from 10 once the icons
// have flown, the buttons come back, and the reward's sound plays.
void SettlementLayer::restartAfterReward(const char* soundTimer, const char* sound) {
  countdown_ = 10;
  // From here on countTime takes its last branch, so the new countdown is written on the continue
  // button and ends by continuing instead of choosing blood again.
  mIsWin = false;
  // Stops the old timer so that it cannot count down the fresh 10 before restartCountdown runs.
  unschedule(&SettlementLayer::countTime);
  scheduleOnce(&SettlementLayer::restartCountdown, 1.2f);
  scheduleOnce(&SettlementLayer::enableRewardButtons, 0.5f);
  // The lambda keeps the pointer, not a copy of the text, so the name must outlive the delay. Both
  // callers pass string literals.
  schedule(
      soundTimer, [this, sound](float) { playSound(sound); }, 0, 0, 1.2f);
}

void SettlementLayer::restartCountdown(float) {
  schedule(&SettlementLayer::countTime, 1.0f);
}

void SettlementLayer::enableRewardButtons(float) {
  setTouches(shareButton_, true);
  setTouches(continueButton_, true);
}

// All the icons share one start and one target in world coordinates; flyIcon spreads them out. The
// start is the centre of the panel's icon, or a fixed point if there is none.
void SettlementLayer::flyIcons(engine::Sprite* icon, const char* frame,
                               const engine::Vec2& target) {
  engine::Vec2 start{500, 200};
  if (icon) {
    const engine::Size size = icon->getContentSize();
    start = icon->convertToWorldSpace({size.width / 2, size.height / 2});
  }
  for (int i = 0; i < kFlyingIcons; ++i) flyIcon(start, target, frame);
}

void SettlementLayer::flyIcon(const engine::Vec2& start, const engine::Vec2& end,
                              const char* frame) {
  // The icons are added to this layer's parent, so both world points are converted to the parent's
  // space. Without a parent nothing flies.
  engine::Node* parent = getParent();
  if (!parent) return;
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(frame);
  if (!coin) return;
  const long b = lrand48() % 100;
  const long a = lrand48() % 100;
  // A wait of 0.30 to 0.59 seconds, during which the icon is hidden. With one second of flight the
  // icons land one after another, between 1.30 and 1.59 seconds.
  const float delay = 0.3f + float(lrand48() % 30) / 100;
  const engine::Vec2 from = parent->convertToNodeSpace(start);
  const engine::Vec2 to = parent->convertToNodeSpace(end);
  coin->setScale(0.5f);
  coin->setVisible(false);
  coin->setPosition(from);
  parent->addChild(coin, 15);
  engine::BezierConfig path;
  path.controlPoint1 = from;
  // The curve bends through a random point above the midpoint, shifted by -10 to 89 across and 50
  // to 149 up. From (100, 100) to (500, 300) with a = 30 and b = 20 it is (320, 270).
  path.controlPoint2 = {from.x + (to.x - from.x) / 2 + float(a - 10),
                        from.y + (to.y - from.y) / 2 + float(b + 50)};
  path.endPosition = to;
  coin->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                           engine::BezierTo::create(1.0f, path),
                                           engine::RemoveSelf::create()));
}

// Switching touches off also stops the countdown and the buttons. Switching them on again restores
// neither; that takes separate calls.
void SettlementLayer::setTouchEnabled(bool enabled) {
  engine::Layer::setTouchEnabled(enabled);
  if (enabled) return;
  // A screen on its way out makes no further choice on its own.
  unschedule(&SettlementLayer::countTime);
  // A restart may still be waiting out its 1.2 seconds after a reward, and it would bring
  // countTime back.
  unschedule(&SettlementLayer::restartCountdown);
  for (KyControlButton* button : {touchGuard_.get(), getMoneyButton_.get(), getBloodButton_.get(),
                                  backButton_.get(), shareButton_.get(), continueButton_.get()}) {
    setTouches(button, false);
  }
}
