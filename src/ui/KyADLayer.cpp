/*
 * Adds a pop-in and a shrinking exit to the alert, moving its node between startPoint and the
 * origin. With animated off, the node appears in place and removal is immediate.
 */
#include "ui/KyADLayer.h"

#include "engine/scene/CallFunc.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Spawn.h"

KyADLayer* KyADLayer::create(const char* title, const char* detail, bool closable,
                             const char* firstTitle, const char* firstFrame,
                             const char* secondTitle, const char* secondFrame,
                             const engine::Size& size) {
  auto* layer = new KyADLayer();
  // The layer isn't autoreleased yet at this point, so a failed initialisation has to delete it
  // directly.
  if (!layer->initWithTexts(title, detail, closable, firstTitle, firstFrame, secondTitle,
                            secondFrame, size)) {
    delete layer;
    return nullptr;
  }
  layer->animated = true;
  layer->autorelease();
  return layer;
}

void KyADLayer::onEnter() {
  engine::Layer::onEnter();  // instead of the alert's own pop-in
  engine::Node* node = getNode();
  if (!node) return;
  if (!animated) {
    node->setScale(1);
    node->setPosition(0, 0);
    return;
  }
  node->setScale(0);
  node->setPosition(startPoint);
  node->runAction(
      engine::Spawn::create(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f),
                                                     engine::ScaleTo::create(0.1f, 1.0f), nullptr),
                            engine::MoveTo::create(0.1f, {0, 0}), nullptr));
}

void KyADLayer::removeFromParent() {
  engine::Node* node = getNode();
  // This also ends the recursion: the closing animation calls removeFromParent again once the
  // scale is 0, and that second call reaches the base class.
  if (!animated || !node || node->getScale() <= 0 || !getParent()) {
    KyAlertView::removeFromParent();
    return;
  }
  // Stops a pop-in that is still running, which would otherwise keep changing the scale and
  // position during the exit.
  node->stopAllActions();
  node->runAction(engine::Spawn::create(
      engine::Sequence::create(engine::ScaleTo::create(0.2f, 0),
                               engine::CallFunc::create([this] { removeFromParent(); }), nullptr),
      engine::MoveTo::create(0.2f, startPoint), nullptr));
}
