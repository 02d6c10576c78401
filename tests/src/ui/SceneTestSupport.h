#pragma once

// Screens of the scene base headless (the world of SceneFixture), with
// helpers for the scene stack, the guides, the loading layer and the clicks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Integer.h"
#include "tests/support/SceneFixture.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyScene.h"
#include "ui/SimpleLoadingLayer.h"

// A screen of the scene base that counts what its hooks and some of its
// handlers heard (the handlers still do what the base does).
class ProbeScene : public KyScene {
 public:
  static ProbeScene* create(const char* name = "ProbeScene") {
    auto* scene = new ProbeScene();
    scene->name_ = name;
    return engine::finishCreate(scene, scene->init());
  }
  bool init() override {
    if (!KyScene::init()) return false;
    sceneName = name_.c_str();
    return true;
  }

  void backOnClick() override { ++backClicks; }
  void showMenu() override { ++menuShows; }
  void handleRequestFailed(engine::Ref* object) override {
    heard.push_back("kRequestFailed");
    KyScene::handleRequestFailed(object);
  }
  void handleDidChangedNetworkStatus(engine::Ref*) override {
    heard.push_back("kDidChangedNetworkStatus");
  }

  using KyScene::backCount;
  int backClicks = 0;
  int menuShows = 0;
  std::vector<std::string> heard;

 private:
  ProbeScene() = default;
  std::string name_;
};

class SceneTest : public SceneFixture {
 protected:
  // Runs the scene and steps until its entry is over (timers and keys on).
  template <class Scene>
  Scene* show(Scene* scene) {
    driver->run(scene);
    return scene;
  }

  // The scene stack as plain numbers.
  static std::vector<int> stack() {
    std::vector<int> ids;
    engine::Array* entries = KyScene::sceneStack();
    for (std::size_t i = 0; i < entries->count(); ++i) {
      auto* id = engine::as<engine::Integer>(entries->objectAtIndex(i));
      ids.push_back(id ? id->getValue() : -1);
    }
    return ids;
  }

  static void setStack(const std::vector<int>& ids) {
    KyScene::resetSceneStack();
    for (int id : ids) KyScene::sceneStack()->addObject(engine::Integer::create(id));
  }

  // The guide popup of that number among the scene's children, or null.
  static KyGuideLayer* guideOn(engine::Node* scene, KyGuideType type) {
    for (engine::Node* child : scene->getChildren()) {
      auto* guide = engine::as<KyGuideLayer>(child);
      if (guide && guide->getTag() == type) return guide;
    }
    return nullptr;
  }

  static int guidesOn(engine::Node* scene) {
    int count = 0;
    for (engine::Node* child : scene->getChildren())
      count += engine::as<KyGuideLayer>(child) ? 1 : 0;
    return count;
  }

  // The text of the scene's loading layer, "" without one.
  static std::string loadingText(KyScene* scene) {
    SimpleLoadingLayer* layer = scene->getLoadingLayer();
    if (!layer || !layer->getLabel() || !layer->getLabel()->isVisible()) return "";
    return layer->getLabel()->getString();
  }

  // Effects started with the button sound since the last `clearSounds`.
  int clicks() const {
    int count = 0;
    for (const auto& call : audio->getCalls()) {
      if (call.operation == "playEffect" && call.path.ends_with("/button.mp3")) ++count;
    }
    return count;
  }
  void clearSounds() { audio->clearCalls(); }
};
