/*
 * Puts a table layer into a scene; init reports failure when the layer cannot be made.
 */
#include "SampleScene.h"

#include "SampleTableLayer.h"

SampleScene* SampleScene::create() {
  auto* scene = new SampleScene();
  return engine::finishCreate(scene, scene->init());
}

bool SampleScene::init() {
  if (!Scene::init()) return false;
  table_ = SampleTableLayer::create();
  if (!table_) return false;
  addChild(table_);
  return true;
}
