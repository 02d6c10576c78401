/*
 * Animates the prize bag from a hidden node at the screen centre to its payout. playStart either
 * flies coins in and then calls rest, or places the bag at rest directly; both ways end in
 * startIdle, which starts the pulse and tells the delegate. playEnd stops the pulse and leads to
 * endPool, which pays out by coin burst or by moving the bag away and then tells the delegate.
 * Coins are added to this layer's parent, so the layer must be attached before they can fly.
 */
#include "table/RaceGoldPackageLayer.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/BezierTo.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "engine/scene/Spawn.h"
#include "util/KyUtil.h"

namespace {

constexpr const char* kCoin = "match_money_01.png";

}  // namespace

RaceGoldPackageLayer* RaceGoldPackageLayer::create() {
  auto* layer = new RaceGoldPackageLayer();
  return engine::finishCreate(layer, layer->init());
}

bool RaceGoldPackageLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  restPosition_ = {80, visible.height * 0.55f};
  engine::Node* node = engine::Node::create();
  // The node is the one child that init insists on. Later code uses node_ unchecked but tests the
  // bag and counter for null, since their creation may fail.
  if (!node) return false;
  node->setPosition(visible.width / 2, visible.height / 2);
  node->setVisible(false);
  addChild(node, 1);
  setNode(node);
  float bagHeight = 0;
  if (engine::Sprite* bag = engine::Sprite::createWithSpriteFrameName("icon_monybag.png")) {
    bag->setPosition(0, 0);
    node->addChild(bag, 1);
    setPackage(bag);
    bagHeight = bag->getContentSize().height;
  }
  if (engine::RichLabel* counter = engine::RichLabel::create(" ", "Arial", 30)) {
    counter->setAnchorPoint({0.5f, 0});
    // Puts the counter's lower edge 20 above the bag's bottom edge: a bag 100 high gives y = -30.
    counter->setPosition(0, 20 - bagHeight / 2);
    counter->setFillColor({255, 241, 0});
    node->addChild(counter, 2);
    setGold(counter);
  }
  // The button has an empty sprite and takes its touch area from the bag, so without a bag there
  // is nothing to tap.
  if (package_) {
    if (KyControlButton* tap = KyControlButton::create(engine::Scale9Sprite::create())) {
      tap->setPreferredSize(package_->getContentSize());
      tap->setPosition(0, 0);
      tap->addTargetWithActionForControlEvents(this, &RaceGoldPackageLayer::btnOnClick,
                                               engine::ControlEvent::kTouchUpInside);
      node->addChild(tap, 1);
      setBTN(tap);
    }
  }
  return true;
}

// The amount is kept even when there is no label. The label shows the shortened form here, while
// drainTick writes plain digits.
void RaceGoldPackageLayer::setGoldCount(long long amount) {
  remainingGold_ = amount;
  engine::String* text = KyUtil::shortcutWithNumber(amount, 100);
  if (text && gold_) gold_->setString(text->getCString());
}

void RaceGoldPackageLayer::btnOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceGoldPackageDidClickPackage(this);
}

void RaceGoldPackageLayer::playSound() {
  engine::String* path = SettingDataManager::sharedManager()->getCurLangSoundPath("add_gold.mp3");
  if (path) engine::AudioEngine::getInstance()->playEffect(path->getCString());
}

// Both points are stored in either mode because playEnd and endPool need them later. Without the
// animation, startIdle calls the delegate before this method returns, so the caller must have its
// own state ready first.
void RaceGoldPackageLayer::playStart(const engine::Vec2& selfPoint, const engine::Vec2& otherPoint,
                                     bool animate) {
  selfPosition_ = selfPoint;
  otherPosition_ = otherPoint;
  if (!animate) {
    node_->setPosition(restPosition_);
    node_->setScale(0.5f);
    node_->setVisible(true);
    startIdle();
    return;
  }
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 centre{visible.width / 2, visible.height / 2};
  const engine::Vec2 target = node_->getPosition() +
                              (package_ ? package_->getPosition() : engine::Vec2{}) +
                              engine::Vec2{0, 40};
  // Two coins per pass, 40 in all. They start after 0.3 to 0.59 s and fly for 1 s, so the last
  // lands at about 1.59 s, before rest() runs at 2 s.
  for (int i = 0; i < kStartCoins; ++i) {
    flyCoin(selfPosition_, target);
    flyCoin(otherPosition_, target);
  }
  node_->setPosition(centre);
  node_->setScale(1);
  node_->setVisible(true);
  schedule(
      "raceGoldStartSound", [this](float) { playSound(); }, 0, 0, 1.0f);
  schedule(
      "raceGoldRest", [this](float) { rest(); }, 0, 0, 2.0f);
}

// Shrinking and moving run side by side for 0.5 s; the idle pulse waits for the shrink, since both
// change the scale.
void RaceGoldPackageLayer::rest() {
  node_->runAction(engine::Spawn::create(
      engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.5f),
                               engine::CallFunc::create([this] { startIdle(); })),
      engine::MoveTo::create(0.5f, restPosition_)));
}

void RaceGoldPackageLayer::startIdle() {
  node_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(1.0f, 0.5f), engine::ScaleTo::create(1.0f, 0.55f))));
  if (delegate_) delegate_->raceGoldPackageDidPlayStartAnimate(this);
}

// The endless pulse has to be stopped first, or it would keep changing the scale during the
// growth. The bag goes to the own gold display's x at mid-height whoever won, and endPool follows
// after 0.5 + 1 s.
void RaceGoldPackageLayer::playEnd(bool toSelf) {
  toSelf_ = toSelf;
  node_->stopAllActions();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  node_->runAction(engine::Spawn::create(
      engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f), engine::DelayTime::create(1.0f),
                               engine::CallFunc::create([this] { endPool(); })),
      engine::MoveTo::create(0.5f, {selfPosition_.x, visible.height / 2})));
}

void RaceGoldPackageLayer::endPool() {
  if (!toSelf_) {
    node_->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.0f),
                                 engine::CallFunc::create([this] {
                                   // Kept as the last step, since the delegate may remove this
                                   // layer from its parent in the call.
                                   if (delegate_) delegate_->raceGoldPackageDidPlayEndAnimate(this);
                                 })),
        engine::MoveTo::create(0.5f, otherPosition_)));
    return;
  }
  const engine::Vec2 start = (package_ ? package_->getPosition() : engine::Vec2{}) +
                             node_->getPosition() + engine::Vec2{0, 60};
  // The latest coin waits 1.2 s and flies 1 s, landing at 2.2 s, just before the delegate is told
  // at 2.3 s.
  for (int i = 0; i < kBurstCoins; ++i) burstCoin(start, selfPosition_);
  schedule(&RaceGoldPackageLayer::drainTick, kDrainInterval);
  schedule(
      "raceGoldEndSound", [this](float) { playSound(); }, 0, 0, 1.0f);
  schedule(
      "raceGoldEnd",
      [this](float) {
        if (delegate_) delegate_->raceGoldPackageDidPlayEndAnimate(this);
      },
      0, 0, 2.3f);
}

// Takes a fixed thirtieth of the pool plus a random 0 to 99 off at each tick. A pool of 3000 loses
// 100 to 199 per tick and is empty after at most 30 ticks, or 1.5 s. Below 30 the step is 0 and
// only the random part drains it. Once the pool is empty, further ticks return at once.
void RaceGoldPackageLayer::drainTick(float) {
  if (!gold_ || remainingGold_ <= 0) return;
  if (drainStep_ == 0) drainStep_ = std::int32_t(double(remainingGold_) / 30);
  remainingGold_ -= drainStep_;
  remainingGold_ -= lrand48() % 100;
  if (remainingGold_ > 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, remainingGold_);
    gold_->setString(text);
  } else {
    gold_->setString(" ");
  }
}

// Callers check getParent() first, as it is used here unchecked. The coin stays hidden until its
// delay is over, so waiting coins don't pile up visibly at the start, and it removes itself after
// landing.
void RaceGoldPackageLayer::launch(engine::Sprite* coin, const engine::Vec2& start, float delay,
                                  float flight, const engine::Vec2& control2,
                                  const engine::Vec2& end) {
  coin->setScale(0.5f);
  coin->setVisible(false);
  coin->setPosition(start);
  getParent()->addChild(coin, 15);
  engine::BezierConfig path;
  path.controlPoint1 = start;
  path.controlPoint2 = control2;
  path.endPosition = end;
  coin->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                           engine::BezierTo::create(flight, path),
                                           engine::RemoveSelf::create()));
}

// Bends the path upwards by moving the second control point 50 to 149 above the midpoint and -10
// to 89 sideways, so the coins don't share one line.
void RaceGoldPackageLayer::flyCoin(const engine::Vec2& start, const engine::Vec2& end) {
  if (!getParent()) return;
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoin);
  if (!coin) return;
  const long b = lrand48() % 100;
  const long a = lrand48() % 100;
  const float delay = 0.3f + float(lrand48() % 30) / 100;
  launch(coin, start, delay, 1.0f,
         {start.x + (end.x - start.x) / 2 + float(a - 10),
          start.y + (end.y - start.y) / 2 + float(b + 50)},
         end);
}

void RaceGoldPackageLayer::burstCoin(const engine::Vec2& start, const engine::Vec2& end) {
  if (!getParent()) return;
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoin);
  if (!coin) return;
  // The sideways spread also sets speed and height: c = -300 gives a 0.5 s flight with the control
  // point 250 above the midpoint, c = 0 gives 1 s and 100.
  const long c = (lrand48() % 600) - 300;
  const long a = std::labs(c);
  const float flight = 1.0f - (float(a) / 300) / 2;
  const float delay = 0.3f + float(lrand48() % 10) / 10;
  launch(coin, start, delay, flight,
         {start.x + (end.x - start.x) / 2 + float(c),
          start.y + (end.y - start.y) / 2 + float(int(float(a) / 2 + 100))},
         end);
}
