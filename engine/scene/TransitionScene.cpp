/*
 * Runs two scenes side by side while one replaces the other, sending them their life-cycle calls
 * itself because neither is its child. Initialisation retains both scenes, entering starts the
 * incoming one, and `finish` asks the scene stack to replace the transition. Exit and cleanup then
 * depend on whether the incoming scene is really taking over or has to leave as well.
 */
#include "engine/scene/TransitionScene.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/SceneStack.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
  TransitionScene* transition = new TransitionScene();
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene) {
    log("Warning: TransitionScene::initWithDuration: scene == NULL");
    return false;
  }
  if (!Scene::init()) return false;
  Scene* outgoing = as<Scene>(SceneStack::getInstance().getRunningScene());
  if (!outgoing) outgoing = Scene::create();
  if (!outgoing || outgoing == scene) {
    log("Warning: TransitionScene::initWithDuration: incoming scene is the running one");
    return false;
  }
  // A negative duration counts as 0.
  duration_ = duration < 0 ? 0 : duration;
  assignRetained(inScene_, scene);
  assignRetained(outScene_, outgoing);
  // Virtual, so a subclass chooses the drawing order here, before the transition is entered.
  sceneOrder();
  return true;
}

TransitionScene::~TransitionScene() {
  assignRetained(inScene_, static_cast<Scene*>(nullptr));
  assignRetained(outScene_, static_cast<Scene*>(nullptr));
}

// Replaces the outgoing scene picked at creation, as another one may be running by the time the
// transition starts. The incoming scene is refused, so the two stay different.
void TransitionScene::takeOutScene(Scene* outgoing) {
  if (outgoing && outgoing != inScene_) assignRetained(outScene_, outgoing);
}

void TransitionScene::sceneOrder() {
  inSceneOnTop_ = true;
}

void TransitionScene::finish() {
  // A transition that another one has already taken over as its outgoing
  // scene must not bring its own incoming scene back.
  if (finished_ || SceneStack::getInstance().getRunning() != this) return;
  finished_ = true;
  // Subclasses may have hidden either scene on the way, so the final state is set here.
  inScene_->setVisible(true);
  outScene_->setVisible(false);
  SceneStack::getInstance().replaceScene(inScene_);
}

void TransitionScene::onEnter() {
  TouchDispatcher::getInstance().setDispatchEvents(false);
  Scene::onEnter();
  // The outgoing scene is already running, so it is only told that its exit begins.
  outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  outScene_->onExit();
  // A scene still in the stack can come back, so it keeps its actions and other state.
  if (!SceneStack::getInstance().isInStack(outScene_)) outScene_->cleanup();
  // Undoes the hiding done by `finish` or a subclass, in case the scene is shown again.
  outScene_->setVisible(true);
  if (handsOverInScene()) {
    inScene_->onEnterTransitionDidFinish();
  } else {
    // The incoming scene was entered in `onEnter`, so it must be exited when it does not take
    // over.
    inScene_->onExitTransitionDidStart();
    inScene_->onExit();
  }
  TouchDispatcher::getInstance().setDispatchEvents(true);
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // A scene that takes over is still in use and must not be cleaned up with the transition.
  if (!handsOverInScene() && !SceneStack::getInstance().isInStack(inScene_)) inScene_->cleanup();
}

bool TransitionScene::handsOverInScene() const {
  // A finished transition whose replacement by the incoming scene was
  // overridden in the same frame must take that scene out like an
  // unfinished one.
  return finished_ && SceneStack::getInstance().isInStack(inScene_);
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  Scene* below = inSceneOnTop_ ? outScene_ : inScene_;
  Scene* above = inSceneOnTop_ ? inScene_ : outScene_;
  below->visit(renderer, parentToWorld);
  above->visit(renderer, parentToWorld);
  // Own children come last, so they cover both scenes.
  Scene::visit(renderer, parentToWorld);
}

std::string TransitionScene::describe() const {
  char text[64];
  std::snprintf(text, sizeof text, "duration=%.2f inSceneOnTop=%d finished=%d", duration_,
                inSceneOnTop_ ? 1 : 0, finished_ ? 1 : 0);
  return text;
}

}  // namespace engine
