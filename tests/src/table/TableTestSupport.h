#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/TestDriver.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/PlayerTiles.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

// The table's widgets on a headless driver: the built sheets of the table in
// the sprite-frame cache, a fresh writable folder and user-default store, a
// recording audio backend, and an empty scene to add the widget to. Every
// manager and engine singleton goes after each test (TestSingletons).
class TableWidgetTest : public ::testing::Test {
 protected:
  static inline const std::string kAssets = std::string(MAHJONG_BINARY_DIR) + "/assets/";

  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths({kAssets});
    engine::UserDefault::destroyInstance();
    auto backend = std::make_unique<engine::NullAudioBackend>();
    audio = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"mahjong_pack.plist", "seat_pack.plist", "public_pack.plist"}) {
      EXPECT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet << ": build the assets target";
    }
    scene = engine::Scene::create();
    driver->run(scene);
  }

  void TearDown() override {
    driver.reset();
    TestSingletons::releaseAll();
  }

  // The effects played since the test began (or the last clear).
  std::vector<std::string> effects() const {
    std::vector<std::string> played;
    for (const auto& call : audio->getCalls()) {
      if (call.operation == "playEffect") played.push_back(call.path);
    }
    return played;
  }

  // Button sounds played.
  int clicks() const {
    int count = 0;
    for (const std::string& path : effects()) count += path.ends_with("button.mp3") ? 1 : 0;
    return count;
  }

  static engine::Array* tiles(std::initializer_list<int> codes) { return game_test::tiles(codes); }
  static engine::Array* tiles(const std::vector<int>& codes) { return game_test::tiles(codes); }

  // A player's tiles: the hand (the drawn tile among them when given), the
  // discards and the melds.
  static PlayerTiles* playerTiles(const char* uid, const std::vector<int>& hand, int drawn = 0,
                                  const std::vector<int>& discards = {},
                                  engine::Array* melds = nullptr) {
    PlayerTiles* result = PlayerTiles::create();
    result->setID(engine::String::create(uid));
    std::vector<int> all = hand;
    if (drawn) all.push_back(drawn);
    result->setHandTiles(tiles(all));
    if (drawn) result->setDrawTile(MahjongTile::creat(drawn));
    result->setDiscardTiles(tiles(discards));
    result->setMeldDatas(melds ? melds : engine::Array::create());
    return result;
  }

  std::unique_ptr<engine::TestDriver> driver = std::make_unique<engine::TestDriver>();
  TempFolder folder;
  engine::NullAudioBackend* audio = nullptr;
  engine::Scene* scene = nullptr;
};
