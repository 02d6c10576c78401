/*
 * Fades through a colour by running one sequence on a cover layer: cover, swap the scenes,
 * uncover, finish. The cover is a child of the transition, so it is drawn after both scenes and
 * hides the swap.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/scene/CallFunc.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sequence.h"

namespace engine {

namespace {
constexpr int kFadeLayerTag = 0x7fade;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
  return create(duration, scene, {0, 0, 0});
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  TransitionFade* transition = new TransitionFade();
  transition->color_ = color;
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

bool TransitionFade::initWithDuration(float duration, Scene* scene) {
  return TransitionScene::initWithDuration(duration, scene);
}

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  // The incoming scene is on top by default and would show at once if it were not hidden until the
  // swap.
  getInScene()->setVisible(false);
  // Starts with alpha 0, so the outgoing scene is still fully seen.
  LayerColor* cover = LayerColor::create({color_.r, color_.g, color_.b, 0});
  addChild(cover, 2, kFadeLayerTag);
  // A duration of 1 s gives 0.5 s in and 0.5 s out, with the swap between them at full cover.
  float half = getDuration() / 2;
  cover->runAction(Sequence::create(
      FadeIn::create(half), CallFunc::create([this] { swapScenes(); }), FadeOut::create(half),
      CallFunc::create(this, callfuncSelector(&TransitionScene::finish)), nullptr));
}

void TransitionFade::swapScenes() {
  getOutScene()->setVisible(false);
  getInScene()->setVisible(true);
}

}  // namespace engine
