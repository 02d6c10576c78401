/*
 * Shows a banner that closes itself after a short countdown or on a tap. Setup places the pieces
 * in their starting state, off to the left and transparent, and entering the scene starts the
 * animations and the timer. Tap and timer meet in continueOnClick, where a flag lets the closing
 * happen once.
 */
#include "table/FlowLayer.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"

namespace {

const engine::Color3B kTitleColour{255, 102, 0};
constexpr float kBannerHeight = 75;

}  // namespace

FlowLayer* FlowLayer::create() {
  auto* layer = new FlowLayer();
  return engine::finishCreate(layer, layer->init());
}

bool FlowLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();

  if (KyControlButton* tap = KyControlButton::create(engine::Scale9Sprite::create())) {
    tap->setPreferredSize(visible);
    tap->setAnchorPoint({0.5f, 0.5f});
    tap->setPosition(0, 0);
    tap->setTouchPriority(kTapPriority);
    tap->addTargetWithActionForControlEvents(this, &FlowLayer::tapOnClick,
                                             engine::ControlEvent::kTouchUpInside);
    addChild(tap, 0);
  }

  engine::Node* root = engine::Node::create();
  root->setPosition(-visible.width, 0);
  addChild(root, 3);
  setRoot(root);

  engine::LayerColor* dim =
      engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  dim->setPosition(-visible.width / 2, -visible.height / 2);
  // Starts clear although the colour was created with alpha 100; onEnter fades it up to that
  // value.
  dim->setOpacity(0);
  addChild(dim, 1);
  setBackground(dim);

  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("tuoguan_txt_bg.png", {30, 30, 5, 5})) {
    frame->setPreferredSize({visible.width, kBannerHeight});
    frame->setPosition(0, 0);
    root->addChild(frame, 1);
  }
  engine::Label* title = engine::Label::create("流 局", "Arial", 30);
  title->setColor(kTitleColour);
  title->setPosition(0, 0);
  root->addChild(title, 5);
  setTitle(title);
  return true;
}

void FlowLayer::onEnter() {
  engine::Layer::onEnter();
  // Needed before the timer starts, since the field's initial -1 already means that the time is up
  // and would close the banner on the first run.
  secondsLeft_ = kCountdownStart;
  background_->runAction(engine::FadeTo::create(0.5f, 100));
  root_->runAction(engine::MoveTo::create(0.2f, {0, 0}));
  // Every second from 1 s on, six runs at most: 3, 2, 1, 0, then closed.
  schedule(&FlowLayer::updateTimer, 1.0f, 5, 1.0f);
}

void FlowLayer::updateTimer(float) {
  if (secondsLeft_ < 0) {
    continueOnClick(this);
    return;
  }
  char text[32];
  // The two characters take 3 bytes each in UTF-8, so even the longest int gives 23 bytes plus the
  // terminator, within the 32.
  std::snprintf(text, sizeof text, "流 局   (%d)", secondsLeft_);
  title_->setString(text);
  --secondsLeft_;
}

void FlowLayer::tapOnClick(engine::Ref* sender, engine::ControlEvent) {
  continueOnClick(sender);
}

void FlowLayer::continueOnClick(engine::Ref*) {
  if (closed_) return;
  // Set before the delegate is told, so a call back into this method from there returns at once.
  closed_ = true;
  // The delegate or the removal may drop the last other reference; this one keeps the layer alive
  // until the method ends.
  engine::RefPtr<FlowLayer> keep(this);
  if (delegate_) delegate_->flowLayerWillRemove(this);
  removeFromParent();
}
