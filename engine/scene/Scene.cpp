/*
 * Sets up a scene as a root node of the design size.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"
#include "engine/scene/SceneStack.h"

namespace engine {

Scene* Scene::create() {
  Scene* scene = new Scene();
  return finishCreate(scene, scene->init());
}

bool Scene::init() {
  if (!Node::init()) return false;
  // Installed here, the stack is the director's controller before this scene can be handed over.
  SceneStack::install();
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(designSize());
  return true;
}

Size Scene::designSize() {
  return Director::getInstance()->getWinSize();
}

}  // namespace engine
