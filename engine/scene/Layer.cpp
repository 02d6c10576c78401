#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

Layer* Layer::create() {
  Layer* layer = new Layer();
  return finishCreate(layer, layer->init());
}

bool Layer::init() {
  if (!Node::init()) return false;
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Scene::designSize());
  return true;
}

Layer::~Layer() {
  unregisterFromTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    unregisterFromTouchDispatcher();
  }
}

void Layer::setTouchPriority(int priority) {
  touchPriority_ = priority;
  // Asked unconditionally: a registration made during a touch dispatch is
  // still waiting in the dispatcher, which applies the change after it.
  TouchDispatcher::getInstance().setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallows) {
  swallowsTouches_ = swallows;
  // Registered, or waiting to be while a touch is handed out.
  bool registered =
      TouchDispatcher::getInstance().hasHandler(this) || (touchEnabled_ && isRunning());
  if (registered) registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
  TouchDispatcher::getInstance().addTargetedHandler(this, touchPriority_, swallowsTouches_);
}

// Unconditional: an overriding registerWithTouchDispatcher may have
// registered under its own terms.
void Layer::unregisterFromTouchDispatcher() {
  TouchDispatcher::getInstance().removeHandler(this);
}

void Layer::onEnter() {
  if (touchEnabled_) registerWithTouchDispatcher();
  Node::onEnter();
}

void Layer::onExit() {
  unregisterFromTouchDispatcher();
  Node::onExit();
}

bool Layer::onTouchBegan(Touch*) {
  return true;
}

}  // namespace engine
