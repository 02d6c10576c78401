/*
 * Builds a waiting indicator around its own origin: a sprite that keeps spinning, plus a panel and
 * caption shown only while there is text. The modal flag adds a dimmed, touch-blocking backdrop
 * first. init ends with setLabelString, which needs the panel and label in place to set their
 * visibility; later calls change the caption the same way.
 */
#include "ui/SimpleLoadingLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateBy.h"

namespace {

constexpr engine::Color3B kTextColor{0, 187, 255};

}  // namespace

SimpleLoadingLayer* SimpleLoadingLayer::create(bool modal, const char* text) {
  auto* layer = new SimpleLoadingLayer();
  return engine::finishCreate(layer, layer->init(modal, text));
}

bool SimpleLoadingLayer::init(bool modal, const char* text) {
  if (!engine::Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  if (modal) addModalBackdrop();

  setBackground(
      engine::Scale9Sprite::createWithSpriteFrameName("match_setting_bg.png", {60, 60, 10, 10}));
  // An empty sprite stands in when the frame cannot be made, because the lines below use the
  // pointer unchecked.
  if (!background_) setBackground(engine::Scale9Sprite::create());
  background_->setPreferredSize({256, 200});
  background_->setPosition(0, -15);
  addChild(background_.get(), 0);

  setLoadingSprite(engine::Sprite::createWithSpriteFrameName("I_loading_Small.png"));
  if (!loadingSprite_) setLoadingSprite(engine::Sprite::create());
  loadingSprite_->setPosition(0, 0);
  addChild(loadingSprite_.get(), 2);
  // Each pass is one full turn in a second, so the repeat shows no jump.
  loadingSprite_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));

  setLabel(engine::Label::create("", "Arial", 24, {220, 0}, engine::TextHAlignment::kCenter,
                                 engine::TextVAlignment::kCenter));
  label_->setPosition(0, -60);
  label_->setColor(kTextColor);
  addChild(label_.get(), 2);

  setLabelString(text);
  return true;
}

// Dims the screen and takes every touch while the layer is up.
void SimpleLoadingLayer::addModalBackdrop() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::ControlButton* blocker = engine::ControlButton::create();
  blocker->setPreferredSize(visible);
  blocker->setAnchorPoint({0.5f, 0.5f});
  blocker->setTouchPriority(kBlockerPriority);
  addChild(blocker, 0);

  auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  // Makes the layer honour its anchor, so that the dimming is centred on the origin like the
  // blocker instead of starting there.
  dim->ignoreAnchorPointForPosition(false);
  dim->setAnchorPoint({0.5f, 0.5f});
  dim->setPosition(0, 0);
  addChild(dim, 0);
}

void SimpleLoadingLayer::setLabelString(const char* text) {
  // Null and empty text both hide the caption and its panel, leaving the spinner alone; the label
  // keeps its old string meanwhile.
  const bool shown = text && *text;
  if (background_) background_->setVisible(shown);
  if (!label_) return;
  label_->setVisible(shown);
  if (shown) label_->setString(text);
}
