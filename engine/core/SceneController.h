#pragma once

namespace engine {

class Ref;

// The running-scene slot of the director. Scenes live in the scene library,
// above this one, which implements this interface and hands it to
// Director::setSceneController. Scenes travel as Ref*.
class SceneController {
 public:
  virtual ~SceneController() = default;

  virtual void runWithScene(Ref* scene) = 0;
  virtual void replaceScene(Ref* scene) = 0;
  virtual void pushScene(Ref* scene) = 0;
  virtual void popScene() = 0;
  virtual Ref* getRunningScene() const = 0;

  // One frame after the scheduler's: applies a pending scene change, then
  // visits and draws the running scene.
  virtual void frame(float dt) = 0;
  // The loop ends: leaves and drops every scene.
  virtual void purge() = 0;
  // The GL context was made again: the renderers the scenes are drawn with
  // forget their GPU objects and make them again on next use.
  virtual void restoreGraphics() {}
};

}  // namespace engine
