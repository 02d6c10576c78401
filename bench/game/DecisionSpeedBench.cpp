// Speed of each computer decision at the positions players meet: seeded
// single-player hands played to their end through the table manager, every
// proposed move timed on its own with a steady clock. Reports the median,
// the 99th percentile and the worst decision per level, B's proposals
// (nextAIAction) and A's own moves (the same choices, A's family) apart.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

constexpr int kHandsPerLevel = 400;
constexpr int kMoveLimit = 400;

void prepareDecisionFolder() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  char pattern[] = "/tmp/mahjong-decision-bench-XXXXXX";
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

RoomData* decisionRoom() {
  auto* room = engine::Dictionary::create();
  room->setObject(engine::String::create("3"), "hallId");
  room->setObject(engine::String::create("1"), "id");
  room->setObject(engine::String::create("100"), "base");
  return RoomData::create(room);
}

double percentile(std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

void report(benchmark::State& state, const std::string& who, std::vector<double>& micros) {
  std::sort(micros.begin(), micros.end());
  state.counters[who + "_n"] = static_cast<double>(micros.size());
  state.counters[who + "_median_us"] = percentile(micros, 0.5);
  state.counters[who + "_p99_us"] = percentile(micros, 0.99);
  state.counters[who + "_worst_us"] = micros.empty() ? 0 : micros.back();
}

// Plays the level's seeded hands; each decision is timed alone, so the
// benchmark's own loop time (one pass) means nothing beyond the counters.
void BM_DecisionSpeed(benchmark::State& state) {
  prepareDecisionFolder();
  const auto level = static_cast<MJAILevel>(state.range(0));
  SeatDataManager* manager = SeatDataManager::sharedManager();
  AloneDataManager* alone = AloneDataManager::sharedManager();
  std::vector<double> robot;
  std::vector<double> own;
  for (auto _ : state) {
    robot.clear();
    own.clear();
    for (long seed = 0; seed < kHandsPerLevel; ++seed) {
      if (alone->getA()->getGold() <= 0) alone->setAGold(100000);
      RandomSource::shared().seed(seed);
      SeatData* seat = alone->createAloneSeat(decisionRoom());
      seat->startAloneGame();
      seat->setAILevel(level);
      manager->setData(seat);
      manager->setType(kHallTypeAlone);
      for (int moves = 0; moves < kMoveLimit && seat->getIsPlaying(); ++moves) {
        const bool byComputer = seat->isNeedNextAI();
        const auto start = std::chrono::steady_clock::now();
        ActionData* move = byComputer ? seat->nextAIAction() : hand_driver::moveOfA(seat);
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(move);
        (byComputer ? robot : own)
            .push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        if (!move || !manager->requestWithAction(move)) {
          state.SkipWithError("a hand stopped on a missing or refused move");
          return;
        }
      }
      engine::AutoreleasePool::shared().drain();
    }
  }
  report(state, "B", robot);
  report(state, "A", own);
}
BENCHMARK(BM_DecisionSpeed)
    ->DenseRange(kAILevelNormal, kAILevelWorse)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
