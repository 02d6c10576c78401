/*
 * Shows connection quality as a coloured dot with a text tip that fades in and out. init builds
 * the nodes and the tap area; onEnter reads the level PomeloManager already holds and then
 * subscribes to its changes, and onExit unsubscribes. Both sources of a level go through
 * applyLevel, which restyles the dot and then calls showTip, while a tap calls showTip alone. The
 * dot, frame and text are held by retained references that the destructor gives up.
 */
#include "ui/KyNetworkStatusLayer.h"

#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sequence.h"
#include "net/PomeloManager.h"

namespace {

struct LevelLook {
  engine::Color3B colour;
  const char* tip;
};

constexpr LevelLook kGood{{170, 238, 0}, "信号良好"};
constexpr LevelLook kSlow{{255, 102, 0}, "信号较差"};
constexpr LevelLook kBad{{238, 0, 102}, "信号极差"};
constexpr engine::Color3B kTipColor{187, 165, 90};

// Whatever is not 2 or 3 gets the good look, so 0 and 1 share it; applyLevel rejects values
// outside 0 to 3 before calling this.
const LevelLook& lookOf(int level) {
  if (level == 2) return kSlow;
  if (level == 3) return kBad;
  return kGood;
}

// Fade out 0.5 s, fade in 0.5 s, then the pause.
engine::Sequence* blink(float pause) {
  return engine::Sequence::create({engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f),
                                   engine::DelayTime::create(pause)});
}

}  // namespace

KyNetworkStatusLayer* KyNetworkStatusLayer::create() {
  auto* layer = new KyNetworkStatusLayer();
  return engine::finishCreate(layer, layer->init());
}

KyNetworkStatusLayer::~KyNetworkStatusLayer() {
  setStatus(nullptr);
  setStatusTipBg(nullptr);
  setStatusTip(nullptr);
}

bool KyNetworkStatusLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Director* director = engine::Director::getInstance();
  // Top-right corner of the visible area, from which the nodes are offset. With origin (0, 0) and
  // a size of 960 × 640 the dot lands at (847, 610).
  engine::Vec2 corner =
      director->getVisibleOrigin() +
      engine::Vec2(director->getVisibleSize().width, director->getVisibleSize().height);
  // Without this frame status_ stays null, and applyLevel then updates only the text.
  if (auto* dot = engine::Sprite::createWithSpriteFrameName("sign_point.png")) {
    dot->setAnchorPoint({1, 0.5f});
    dot->setPosition(corner.x - 113, corner.y - 30);
    dot->setColor(kGood.colour);
    addChild(dot, 0);
    setStatus(dot);
  }
  if (auto* frame = engine::Sprite::createWithSpriteFrameName("sign_tip_frame.png")) {
    frame->setAnchorPoint({0.5f, 1});
    frame->setPosition(corner.x - 113, corner.y - 38);
    // Starts transparent, like the text below; showTip is what makes the two visible.
    frame->setOpacity(0);
    addChild(frame, 1);
    setStatusTipBg(frame);
  }
  engine::Label* tip = engine::Label::create(kGood.tip, "Arial", 17);
  tip->setPosition(corner.x - 113, corner.y - 56);
  tip->setColor(kTipColor);
  tip->setOpacity(0);
  addChild(tip, 2);
  setStatusTip(tip);

  engine::ControlButton* area = engine::ControlButton::create();
  area->setPreferredSize({44, 44});
  area->setPosition(corner.x - 126, corner.y - 30);
  area->addTargetWithActionForControlEvents(this, &KyNetworkStatusLayer::btnOnClick,
                                            engine::ControlEvent::kTouchUpInside);
  addChild(area, 0);
  return true;
}

void KyNetworkStatusLayer::onEnter() {
  engine::Layer::onEnter();
  int level = PomeloManager::NetworkStatus;
  // On a first entry levels 0 and 1 need nothing: init already gave the dot the good look, and
  // skipping applyLevel keeps the tip hidden.
  if (level == 2 || level == 3) applyLevel(level);
  engine::NotificationCenter::getInstance()->addObserver(
      this, &KyNetworkStatusLayer::handleDidChangedNetworkStatus,
      PomeloManager::kDidChangedNetworkStatus);
}

void KyNetworkStatusLayer::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  engine::Layer::onExit();
}

void KyNetworkStatusLayer::handleDidChangedNetworkStatus(engine::Ref* object) {
  if (auto* level = engine::as<engine::Integer>(object)) applyLevel(level->getValue());
}

void KyNetworkStatusLayer::applyLevel(int level) {
  if (level < 0 || level > 3) return;
  const LevelLook& look = lookOf(level);
  if (status_) {
    status_->setColor(look.colour);
    // The previous level's blink must end first, or two actions would drive the dot's opacity at
    // once.
    status_->stopAllActions();
    if (level == 2) {
      // Three blinks of 1.5 s each draw attention for 4.5 s, then a calmer 2 s cycle repeats
      // without end. The lambda can hold a plain pointer because the dot itself runs the action
      // that calls it.
      engine::Sprite* dot = status_;
      status_->runAction(engine::Sequence::create(
          {engine::Repeat::create(blink(0.5f), 3), engine::CallFunc::create([dot] {
             dot->runAction(engine::RepeatForever::create(blink(1.0f)));
           })}));
    } else if (level == 3) {
      status_->runAction(engine::RepeatForever::create(blink(0.5f)));
    } else {
      // A blink stopped halfway leaves the dot partly transparent, so the still dot needs full
      // opacity restored.
      status_->setOpacity(255);
    }
  }
  if (statusTip_) statusTip_->setString(look.tip);
  showTip();
}

void KyNetworkStatusLayer::btnOnClick(engine::Ref*, engine::ControlEvent) {
  showTip();
}

void KyNetworkStatusLayer::showTip() {
  for (engine::Node* node :
       {static_cast<engine::Node*>(statusTip_), static_cast<engine::Node*>(statusTipBg_)}) {
    if (!node) continue;
    // Restarts a tip that is still showing, so repeated taps do not stack sequences. One run lasts
    // 3 s: 0.5 s in, 2 s shown, 0.5 s out.
    node->stopAllActions();
    node->runAction(
        engine::Sequence::create({engine::FadeIn::create(0.5f), engine::DelayTime::create(2.0f),
                                  engine::FadeOut::create(0.5f)}));
  }
}
