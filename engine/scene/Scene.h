#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows. A scene has the design size, its
// anchor (the centre) ignored for its position, and sits at (0, 0).
//
// Scenes are shown through the director (runWithScene, replaceScene,
// pushScene, popScene), which hands them to the scene stack; see SceneStack
// for the order of the life-cycle calls around a change of scene.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

  // True for transitions, which the scene stack treats differently.
  virtual bool isTransition() const { return false; }

  // The design size of the screen (the director's window size).
  static Size designSize();

 protected:
  Scene() = default;
};

}  // namespace engine
