#pragma once

#include "engine/scene/TransitionSlideInT.h"

// The hand-over from the launch screen to the lobby: the old scene lifts
// away upwards like a curtain (by the window height less half a point, fast
// at first and slowing down) and uncovers the new scene, which stands still
// at (0, 0) underneath. At the end the engine completes the replacement.
class KyTransitionOpenSceneT : public engine::TransitionSlideInT {
 public:
  // Null when the engine transition cannot be made (no scene, or the
  // running scene itself).
  static KyTransitionOpenSceneT* create(float duration, engine::Scene* scene);

  void onEnter() override;
  // The incoming scene is drawn below the outgoing one.
  void sceneOrder() override;
  void initScenes() override;
  engine::ActionInterval* action() override;

 protected:
  KyTransitionOpenSceneT() = default;
};
