#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/core/SceneController.h"

namespace engine {

class Renderer;
class Scene;

// The director's scene controller: the stack of scenes and the change from
// one running scene to the next.
//
// - Every change (run, replace, push, pop) is applied at the start of the
//   scene frame that follows the request, that is after the frame's timers
//   and actions; a change asked for inside a callback therefore never
//   tears down the scene whose callback is running. When several are asked
//   for before the frame, the last one wins.
// - Without a transition the order is: outgoing onExitTransitionDidStart,
//   outgoing onExit, incoming onEnter, incoming onEnterTransitionDidFinish.
// - With a transition (see TransitionScene): outgoing
//   onExitTransitionDidStart, incoming onEnter; at its end outgoing onExit,
//   incoming onEnterTransitionDidFinish.
// - A scene that leaves the stack is cleaned up (its timers and actions
//   stop) and released after the incoming one has entered; a pushed scene
//   stays, paused, until it is popped back. After each change the texture
//   cache lets go of the pictures nothing uses any more
//   (TextureCache::removeUnusedTextures), so a screen's own pictures go with
//   it; sprite sheets stay as long as their frames are loaded.
// - Popping the last scene ends the director's loop.
// - Then the running scene is drawn through the renderer, when one is set.
//
// Scenes travel through the director as Ref*; anything that is not a Scene
// is refused with a warning.
class SceneStack : public SceneController {
 public:
  static SceneStack& getInstance();
  // Makes the stack the director's scene controller (again, after the
  // director was destroyed); scenes install it when they are made.
  static void install();

  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }
  void setClearColor(const Color4F& color) { clearColor_ = color; }

  void runWithScene(Ref* scene) override;
  void replaceScene(Ref* scene) override;
  void pushScene(Ref* scene) override;
  void popScene() override;
  Ref* getRunningScene() const override;
  void frame(float dt) override;
  void purge() override;
  // The stack's renderer and the render textures' one (once when they are
  // the same).
  void restoreGraphics() override;

  Scene* getRunning() const { return running_; }
  // The scene a pending change will show, or null.
  Scene* getNextScene() const { return next_; }
  std::size_t getStackDepth() const { return stack_.size(); }
  bool isInStack(const Scene* scene) const;

  // Visits the running scene with the renderer: the whole of one frame's
  // drawing (the render texture and the screenshot use it as well).
  void drawScene(Renderer* renderer);

 private:
  SceneStack() = default;
  static Scene* asScene(Ref* scene, const char* operation);
  void applyPendingChange();
  void leave(Scene* scene);

  std::vector<RefPtr<Scene>> stack_;
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  Renderer* renderer_ = nullptr;
  Color4F clearColor_{0, 0, 0, 1};
};

}  // namespace engine
