#pragma once

#include "engine/base/Color.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

// A fade through a colour (black by default): over the first half of the
// duration the colour covers the outgoing scene, then the incoming scene
// shows under it and the colour clears over the second half. The screens
// use 1.0 s.
class TransitionFade : public TransitionScene {
 public:
  static constexpr float kDefaultDuration = 1.0f;
  static TransitionFade* create(float duration, Scene* scene);
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
  bool initWithDuration(float duration, Scene* scene) override;

  void onEnter() override;

 protected:
  TransitionFade() = default;

 private:
  void swapScenes();

  Color3B color_{0, 0, 0};
};

}  // namespace engine
