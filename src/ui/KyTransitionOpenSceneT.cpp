/*
 * Runs a scene change in which only the outgoing scene moves. onEnter places the incoming scene,
 * then runs the eased lift on the outgoing one and calls finish when it ends.
 */
#include "ui/KyTransitionOpenSceneT.h"

#include "engine/core/Director.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/Sequence.h"

KyTransitionOpenSceneT* KyTransitionOpenSceneT::create(float duration, engine::Scene* scene) {
  auto* transition = new KyTransitionOpenSceneT();
  return engine::finishCreate(transition, transition->initWithDuration(duration, scene));
}

void KyTransitionOpenSceneT::onEnter() {
  // The engine transition's own entering, without the slide of both scenes.
  engine::TransitionScene::onEnter();
  initScenes();
  getOutScene()->runAction(engine::Sequence::create(
      easeActionWithAction(action()),
      engine::CallFunc::create(this, engine::callfuncSelector(&engine::TransitionScene::finish)),
      nullptr));
}

void KyTransitionOpenSceneT::sceneOrder() {
  // The moving scene has to be drawn on top, or the resting new scene would hide the lift.
  setInSceneOnTop(false);
}

void KyTransitionOpenSceneT::initScenes() {
  getInScene()->setPosition(0, 0);
}

engine::ActionInterval* KyTransitionOpenSceneT::action() {
  // With a window 768 high the scene rises by 767.5 points.
  float lift = engine::Director::getInstance()->getWinSize().height - 0.5f;
  return engine::MoveBy::create(getDuration(), {0, lift});
}
