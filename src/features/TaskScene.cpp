#include "features/TaskScene.h"

TaskScene* TaskScene::create() {
  return make<TaskScene>();
}

bool TaskScene::init() {
  return initWithName("TaskScene");
}
