/*
 * Builds the splash once in init and lets an action sequence on the logo drive it from then on:
 * the last step of the sequence calls animationFinish, which hands over to the delegate or takes
 * the layer off the screen.
 */
#include "ui/SplashLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"

SplashLayer* SplashLayer::create() {
  auto* layer = new SplashLayer();
  return engine::finishCreate(layer, layer->init());
}

bool SplashLayer::init() {
  if (!engine::Layer::init()) return false;
  auto* director = engine::Director::getInstance();
  const engine::Size size = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  // Halves the size in whole numbers: a width of 1135 gives 567.
  const engine::Vec2 centre(origin.x + static_cast<int>(size.width) / 2,
                            origin.y + static_cast<int>(size.height) / 2);

  if (engine::Sprite* background = engine::Sprite::create("splash_bg.jpg")) {
    background->setPosition(centre);
    addChild(background, 1);
  }
  engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("vamro_logo.png");
  // An empty sprite takes the place of a missing frame, since the sequence that ends the splash
  // runs on it.
  if (!logo) logo = engine::Sprite::create();
  logo->setPosition(centre);
  logo->setOpacity(0);
  addChild(logo, 2);
  logo->runAction(engine::Sequence::create(
      engine::FadeIn::create(kFadeInSeconds),
      engine::CallFunc::create([] { engine::AudioEngine::getInstance()->playEffect("vamro.mp3"); }),
      engine::DelayTime::create(kHoldSeconds),
      engine::CallFunc::create([this] { animationFinish(); })));
  return true;
}

void SplashLayer::animationFinish() {
  if (delegate_) {
    delegate_->splashLayerDidFinished(this);
  } else {
    removeFromParent();
  }
}
