// Speed of the computer opponent: its decisions at the real positions of
// seeded whole hands, at every level, and a whole single-player hand played by
// the computer on both sides through the table manager.
//
// A decision is timed where a hand meets it: each pass plays the same seeded
// hands through the table manager and, at every position where the computer
// decides, times that one decision (the pool drained around it, so freeing
// what it made counts too). Playing the moves is outside the timing. The
// figures are per position (its median over the passes): `p50_us`, `p99_us`,
// `max_us` and `mean_us`, in microseconds, and the 99th percentile of the
// table's decisions and of the local player's apart (`table_p99_us`,
// `local_p99_us`); the time column is the mean of all decisions timed.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <system_error>
#include <vector>

#include "bench/game/BenchSupport.h"
#include "data/AloneDataManager.h"
#include "data/RoomData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/support/HandDriver.h"

namespace {

// A writable folder of the benchmark's own, removed at exit, with settings
// that allow best mode, so that the deal reads a configuration instead of
// warning. In memory where the system has such a folder: the players'
// records are written and synced after every hand, and a disk's sync time
// would drown the hand's own. Made once; a benchmark that moved the
// writable path elsewhere in between has it put back.
void prepareFolder() {
  static const std::string folder = [] {
    std::error_code error;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", error);
    std::string pattern = std::string(inMemory ? "/dev/shm" : "/tmp") + "/mahjong-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return std::string();
    std::string made = pattern + "/";
    std::filesystem::create_directories(made + "config_normal", error);
    std::ofstream(made + "config_normal/config.json")
        << R"({"alone_line": "150000", "alone_best_min": "0.2", "alone_best_max": "0.6"})";
    std::ofstream(made + "config_normal/alone_name_config.json") << R"(["甲", "乙"])";
    return made;
  }();
  static const bool removedAtExit = [] {
    if (!folder.empty()) {
      std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
      });
    }
    return true;
  }();
  (void)removedAtExit;
  if (folder.empty() || engine::FileUtils::getInstance()->getWritablePath() == folder) return;
  engine::FileUtils::getInstance()->setWritablePath(folder);
  engine::UserDefault::destroyInstance();
}

// The spread of one figure per position, in microseconds.
struct Spread {
  double median = 0;
  double p99 = 0;
  double worst = 0;
  double mean = 0;
};

double quantile(const std::vector<double>& sortedValues, double q) {
  if (sortedValues.empty()) return 0;
  const auto last = static_cast<double>(sortedValues.size() - 1);
  return sortedValues[static_cast<std::size_t>(q * last + 0.5)];
}

Spread spreadOf(std::vector<double> values) {
  Spread spread;
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  spread.median = quantile(values, 0.5);
  spread.p99 = quantile(values, 0.99);
  spread.worst = values.back();
  double sum = 0;
  for (double value : values) sum += value;
  spread.mean = sum / static_cast<double>(values.size());
  return spread;
}

constexpr int kMoveLimit = 400;
constexpr int kHandsPerLevel = 20;
constexpr int kPasses = 9;
constexpr std::int64_t kStartGold = 100000;

RoomData* benchRoom() {
  auto* room = engine::Dictionary::create();
  room->setObject(engine::String::create("3"), "hallId");
  room->setObject(engine::String::create("1"), "id");
  room->setObject(engine::String::create("100"), "base");
  return RoomData::create(room);
}

// A table dealt from the seed, in the table manager.
SeatData* dealtTable(long seed, MJAILevel level) {
  RandomSource::shared().seed(seed);
  SeatData* seat = AloneDataManager::sharedManager()->createAloneSeat(benchRoom());
  seat->startAloneGame();
  seat->setAILevel(level);
  SeatDataManager::sharedManager()->setData(seat);
  SeatDataManager::sharedManager()->setType(kHallTypeAlone);
  return seat;
}

struct Pass {
  std::vector<double> micros;  // one a decision, in the order met
  std::vector<bool> byTable;   // whether it was the table's (nextAIAction)
  const char* fault = nullptr;
};

// Plays the level's hands once, timing every decision the hand asks of the
// computer: the table's (the robot's moves and the local player's win
// claims, nextAIAction) and the local player's own moves played by the
// computer's choices, as a hosted player's are (the hand driver's).
Pass playLevel(MJAILevel level) {
  using Clock = std::chrono::steady_clock;
  Pass pass;
  SeatDataManager* manager = SeatDataManager::sharedManager();
  for (int hand = 0; hand < kHandsPerLevel && !pass.fault; ++hand) {
    // Both players start every hand with the same gold, so that each replay
    // of a seed deals and plays alike; the seeds are those the whole-hand
    // test plays at this level.
    AloneDataManager::sharedManager()->setAGold(kStartGold);
    AloneDataManager::sharedManager()->setRobotGold(kStartGold);
    SeatData* seat = dealtTable(level + 5L * hand, level);
    for (int moves = 0; moves < kMoveLimit && seat->getIsPlaying(); ++moves) {
      const bool byTable = seat->isNeedNextAI();
      engine::AutoreleasePool::shared().drain();
      const Clock::time_point start = Clock::now();
      engine::RefPtr<ActionData> move = byTable ? seat->nextAIAction() : hand_driver::moveOfA(seat);
      engine::AutoreleasePool::shared().drain();
      const std::chrono::duration<double> spent = Clock::now() - start;
      if (!move) {
        pass.fault = "no move proposed";
        break;
      }
      pass.micros.push_back(spent.count() * 1e6);
      pass.byTable.push_back(byTable);
      if (!manager->requestWithAction(move.get())) {
        pass.fault = "a move was refused";
        break;
      }
    }
    if (!pass.fault && seat->getIsPlaying()) pass.fault = "a hand did not end";
  }
  engine::AutoreleasePool::shared().drain();
  return pass;
}

// A fixed number of passes, whatever the minimum time: playing the hands
// costs far more than the decisions, and both sides of a comparison then
// time the same positions as often.
void BM_ComputerDecision(benchmark::State& state) {
  prepareFolder();
  const auto level = static_cast<MJAILevel>(state.range(0));
  std::vector<std::vector<double>> byPosition;
  std::vector<bool> byTable;
  for (auto _ : state) {
    Pass pass = playLevel(level);
    if (!pass.fault && byPosition.empty()) {
      byPosition.resize(pass.micros.size());
      byTable = pass.byTable;
    }
    if (!pass.fault && pass.byTable != byTable)
      pass.fault = "a replay met other positions than the first pass";
    if (pass.fault) {
      state.SkipWithError(pass.fault);
      break;
    }
    for (std::size_t i = 0; i < pass.micros.size(); ++i) byPosition[i].push_back(pass.micros[i]);
    // The time column is then the mean decision.
    const double seconds = std::accumulate(pass.micros.begin(), pass.micros.end(), 0.0) * 1e-6;
    state.SetIterationTime(seconds /
                           static_cast<double>(std::max<std::size_t>(1, pass.micros.size())));
  }
  std::vector<double> medians;
  std::vector<double> tableMedians;
  std::vector<double> localMedians;
  for (std::size_t i = 0; i < byPosition.size(); ++i) {
    const double median = spreadOf(byPosition[i]).median;
    medians.push_back(median);
    (byTable[i] ? tableMedians : localMedians).push_back(median);
  }
  const Spread spread = spreadOf(medians);
  state.counters["positions"] = static_cast<double>(medians.size());
  state.counters["p50_us"] = spread.median;
  state.counters["p99_us"] = spread.p99;
  state.counters["max_us"] = spread.worst;
  state.counters["mean_us"] = spread.mean;
  // The same percentile for each decider alone.
  state.counters["table_p99_us"] = spreadOf(tableMedians).p99;
  state.counters["local_p99_us"] = spreadOf(localMedians).p99;
}
BENCHMARK(BM_ComputerDecision)
    ->ArgName("level")
    ->DenseRange(kAILevelNormal, kAILevelWorse)
    ->Iterations(kPasses)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_WholeComputerHand(benchmark::State& state) {
  prepareFolder();
  SeatDataManager* manager = SeatDataManager::sharedManager();
  AloneDataManager* alone = AloneDataManager::sharedManager();
  long seed = 0;
  for (auto _ : state) {
    if (alone->getA()->getGold() <= 0) alone->setAGold(kStartGold);
    SeatData* seat = dealtTable(seed, static_cast<MJAILevel>(seed % 5));
    ++seed;
    // A refused or missing move would time half a hand as a whole one.
    const char* fault = nullptr;
    for (int moves = 0; moves < kMoveLimit && seat->getIsPlaying() && !fault; ++moves) {
      ActionData* move = hand_driver::nextMove(seat);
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
