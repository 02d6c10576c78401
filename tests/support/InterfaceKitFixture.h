#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/TestDriver.h"
#include "tests/support/TestSingletons.h"

namespace test_support {

// Widgets of the interface kit headless: a TestDriver running an empty
// scene of the given design size, the build's packaged assets as search path
// with the shared sprite sheets loaded, and a silent audio backend that
// records what would have sounded (`clicks` counts the button sound). Every
// manager and engine singleton goes after each test (TestSingletons).
class InterfaceKitFixture : public ::testing::Test {
 protected:
  explicit InterfaceKitFixture(engine::Size designSize = {854, 480}) : designSize_(designSize) {}

  void SetUp() override {
    engine::FileUtils::getInstance()->setSearchPaths({MAHJONG_BINARY_DIR "/assets/"});
    auto backend = std::make_unique<engine::NullAudioBackend>();
    audio_ = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    driver_ = std::make_unique<engine::TestDriver>(designSize_);
    for (const char* sheet : {"public_pack.plist", "store_pack.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet))
          << sheet << " (is the assets target built?)";
    }
    scene_ = engine::Scene::create();
    driver_->run(scene_);
  }

  void TearDown() override {
    driver_.reset();
    TestSingletons::releaseAll();
  }

  // Effects started with the button sound since the last `clearSounds`.
  int clicks() const {
    int count = 0;
    for (const auto& call : audio_->getCalls()) {
      if (call.operation == "playEffect" && call.path.ends_with("/button.mp3")) ++count;
    }
    return count;
  }
  void clearSounds() { audio_->clearCalls(); }

  engine::TestDriver& driver() { return *driver_; }
  engine::Scene* scene() const { return scene_; }

 private:
  engine::Size designSize_;
  std::unique_ptr<engine::TestDriver> driver_;
  engine::NullAudioBackend* audio_ = nullptr;
  engine::Scene* scene_ = nullptr;
};

}  // namespace test_support
