/*
 * Builds the overlay for a hosted player and passes a press of its button to the delegate. init
 * stacks a screen-wide catcher, a dimming layer, a text band and the button, and fails only if the
 * base layer or the button cannot be made. A press disables the button and starts a timer; the
 * button comes back when the timer ends or when updateBTNEnable is called sooner.
 */
#include "table/SeatHostLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "ui/ButtonHelper.h"

SeatHostLayer* SeatHostLayer::create() {
  auto* layer = new SeatHostLayer();
  return engine::finishCreate(layer, layer->init());
}

SeatHostLayer::~SeatHostLayer() {
  setBackground(nullptr);
  setTitle(nullptr);
  setActionBTN(nullptr);
}

bool SeatHostLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();

  // A silent catcher: only the buttons click.
  if (engine::ControlButton* catcher =
          engine::ControlButton::create(engine::Scale9Sprite::create())) {
    catcher->setPreferredSize(visible);
    catcher->setAnchorPoint({0, 0});
    catcher->setPosition(0, 0);
    // The button lies within the catcher's area, so the two need different priorities: -133 here,
    // -135 for the button.
    catcher->setTouchPriority(kCatcherPriority);
    addChild(catcher, 0);
  }
  if (auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height)) {
    dim->setPosition(0, 0);
    addChild(dim, 1);
  }
  if (auto* band =
          engine::Scale9Sprite::createWithSpriteFrameName("tuoguan_txt_bg.png", {38, 38, 1, 1})) {
    band->setPreferredSize({visible.width, 75});
    band->setPosition(visible.width / 2, 160);
    addChild(band, 2);
    setBackground(band);
  }
  if (engine::Label* text = engine::Label::create("主人～忙完就快点回来哟！", "Arial", 24)) {
    text->setColor({187, 165, 90});
    text->setPosition(visible.width / 2, 160);
    addChild(text, 3);
    setTitle(text);
  }
  KyControlButton* button = ButtonHelper::createGreenFrameButton(kCancelTitle, nullptr);
  if (!button) return false;
  // Only the width is fixed; the height is kept from the button's own picture.
  button->setPreferredSize({211, button->getContentSize().height});
  button->setPosition(visible.width / 2, 90);
  button->setTouchPriority(kButtonPriority);
  button->addTargetWithActionForControlEvents(this, &SeatHostLayer::actionOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  addChild(button, 3);
  setActionBTN(button);
  return true;
}

// Disabling comes before the delegate's call, so repeated taps cannot send several requests. The
// timer runs whatever the delegate does, which gives the player another try after 5 seconds if the
// overlay is still there.
void SeatHostLayer::actionOnClick(engine::Ref*, engine::ControlEvent) {
  if (actionBTN_) actionBTN_->setEnabled(false);
  scheduleOnce(&SeatHostLayer::enableAgain, kButtonPause);
  if (delegate_) delegate_->seatHostDidClickedCancelHost(this);
}

void SeatHostLayer::enableAgain(float) {
  updateBTNEnable();
}

void SeatHostLayer::updateBTNEnable() {
  if (actionBTN_) actionBTN_->setEnabled(true);
}
