/*
 * Builds the lobby's buttons, activity banner and unread badges, and passes taps on to a delegate.
 * The more button opens and folds a column: showMore() and hideMore() start the moves and set
 * isShowMore and isAnimateDone, while updateAnimate() resizes the column's background frame by
 * frame until it is finished. Once the column is fully open, a timer folds it again. The column is
 * laid out from the global kHallMorePosition, which init() must set before the column is built.
 */
#include "lobby/HallMenuLayer.h"

#include <algorithm>
#include <string>

#include "data/ActivityDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/Hide.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Place.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateTo.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "ui/ButtonHelper.h"

// Centre of the more button and origin of the column. It stays at zero until init() works it out
// from the visible size, so columnEntry() gives useful places only after that.
engine::Vec2 kHallMorePosition{0, 0};

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr const char* kLanguageNewKey = "kDidShowLanguageNew";
constexpr float kBarY = 60;
constexpr float kStartY = 73;
constexpr float kStartWidth = 211;
constexpr float kBannerDrop = 42;
constexpr int kBottomPriority = -2;
constexpr int kMorePriority = -12;
// Bottom buttons, column buttons and the activity area share the screen
// priority; the more button is asked before the buttons folded under it.
constexpr int kColumnPriority = -2;

// The column entries that slide out, in order, with their wait before the
// move; every entry arrives at kHallAnimateTime.
constexpr float kShowWaits[] = {0.75f, 0.5f, 0.25f, 0.0f};

engine::Scale9Sprite* emptyBackground() {
  return engine::Scale9Sprite::create();
}

engine::Label* badgeLabel(const char* text) {
  engine::Label* label = engine::Label::create(text, ButtonHelper::kFontName, 17);
  label->setColor(kWhite);
  return label;
}

// Either part may be null. The text is changed only when the badge is shown, so a hidden label
// keeps its old string.
void showBadge(engine::Scale9Sprite* background, engine::Label* label, bool shown,
               const std::string& text) {
  if (background) background->setVisible(shown);
  if (!label) return;
  label->setVisible(shown);
  if (shown) label->setString(text);
}

}  // namespace

HallMenuLayer* HallMenuLayer::create() {
  auto* layer = new HallMenuLayer();
  return engine::finishCreate(layer, layer->init());
}

HallMenuLayer::~HallMenuLayer() {
  clearProperties();
}

// Lets go of the stored parts and the delegate. The destructor relies on it, so a new stored part
// needs its line here too.
void HallMenuLayer::clearProperties() {
  setMoreBackground(nullptr);
  setBackground(nullptr);
  setStoreBTN(nullptr);
  setAchievementBTN(nullptr);
  setTaskBTN(nullptr);
  setExchangeBTN(nullptr);
  setRankingBTN(nullptr);
  setSettingBTN(nullptr);
  setHelpBTN(nullptr);
  setStartBTN(nullptr);
  setMoreBTN(nullptr);
  setMessageBTN(nullptr);
  setActivityBTN(nullptr);
  setGiftPackageNode(nullptr);
  setUnreadActivity(nullptr);
  setUnreadActivityBG(nullptr);
  setUnreadMessage(nullptr);
  setUnreadMessageBG(nullptr);
  setUnreadAchievement(nullptr);
  setUnreadAchievementBG(nullptr);
  setUnreadTask(nullptr);
  setUnreadTaskBG(nullptr);
  setDelegate(nullptr);
}

float HallMenuLayer::barSpread(float visibleWidth) {
  // Extra distance of the side buttons from the centre: 0 at a width of 620 and (960 - 620) / 8 =
  // 42.5 at 960. Narrower screens give a negative value, which draws the buttons inwards.
  return (visibleWidth - 620) * 0.125f;
}

engine::Vec2 HallMenuLayer::columnEntry(int k) {
  // Place k lies k steps of kHallDeltaY plus 10 points below the more button. Places 1 to 4 hold
  // the buttons and place 5 holds the gift node when the column is open.
  return kHallMorePosition + engine::Vec2(0, -k * kHallDeltaY - 10);
}

bool HallMenuLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  addBottomBar(visible);
  // This must come before addColumn(), which positions its parts from it, and before addBadges(),
  // which reads the finished buttons' positions.
  kHallMorePosition = engine::Vec2(visible.width - 55, visible.height - 42);
  addColumn();
  addActivityBanner(visible);
  addBadges();
  addStoreMark();
  // The column starts folded and at rest, matching the hidden buttons and the turned more button
  // that addColumn() makes.
  isShowMore = false;
  isAnimateDone = true;
  return true;
}

void HallMenuLayer::onEnter() {
  engine::Layer::onEnter();
  // Runs on every frame, but updateAnimate() returns at once while nothing is moving.
  schedule(&HallMenuLayer::updateAnimate);
}

// ------------------------------------------------------------ building

KyControlButton* HallMenuLayer::addBottomButton(const char* icon, const char* caption,
                                                const engine::Vec2& at, Handler handler) {
  // The empty background gives the button a touch area without a picture of its own; the icon and
  // caption are added as children.
  KyControlButton* button = KyControlButton::create(emptyBackground());
  if (!button) return nullptr;
  button->setPreferredSize({100, 88});
  button->setAnchorPoint({0.5f, 0.5f});
  if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon)) {
    picture->setAnchorPoint({0.5f, 1});
    // Inside the 100 by 88 area the icon hangs from the top edge and the caption stands on the
    // bottom edge, both centred at x 50.
    picture->setPosition(50, 88);
    button->addChild(picture);
  }
  engine::Label* label = engine::Label::create(caption, ButtonHelper::kFontName, 22);
  label->setColor(kCaptionColor);
  label->setAnchorPoint({0.5f, 0});
  label->setPosition(50, 0);
  button->addChild(label);
  button->setPosition(at);
  button->setTouchPriority(kBottomPriority);
  button->addTargetWithActionForControlEvents(this, handler, engine::ControlEvent::kTouchUpInside);
  addChild(button, 1);
  return button;
}

void HallMenuLayer::addBottomBar(const engine::Size& visible) {
  const float centre = visible.width / 2;
  const float s = barSpread(visible.width);
  // Neighbouring buttons on a side are 100 apart, exactly one button width. At a width of 960 the
  // centre is 480 and the spread 42.5, so this button lands at x 185.5 and the next at 285.5.
  setAchievementBTN(addBottomButton("icon_chengjiu.png", "成 就", {centre - 252 - s, kBarY},
                                    &HallMenuLayer::achievementOnClick));
  setTaskBTN(addBottomButton("icon_renwu.png", "任 务", {centre - 152 - s, kBarY},
                             &HallMenuLayer::taskOnClick));
  setStoreBTN(addBottomButton("icon_shangcheng.png", "商 城", {centre + 160 + s, kBarY},
                              &HallMenuLayer::storeOnClick));
  setExchangeBTN(addBottomButton("icon_duihuan.png", "兑 换", {centre + 260 + s, kBarY},
                                 &HallMenuLayer::exchangeOnClick));

  if (KyControlButton* start = ButtonHelper::createGreenFrameButton("快速联机", nullptr)) {
    // Only the width is fixed; the height remains the one the helper gave the button.
    start->setPreferredSize({kStartWidth, start->getContentSize().height});
    start->setPosition(centre, kStartY);
    start->setTouchPriority(kBottomPriority);
    start->addTargetWithActionForControlEvents(this, &HallMenuLayer::startOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    setStartBTN(start);
    addChild(start, 3);
  }
}

KyControlButton* HallMenuLayer::addColumnButton(const char* frame, Handler handler) {
  engine::Scale9Sprite* picture = engine::Scale9Sprite::createWithSpriteFrameName(frame);
  // A missing picture falls back to an empty background, so the entry can still be tapped.
  KyControlButton* button = KyControlButton::create(picture ? picture : emptyBackground());
  if (!button) return nullptr;
  button->setPreferredSize({76, 76});
  // Column buttons wait hidden under the more button. showMore() reveals them and slides them out,
  // and hideMore() brings them back to this point.
  button->setPosition(kHallMorePosition);
  button->setVisible(false);
  button->setTouchPriority(kColumnPriority);
  button->addTargetWithActionForControlEvents(this, handler, engine::ControlEvent::kTouchUpInside);
  addChild(button, 3);
  return button;
}

void HallMenuLayer::addColumn() {
  if (engine::Scale9Sprite* background =
          engine::Scale9Sprite::createWithSpriteFrameName("hall_more_bg.png", {15, 15, 1, 1})) {
    background->setOpacity(200);
    background->setVisible(false);
    background->setContentSize({kBackgroundWidth, 0});
    // Anchored at its top edge, the background grows downwards as its height changes. That edge
    // lies 10 points above the more button's centre, an offset updateAnimate() depends on.
    background->setAnchorPoint({0.5f, 1});
    background->setPosition(kHallMorePosition + engine::Vec2(0, 10));
    setMoreBackground(background);
    addChild(background, 2);
  }
  if (engine::Sprite* ring = engine::Sprite::createWithSpriteFrameName("icon_hall_more_bg.png")) {
    ring->setPosition(kHallMorePosition);
    addChild(ring, 3);
  }
  engine::Scale9Sprite* picture =
      engine::Scale9Sprite::createWithSpriteFrameName("icon_hall_more.png");
  if (KyControlButton* more = KyControlButton::create(picture ? picture : emptyBackground())) {
    more->setPreferredSize({79, 79});
    more->setPosition(kHallMorePosition);
    // Half a turn stands for the folded state; showMore() turns the button to 0 and hideMore()
    // back to 180.
    more->setRotation(180);
    more->setTouchPriority(kMorePriority);
    more->addTargetWithActionForControlEvents(this, &HallMenuLayer::moreOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    setMoreBTN(more);
    addChild(more, 4);
  }
  if (engine::Sprite* gloss = engine::Sprite::createWithSpriteFrameName("icon_hall_more_pre.png")) {
    gloss->setPosition(kHallMorePosition);
    addChild(gloss, 4);
  }
  setMessageBTN(addColumnButton("icon_message.png", &HallMenuLayer::messageOnClick));
  setSettingBTN(addColumnButton("icon_shezhi.png", &HallMenuLayer::settingOnClick));
  setRankingBTN(addColumnButton("icon_paihang.png", &HallMenuLayer::rankingOnClick));
  setHelpBTN(addColumnButton("icon_bangzhu.png", &HallMenuLayer::helpOnClick));

  // An empty holder that sits in place 1 while folded and in place 5 while open. Its height on
  // screen also drives the background in updateAnimate(), so moving it differently changes how the
  // background grows.
  engine::Node* gift = engine::Node::create();
  gift->setPosition(columnEntry(1));
  setGiftPackageNode(gift);
  addChild(gift, 3);
}

void HallMenuLayer::addActivityBanner(const engine::Size& visible) {
  const engine::Vec2 iconAt(visible.width - 250, visible.height - kBannerDrop);
  // The cursor is the left edge of the next letter. Half the icon's width is added only if the
  // icon exists, so the letters close up when it is missing.
  float cursor = iconAt.x + 10;
  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("activity_icon.png")) {
    icon->setPosition(iconAt);
    icon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.3f, 1.0f),
         engine::DelayTime::create(3.0f)})));
    addChild(icon, 2);
    cursor += icon->getContentSize().width / 2;
  }
  // Every letter's cycle lasts 3.6 s, like the icon's: they slide out from
  // behind it one after another.
  struct Letter {
    const char* frame;
    float wait;
    float rest;
  };
  // Wait, 0.5 s of movement and rest must add up to 3.6, as in 0.6 + 0.5 + 2.5, or the letters
  // drift out of step with the icon. Each wait is 0.5 longer than the last, so a letter starts as
  // the one before it arrives.
  constexpr Letter kLetters[] = {{"activity_gao.png", 0.6f, 2.5f},
                                 {"activity_huo.png", 1.1f, 2.0f},
                                 {"activity_dong.png", 1.6f, 1.5f},
                                 {"activity_la.png", 2.1f, 1.0f}};
  for (const Letter& letter : kLetters) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(letter.frame);
    // A missing letter takes no width, so the following ones move up.
    if (!sprite) continue;
    const float width = sprite->getContentSize().width;
    const engine::Vec2 place(cursor + width / 2, iconAt.y);
    cursor += width;
    sprite->setVisible(false);
    sprite->setColor(kCaptionColor);
    sprite->setPosition(place);
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::Hide::create(), engine::DelayTime::create(letter.wait), engine::Show::create(),
         engine::Place::create(iconAt), engine::MoveTo::create(0.5f, place),
         engine::DelayTime::create(letter.rest)})));
    addChild(sprite, 1);
  }
  // An invisible touch area covers the banner, from 280 to 160 points left of the right screen
  // edge, because the icon and letters are plain sprites.
  if (KyControlButton* area = KyControlButton::create(emptyBackground())) {
    area->setPreferredSize({120, 64});
    area->setPosition(visible.width - 220, visible.height - kBannerDrop);
    area->setTouchPriority(kBottomPriority);
    area->addTargetWithActionForControlEvents(this, &HallMenuLayer::activityOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    setActivityBTN(area);
    addChild(area, 1);
  }
}

void HallMenuLayer::addBadge(engine::Node* button, const engine::Vec2& offset, int zOrder,
                             engine::Scale9Sprite** background, engine::Label** label) {
  // A badge is placed relative to its button, so a button that was not created gets none. If only
  // the dot's picture is missing, the label is still made and the background pointer is left
  // alone.
  if (!button) return;
  const engine::Vec2 at = button->getPosition() + offset;
  if (engine::Scale9Sprite* dot = engine::Scale9Sprite::createWithSpriteFrameName("redpoint.png")) {
    dot->setVisible(false);
    dot->setPosition(at);
    engine::assignRetained(*background, dot);
    addChild(dot, zOrder);
  }
  engine::Label* count = badgeLabel("?");
  count->setVisible(false);
  count->setPosition(at);
  engine::assignRetained(*label, count);
  addChild(count, zOrder + 1);
}

void HallMenuLayer::addBadges() {
  // The folded message button shares the more button's place, so this badge appears on the more
  // button. Order 5 keeps it above that button's order 4, and showMore() and hideMore() use the
  // same offset of 28, 28.
  addBadge(messageBTN_, {28, 28}, 5, &unreadMessageBG_, &unreadMessage_);
  addBadge(activityBTN_, {-2, 28}, 5, &unreadActivityBG_, &unreadActivity_);
  addBadge(taskBTN_, {28, 33}, 2, &unreadTaskBG_, &unreadTask_);
  addBadge(achievementBTN_, {28, 33}, 2, &unreadAchievementBG_, &unreadAchievement_);
}

void HallMenuLayer::addStoreMark() {
  // The mark is decided once, while the layer is built. Setting the key later does not remove a
  // mark already on screen.
  if (!storeBTN_ || engine::UserDefault::getInstance()->getBoolForKey(kLanguageNewKey, false)) {
    return;
  }
  const engine::Vec2 at = storeBTN_->getPosition() + engine::Vec2(28, 33);
  if (engine::Scale9Sprite* dot = engine::Scale9Sprite::createWithSpriteFrameName("redpoint.png")) {
    dot->setPosition(at);
    addChild(dot, 2);
  }
  engine::Label* mark = badgeLabel("新");
  mark->setPosition(at);
  addChild(mark, 3);
}

// ------------------------------------------------------------ badges

void HallMenuLayer::setUnreadActivityCount(int count) {
  // With no activity list the badge shows an exclamation mark whatever the count is. Otherwise a
  // count of zero or less hides it.
  if (!ActivityDataManager::sharedManager()->getActivitys()) {
    showBadge(unreadActivityBG_, unreadActivity_, true, "!");
    return;
  }
  showBadge(unreadActivityBG_, unreadActivity_, count > 0, std::to_string(count));
}

void HallMenuLayer::setUnreadMessageCount(int count) {
  showBadge(unreadMessageBG_, unreadMessage_, count > 0, std::to_string(count));
}

void HallMenuLayer::setUnreadAchievementCount(int count) {
  showBadge(unreadAchievementBG_, unreadAchievement_, count > 0, std::to_string(count));
}

void HallMenuLayer::setUnreadTaskCount(int count) {
  showBadge(unreadTaskBG_, unreadTask_, count > 0, std::to_string(count));
}

// ------------------------------------------------------------ the column

void HallMenuLayer::moveMessageBadge(const engine::Vec2& to, float duration) {
  for (engine::Node* part :
       {static_cast<engine::Node*>(unreadMessageBG_), static_cast<engine::Node*>(unreadMessage_)}) {
    if (!part) continue;
    // Stops an earlier slide first, so that two moves in opposite directions do not pull on the
    // same badge.
    part->stopAllActions();
    part->runAction(engine::MoveTo::create(duration, to));
  }
}

void HallMenuLayer::showMore(bool) {
  const float T = kHallAnimateTime;
  if (moreBackground_) {
    // Each opening starts from the same background height, even if a fold was still under way.
    moreBackground_->setContentSize(
        {moreBackground_->getContentSize().width, kBackgroundStartHeight});
  }
  isShowMore = true;
  // Clearing this flag wakes updateAnimate(), which shows and stretches the background; this
  // method only starts the buttons, badge and gift node.
  isAnimateDone = false;
  if (moreBTN_) {
    moreBTN_->stopAllActions();
    moreBTN_->setScale(1);
    moreBTN_->runAction(engine::RotateTo::create(T, 0));
  }
  if (messageBTN_) moveMessageBadge(columnEntry(1) + engine::Vec2(28, 28), T);
  KyControlButton* entries[] = {messageBTN_, settingBTN_, rankingBTN_, helpBTN_};
  for (int k = 0; k < 4; ++k) {
    KyControlButton* entry = entries[k];
    if (!entry) continue;
    entry->stopAllActions();
    // The first entry waits 0.75 T and moves for 0.25 T, while the fourth moves for the whole T.
    // Lower entries have further to go, so the speeds are nearly equal and all four arrive
    // together.
    const float wait = T * kShowWaits[k];
    const engine::Vec2 to = columnEntry(k + 1);
    if (wait > 0) {
      entry->runAction(
          engine::Sequence::create({engine::Show::create(), engine::DelayTime::create(wait),
                                    engine::MoveTo::create(T - wait, to)}));
    } else {
      entry->runAction(
          engine::Sequence::create({engine::Show::create(), engine::MoveTo::create(T, to)}));
    }
  }
  if (giftPackageNode_) {
    giftPackageNode_->stopAllActions();
    // The gift node moves to the place below the four buttons, taking the full time so that the
    // background can follow it throughout.
    giftPackageNode_->runAction(engine::MoveTo::create(T, columnEntry(5)));
  }
}

void HallMenuLayer::hideMore(bool) {
  const float T = kHallAnimateTime;
  // Cancels the pending automatic fold, so that a column folded by hand and opened again is not
  // closed by the old timer.
  unschedule(&HallMenuLayer::foldAutomatically);
  isShowMore = false;
  isAnimateDone = false;
  if (moreBTN_) {
    // A quarter of the time matches the message button's own return below, so badge and button
    // arrive together.
    moveMessageBadge(kHallMorePosition + engine::Vec2(28, 28), T * 0.25f);
    moreBTN_->stopAllActions();
    moreBTN_->setScale(1);
    moreBTN_->runAction(engine::RotateTo::create(T, 180));
  }
  KyControlButton* entries[] = {messageBTN_, settingBTN_, rankingBTN_, helpBTN_};
  for (int k = 0; k < 4; ++k) {
    KyControlButton* entry = entries[k];
    if (!entry) continue;
    entry->stopAllActions();
    entry->runAction(engine::Sequence::create(
        {engine::MoveTo::create(T * 0.25f * static_cast<float>(k + 1), kHallMorePosition),
         engine::Hide::create()}));
  }
  if (giftPackageNode_) {
    giftPackageNode_->stopAllActions();
    giftPackageNode_->runAction(engine::MoveTo::create(T, columnEntry(1)));
  }
}

void HallMenuLayer::foldAutomatically(float) {
  hideMore(true);
}

void HallMenuLayer::updateAnimate(float) {
  if (isAnimateDone || !moreBackground_) return;
  const float height = moreBackground_->getContentSize().height;
  // Fallback growth per frame when there is no gift node: four column steps spread over the
  // animation time at 60 frames a second.
  const float step = 4 * kHallDeltaY / 60 / kHallAnimateTime;
  // With the gift node in place k this gives k * kHallDeltaY + 70. As the background's top is 10
  // above the more button, its bottom edge stays 50 points below the node.
  const float followed =
      giftPackageNode_ ? kHallMorePosition.y - giftPackageNode_->getPositionY() + 60 : -1;
  float next = height;
  if (isShowMore) {
    moreBackground_->setVisible(true);
    // The opening ends only when this height is reached. With a gift node, 5 * kHallDeltaY + 70
    // must therefore be at least kHallMoreBackgroundHeight, or the fold timer never starts.
    if (height >= kHallMoreBackgroundHeight) {
      isAnimateDone = true;
      // Removing an earlier timer first makes the full delay count from the moment the column is
      // open.
      unschedule(&HallMenuLayer::foldAutomatically);
      scheduleOnce(&HallMenuLayer::foldAutomatically, kAutoFoldDelay);
      return;
    }
    next = std::min(giftPackageNode_ ? followed : height + step, kHallMoreBackgroundHeight);
  } else {
    // Folding ends at the start height, not at zero. With a gift node, kHallDeltaY + 70 must not
    // exceed that height, or the background would stay visible.
    if (height <= kBackgroundStartHeight) {
      isAnimateDone = true;
      moreBackground_->setVisible(false);
      return;
    }
    next = std::max(giftPackageNode_ ? followed : height - step, 0.0f);
  }
  moreBackground_->setContentSize({kBackgroundWidth, next});
}

void HallMenuLayer::moreOnClick(engine::Ref*, engine::ControlEvent) {
  // The flag changes as soon as a move starts, so a tap during the animation reverses it from
  // where the buttons are.
  if (isShowMore) {
    hideMore(true);
  } else {
    showMore(true);
  }
}

// ------------------------------------------------------------ reports

void HallMenuLayer::storeOnClick(engine::Ref*, engine::ControlEvent) {
  // This and the handlers below only forward the tap with the layer as sender. Without a delegate
  // the tap has no effect.
  if (delegate_) delegate_->hallMenuDidClickedStore(this);
}

void HallMenuLayer::achievementOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedAchievement(this);
}

void HallMenuLayer::taskOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedTask(this);
}

void HallMenuLayer::exchangeOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedExchange(this);
}

void HallMenuLayer::rankingOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedRanking(this);
}

void HallMenuLayer::settingOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedSetting(this);
}

void HallMenuLayer::helpOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedHelp(this);
}

void HallMenuLayer::startOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedStart(this);
}

void HallMenuLayer::messageOnClick(engine::Ref*, engine::ControlEvent) {
  // The report does not fold the column itself; an open column stays until the more button or the
  // timer folds it.
  if (delegate_) delegate_->hallMenuDidClickedMessage(this);
}

void HallMenuLayer::activityOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->hallMenuDidClickedActivity(this);
}
