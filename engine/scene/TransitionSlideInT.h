#pragma once

#include "engine/scene/ActionInterval.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

// The incoming scene slides in from the top and pushes the outgoing one down
// and out: the incoming scene starts one window height (less half a point)
// above its place, and both scenes move down by that distance over the
// duration, decelerating (an ease-out of rate 2). The outgoing scene is drawn
// on top.
//
// Subclasses vary it through four steps: `sceneOrder`, `initScenes` (where
// the scenes start), `action` (the move, made anew for each scene) and
// `easeActionWithAction` (the easing around it); `onEnter` runs the eased
// move on both scenes and finishes when the outgoing one is done.
class TransitionSlideInT : public TransitionScene {
 public:
  static constexpr float kEaseRate = 2.0f;

  static TransitionSlideInT* create(float duration, Scene* scene);

  void sceneOrder() override;
  virtual void initScenes();
  virtual ActionInterval* action();
  virtual ActionInterval* easeActionWithAction(ActionInterval* action);

  void onEnter() override;

 protected:
  TransitionSlideInT() = default;
  // The window height less half a point: how far the scenes travel.
  static float travel();
};

}  // namespace engine
