/*
 * Moves both scenes down by the same distance with the same easing, so they stay edge to edge. The
 * start position is set before the moves run, because a `MoveBy` is relative to where its node
 * stands.
 */
#include "engine/scene/TransitionSlideInT.h"

#include "engine/core/Director.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/EaseOut.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/Sequence.h"

namespace engine {

TransitionSlideInT* TransitionSlideInT::create(float duration, Scene* scene) {
  auto* transition = new TransitionSlideInT();
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

// A window 720 high gives 719.5: the incoming scene goes from 719.5 to 0 and the outgoing one from
// 0 to −719.5.
float TransitionSlideInT::travel() {
  return Director::getInstance()->getWinSize().height - 0.5f;
}

void TransitionSlideInT::sceneOrder() {
  setInSceneOnTop(false);
}

void TransitionSlideInT::initScenes() {
  getInScene()->setPosition(0, travel());
}

ActionInterval* TransitionSlideInT::action() {
  return MoveBy::create(getDuration(), {0, -travel()});
}

ActionInterval* TransitionSlideInT::easeActionWithAction(ActionInterval* action) {
  return EaseOut::create(action, kEaseRate);
}

void TransitionSlideInT::onEnter() {
  TransitionScene::onEnter();
  initScenes();
  // Each scene gets its own action object, since an action keeps the state of a single target.
  getInScene()->runAction(easeActionWithAction(action()));
  getOutScene()->runAction(Sequence::create(
      easeActionWithAction(action()),
      CallFunc::create(this, callfuncSelector(&TransitionScene::finish)), nullptr));
}

}  // namespace engine
