/*
 * Requests only edit the stack and note the next scene; the running scene changes later, when
 * frame applies the pending change and then draws. Until then the running reference keeps the old
 * scene alive, even if it has left the stack. Purge is the exception and takes everything down at
 * once.
 */
#include "engine/scene/SceneStack.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

SceneStack& SceneStack::getInstance() {
  static SceneStack* instance = new SceneStack();  // lives as long as the process
  return *instance;
}

void SceneStack::install() {
  Director* director = Director::getInstance();
  if (director->getSceneController() != &getInstance()) {
    director->setSceneController(&getInstance());
  }
}

Scene* SceneStack::asScene(Ref* scene, const char* operation) {
  Scene* result = as<Scene>(scene);
  if (!result) log("Warning: SceneStack::%s: scene == NULL or not a scene", operation);
  return result;
}

void SceneStack::runWithScene(Ref* object) {
  Scene* scene = asScene(object, "runWithScene");
  if (!scene) return;
  if (!stack_.empty()) {
    log("Warning: SceneStack::runWithScene: a scene runs already, replacing it");
    replaceScene(scene);
    return;
  }
  pushScene(scene);
}

void SceneStack::replaceScene(Ref* object) {
  Scene* scene = asScene(object, "replaceScene");
  if (!scene) return;
  if (stack_.empty()) {
    pushScene(scene);
    return;
  }
  // Only the top entry changes, so scenes pushed below it stay and can still be popped back to.
  stack_.back() = scene;
  next_ = scene;
}

void SceneStack::pushScene(Ref* object) {
  Scene* scene = asScene(object, "pushScene");
  if (!scene) return;
  stack_.emplace_back(scene);
  next_ = scene;
}

void SceneStack::popScene() {
  if (stack_.empty()) {
    log("Warning: SceneStack::popScene: no scene");
    return;
  }
  stack_.pop_back();
  if (stack_.empty()) {
    // With nothing pending, the running scene stays in place until purge takes it down.
    next_ = nullptr;
    Director::getInstance()->end();
    return;
  }
  next_ = stack_.back();
}

Ref* SceneStack::getRunningScene() const {
  return running_.get();
}

bool SceneStack::isInStack(const Scene* scene) const {
  return std::any_of(stack_.begin(), stack_.end(),
                     [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void SceneStack::frame(float) {
  applyPendingChange();
  if (renderer_) drawScene(renderer_);
}

void SceneStack::drawScene(Renderer* renderer) {
  renderer->beginFrame(Director::getInstance()->getWinSize(), clearColor_);
  if (running_) running_->visit(renderer, AffineTransform::identity());
  renderer->endFrame();
}

void SceneStack::applyPendingChange() {
  if (!next_) return;
  // The pending slot is emptied before any life-cycle call, so a change requested from such a call
  // is kept for the next frame.
  RefPtr<Scene> incoming = std::move(next_);
  next_ = nullptr;
  RefPtr<Scene> outgoing = running_;
  // A push undone by a pop before the frame ends up here, and the running scene gets no exit or
  // enter calls.
  if (incoming == outgoing) return;

  auto* endingTransition = outgoing ? as<TransitionScene>(outgoing.get()) : nullptr;
  // The scene a finished transition hands over to was already entered under that transition, so
  // entering it again below would repeat its onEnter.
  bool completesTransition = endingTransition && endingTransition->isFinished() &&
                             endingTransition->getInScene() == incoming.get();
  if (auto* transition = as<TransitionScene>(incoming.get())) {
    // The transition takes over the outgoing scene's exit.
    transition->takeOutScene(outgoing);
  } else if (outgoing) {
    leave(outgoing);
  }
  running_ = incoming;
  if (!completesTransition) {
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
  }
  // The old scene is released after the new one has entered, and with it
  // the pictures only it showed.
  if (outgoing) {
    // The reference must go before the sweep, or the textures the old scene holds would still
    // count as used.
    outgoing = nullptr;
    TextureCache::getInstance()->removeUnusedTextures();
  }
}

void SceneStack::leave(Scene* scene) {
  scene->onExitTransitionDidStart();
  scene->onExit();
  // The stack was edited when the change was requested: a replaced or popped scene is no longer
  // found and is cleaned up, while one covered by a push is found and keeps its timers and
  // actions.
  if (!isInStack(scene)) scene->cleanup();
}

void SceneStack::restoreGraphics() {
  if (renderer_) renderer_->reloadResources();
  Renderer* targets = RenderTexture::getRenderer();
  if (targets && targets != renderer_) targets->reloadResources();
}

void SceneStack::purge() {
  next_ = nullptr;
  if (running_) {
    RefPtr<Scene> last = running_;
    running_ = nullptr;
    // Removed from the stack first, so that leave also cleans the scene up; the local reference
    // keeps it alive meanwhile.
    stack_.erase(std::remove(stack_.begin(), stack_.end(), last), stack_.end());
    leave(last);
  }
  std::vector<RefPtr<Scene>> remaining;
  // The swap empties the member first, so a cleanup that touches the stack cannot disturb this
  // loop. These scenes are not running and get no exit calls.
  remaining.swap(stack_);
  for (auto& scene : remaining) scene->cleanup();
}

}  // namespace engine
