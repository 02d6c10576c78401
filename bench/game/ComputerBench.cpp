// Speed of the computer opponent: one decision at every level, and a whole
// single-player hand played by the computer on both sides through the
// table manager. Each reports decisions (or hands) per second.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/AloneDataManager.h"
#include "data/RoomData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/src/game/HandDriver.h"

namespace {

// A writable folder of the benchmark's own, with settings that allow best
// mode, so that the deal reads a configuration instead of warning.
void prepareFolder() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  char pattern[] = "/tmp/mahjong-bench-XXXXXX";
  if (!mkdtemp(pattern)) return;
  static const std::string folder = std::string(pattern) + "/";
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  engine::FileUtils::getInstance()->setWritablePath(folder);
  engine::FileUtils::getInstance()->createDirectory(folder + "config_normal");
  std::ofstream(folder + "config_normal/config.json")
      << R"({"alone_line": "150000", "alone_best_min": "0.2", "alone_best_max": "0.6"})";
  std::ofstream(folder + "config_normal/alone_name_config.json") << R"(["甲", "乙"])";
  engine::UserDefault::destroyInstance();
}

RoomData* benchRoom() {
  auto* room = engine::Dictionary::create();
  room->setObject(engine::String::create("3"), "hallId");
  room->setObject(engine::String::create("1"), "id");
  room->setObject(engine::String::create("100"), "base");
  return RoomData::create(room);
}

SeatData* dealtTable(long seed, MJAILevel level) {
  RandomSource::shared().seed(seed);
  SeatData* seat = AloneDataManager::sharedManager()->createAloneSeat(benchRoom());
  seat->startAloneGame();
  seat->setAILevel(level);
  return seat;
}

void BM_ComputerDecision(benchmark::State& state) {
  prepareFolder();
  const auto level = static_cast<MJAILevel>(state.range(0));
  engine::RefPtr<SeatData> seat = dealtTable(11, level);
  std::size_t made = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(seat->nextAIAction());
    if (++made % 256 == 0) {
      state.PauseTiming();
      engine::AutoreleasePool::shared().drain();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(made));
}
BENCHMARK(BM_ComputerDecision)->DenseRange(kAILevelNormal, kAILevelWorse);

void BM_WholeComputerHand(benchmark::State& state) {
  prepareFolder();
  SeatDataManager* manager = SeatDataManager::sharedManager();
  AloneDataManager* alone = AloneDataManager::sharedManager();
  long seed = 0;
  for (auto _ : state) {
    if (alone->getA()->getGold() <= 0) alone->setAGold(100000);
    SeatData* seat = dealtTable(seed, static_cast<MJAILevel>(seed % 5));
    ++seed;
    manager->setData(seat);
    manager->setType(kHallTypeAlone);
    // A refused or missing move would time half a hand as a whole one.
    const char* fault = nullptr;
    for (int moves = 0; moves < 400 && seat->getIsPlaying() && !fault; ++moves) {
      ActionData* move = seat->isNeedNextAI() ? seat->nextAIAction() : hand_driver::moveOfA(seat);
      if (!move) {
        fault = "no move proposed";
      } else if (!manager->requestWithAction(move)) {
        fault = "a move was refused";
      }
    }
    if (!fault && seat->getIsPlaying()) fault = "the hand did not end in 400 moves";
    if (fault) {
      state.SkipWithError(fault);
      break;
    }
    state.PauseTiming();
    engine::AutoreleasePool::shared().drain();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(seed);
}
BENCHMARK(BM_WholeComputerHand)->Unit(benchmark::kMillisecond);

}  // namespace
